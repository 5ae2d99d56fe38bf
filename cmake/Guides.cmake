# The three guides (docs/*.md) as HTML pages that stand alone (scripts/guide-html), built
# from the Markdown whenever it or a picture changes: the windows and the page ship them.
find_program(KARKAS_CMARK_GFM cmark-gfm REQUIRED)
set(KARKAS_GUIDES student teacher method)

# Adds the target `target` that writes student.html, teacher.html and method.html into
# out_dir; sets `out_var` to their paths.
function(karkas_add_guides target out_dir out_var)
  file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
  set(pages)
  foreach(guide IN LISTS KARKAS_GUIDES)
    set(page ${out_dir}/${guide}.html)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/guide-html ${PROJECT_SOURCE_DIR}/docs/${guide}.md
              ${page}
      DEPENDS ${PROJECT_SOURCE_DIR}/docs/${guide}.md ${PROJECT_SOURCE_DIR}/scripts/guide-html
              ${pictures}
      COMMENT "Guide ${guide}.html" VERBATIM)
    list(APPEND pages ${page})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${pages})
  set(${out_var} ${pages} PARENT_SCOPE)
endfunction()
