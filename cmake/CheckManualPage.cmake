# cmake -DGROFF=... -DPAGE=... -P CheckManualPage.cmake
#
# Renders the manual page PAGE with groff's man macros and every warning
# enabled, and fails if groff reports anything. Without groff it says so and
# the test counts as skipped.
if(NOT GROFF)
  message("SKIPPED: groff is not installed, so ${PAGE} cannot be rendered")
  return()
endif()
execute_process(COMMAND ${GROFF} -man -ww -z "${PAGE}"
  ERROR_VARIABLE warnings
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE} (status ${status}):\n${warnings}")
endif()
