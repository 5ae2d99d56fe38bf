# Runs karkas-cli (-DCLI=...) in the Russian locale this test is started in and again under
# LC_ALL=C: "12.5" must read as 12.5 and the two reports must be the same bytes.

execute_process(COMMAND locale decimal_point OUTPUT_VARIABLE point OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT point STREQUAL ",")
  message("SKIPPED: the locale ru_RU.UTF-8 is not installed (scripts/install-deps generates it)")
  return()
endif()

string(RANDOM LENGTH 8 tag)
set(work "${CMAKE_CURRENT_BINARY_DIR}/cli-locale-${tag}")
file(MAKE_DIRECTORY "${work}/ru" "${work}/c")
macro(fail text)
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "${text}")
endmacro()

set(texts --name "Петров ПП" --group "3ПГ311" --Hl 12.5 --Il 5 --bl 1 --Hu 4.5 --Iu 1 --bu 0.5
    --L 24 --Ig 10 --qr 3.5 --qs 2 --Fw 10 --qw 2.5 --Dmax 500 --Dmin 150 --T 20)
execute_process(COMMAND "${CLI}" --dir "${work}/ru" ${texts} RESULT_VARIABLE ru_status OUTPUT_QUIET)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LANG=C LC_ALL=C "${CLI}" --dir "${work}/c" ${texts}
                RESULT_VARIABLE c_status OUTPUT_QUIET)
if(NOT ru_status EQUAL 0 OR NOT c_status EQUAL 0)
  fail("karkas-cli ended with ${ru_status} (Russian) and ${c_status} (C)")
endif()

file(GLOB ru_report RELATIVE "${work}/ru" "${work}/ru/*")
file(GLOB c_report RELATIVE "${work}/c" "${work}/c/*")
if(NOT ru_report STREQUAL c_report)
  fail("report files differ: \"${ru_report}\" and \"${c_report}\"")
endif()
file(READ "${work}/ru/${ru_report}" ru_bytes HEX)
file(READ "${work}/c/${c_report}" c_bytes HEX)
file(READ "${work}/ru/${ru_report}" text)
file(REMOVE_RECURSE "${work}")
if(NOT ru_bytes STREQUAL c_bytes)
  fail("the report under the Russian locale differs from the one under LC_ALL=C")
endif()
string(FIND "${text}" " 12.5 " echo)
if(echo EQUAL -1 OR text MATCHES "[0-9 ],[0-9]")
  fail("the report does not print 12.5 with a decimal point")
endif()
