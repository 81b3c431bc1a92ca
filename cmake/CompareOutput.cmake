# cmake -DPROGRAM=... [-DEMULATOR=...] -DEXPECTED=... -DACTUAL=... -P CompareOutput.cmake
#
# Runs PROGRAM, stores its standard output in ACTUAL and fails unless it is
# byte for byte the content of EXPECTED.
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
  OUTPUT_VARIABLE actual
  RESULT_VARIABLE status)
file(WRITE "${ACTUAL}" "${actual}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with status ${status}")
endif()

file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}")
  string(LENGTH "${expected}" expected_length)
  string(LENGTH "${actual}" actual_length)
  message(FATAL_ERROR "report differs from ${EXPECTED} "
    "(expected ${expected_length} bytes, got ${actual_length})")
endif()
