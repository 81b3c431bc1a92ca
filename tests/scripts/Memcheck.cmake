# cmake -DVALGRIND=... -DPROGRAM=... -DLOG=... -P Memcheck.cmake
#
# Runs PROGRAM under memcheck. Fails on any memcheck error (leaks counted as
# errors) and unless every heap block was freed by the end of the run.
execute_process(
  COMMAND ${VALGRIND} --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=all
          --errors-for-leak-kinds=all --log-file=${LOG} ${PROGRAM} OUTPUT_QUIET
  RESULT_VARIABLE status)
file(READ "${LOG}" log)
if(NOT status EQUAL 0 OR NOT log MATCHES "All heap blocks were freed -- no leaks are possible")
  message(FATAL_ERROR "memcheck of ${PROGRAM} failed (status ${status}):\n${log}")
endif()
message(STATUS "memcheck: ${PROGRAM} clean")
