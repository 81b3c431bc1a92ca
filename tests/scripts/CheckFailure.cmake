# cmake "-DCOMMAND=<program and arguments>" [-DEXPECTED=<report>]
#       [-DMESSAGE=<line>] ["-DRANGE_PROBE=<test tool and arguments>"]
#       -P CheckFailure.cmake
#
# Where RANGE_PROBE is given and not empty, runs it first: where it fails (the build keeps
# values beyond the exponent range of double, so that the data's overflow
# or underflow depends on the compiler's registers), prints "skipped: " and
# what it said, and checks nothing. Where EXPECTED begins with "skipped: "
# (what tests/expected_report.py writes on a Python that cannot compute the
# programs' doubles), prints that line and checks nothing.
#
# Runs COMMAND and fails unless it exited with status 1, wrote to standard
# error exactly the line MESSAGE (nothing where MESSAGE is empty), and wrote
# to standard output exactly the file EXPECTED, or nothing where EXPECTED is
# not given. In EXPECTED, each word NOT_FINITE stands for a value that is
# not finite as the C library writes it ("inf", "-nan", "-nan(ind)",
# "1.#INF00", ...): any text without a space, a comma or a tab there.
if(NOT "${RANGE_PROBE}" STREQUAL "")
  execute_process(COMMAND ${RANGE_PROBE} OUTPUT_VARIABLE said RESULT_VARIABLE probed)
  if(NOT probed EQUAL 0)
    message("skipped: ${said}")
    return()
  endif()
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} head LIMIT 9)
  if(head STREQUAL "skipped: ")
    file(STRINGS ${EXPECTED} reason LIMIT_COUNT 1)
    message("${reason}")
    return()
  endif()
endif()
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "${COMMAND} exited with status ${status}, not 1\n${errors}")
endif()
if(MESSAGE STREQUAL "")
  set(expected_errors "")
else()
  set(expected_errors "${MESSAGE}\n")
endif()
if(NOT errors STREQUAL expected_errors)
  message(FATAL_ERROR "standard error is not the line\n${MESSAGE}\nbut:\n${errors}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
else()
  set(expected "")
endif()
string(REGEX REPLACE "([][+*.()^$?|\\])" "\\\\\\1" pattern "${expected}")
string(REPLACE "NOT_FINITE" "[^ ,\t\n]+" pattern "${pattern}")
if(NOT output MATCHES "^${pattern}$")
  message(FATAL_ERROR "standard output is not the expected report:\n${output}\n"
                      "expected (NOT_FINITE: a value that is not finite):\n${expected}")
endif()
