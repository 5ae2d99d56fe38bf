# The resources of a Windows program: its manifest, the project's icon (ui/icon/karkas.svg,
# rendered at build time by scripts/render-icon) and its version information with the
# project's version, the commit and a description in Russian.
set(KARKAS_ICON_DIR ${PROJECT_BINARY_DIR}/icon)
add_custom_command(OUTPUT ${KARKAS_ICON_DIR}/karkas.ico
                   COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-icon ${KARKAS_ICON_DIR}
                   DEPENDS ${PROJECT_SOURCE_DIR}/ui/icon/karkas.svg
                           ${PROJECT_SOURCE_DIR}/scripts/render-icon
                   COMMENT "Rendering the program's icon")
add_custom_target(karkas_icon DEPENDS ${KARKAS_ICON_DIR}/karkas.ico)

# karkas_windows_resources(TARGET MANIFEST DESCRIPTION)
function(karkas_windows_resources target manifest description)
  set(name ${target})
  set(icon ${KARKAS_ICON_DIR}/karkas.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resources.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} karkas_icon)
endfunction()
