# curves_program(<name> SOURCES <file>...)
#
# Defines the program <name> from <name>/main.cpp and a static library
# <name>_core from the given computation sources. The tests link <name>_core,
# so they exercise exactly the code the program runs. The program and its
# manual page man/<name>.1 are what the project installs for it.
function(curves_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(${name}_core STATIC ${arg_SOURCES})
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC curves_flags)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)
  if(CURVES_STATIC)
    target_link_options(${name} PRIVATE -static)
  endif()
  set_property(GLOBAL APPEND PROPERTY CURVES_PROGRAMS ${name})

  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/man/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# curves_golden_test(<name>)
#
# Runs the program <name> and compares its whole standard output, byte for
# byte, with tests/golden/<name>.txt; the run must exit 0 and write nothing
# to standard error. A mismatch shows a unified diff and the first
# differing byte. A second test gives the program arguments, which it
# ignores.
function(curves_golden_test name)
  set(compare
    -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/golden/${name}.txt
    -P ${PROJECT_SOURCE_DIR}/cmake/CompareOutput.cmake)
  add_test(NAME ${name}.golden_report
    COMMAND ${CMAKE_COMMAND}
      "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${name}>"
      -DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${name}.golden_report.txt ${compare})
  # The programs read no command line: with arguments the report is the same.
  add_test(NAME ${name}.golden_report_ignores_arguments
    COMMAND ${CMAKE_COMMAND}
      "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${name}>;--help;-v;input.txt"
      -DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${name}.golden_report_ignores_arguments.txt ${compare})
  set_tests_properties(${name}.golden_report ${name}.golden_report_ignores_arguments
    PROPERTIES LABELS ${name})
endfunction()

# curves_write_error_tests(<name>)
#
# Runs the program <name> with standard output on /dev/full, closed (where
# the test tool stdout_closed, started the same way, finds it closed), on a
# pipe without a reader, and on a pseudo-terminal that has hung up (through
# the test tool hung_up_terminal): each run must exit 1 and name the program
# and the reason in one line on standard error (cmake/WriteError.sh). On a
# pipe without a reader and SIGPIPE at its default (through the test tool
# default_sigpipe), the run must end by the signal, silently.
function(curves_write_error_tests name)
  foreach(test_case IN ITEMS full closed broken-pipe hung-up-terminal sigpipe-default)
    set(command ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    if(test_case STREQUAL "hung-up-terminal")
      set(command ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:hung_up_terminal> ${command})
    elseif(test_case STREQUAL "sigpipe-default")
      set(command ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:default_sigpipe> ${command})
    endif()
    add_test(NAME ${name}.write_error.${test_case}
      COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/WriteError.sh ${test_case} ${name} ${command})
    set_tests_properties(${name}.write_error.${test_case} PROPERTIES
      LABELS ${name} SKIP_RETURN_CODE 77)
    if(test_case STREQUAL "closed")
      set_tests_properties(${name}.write_error.${test_case} PROPERTIES
        ENVIRONMENT "CURVES_STDOUT_PROBE=$<TARGET_FILE:stdout_closed>")
    endif()
  endforeach()
endfunction()

# curves_memcheck_test(<name>)
#
# Runs the program <name> under valgrind memcheck and fails on any error,
# on any byte still allocated at exit, or on any leak.
function(curves_memcheck_test name)
  find_program(CURVES_VALGRIND valgrind REQUIRED)
  add_test(NAME ${name}.memcheck
    COMMAND ${CMAKE_COMMAND}
      -DVALGRIND=${CURVES_VALGRIND}
      -DPROGRAM=$<TARGET_FILE:${name}>
      -DLOG=${CMAKE_CURRENT_BINARY_DIR}/${name}.memcheck.log
      -P ${PROJECT_SOURCE_DIR}/cmake/Memcheck.cmake)
  set_tests_properties(${name}.memcheck PROPERTIES LABELS "memcheck;${name}")
endfunction()

# A custom target `run` that runs every program defined so far.
function(curves_add_run_target)
  get_property(programs GLOBAL PROPERTY CURVES_PROGRAMS)
  set(commands)
  foreach(program IN LISTS programs)
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E echo "==== ${program} ===="
      COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}>)
  endforeach()
  add_custom_target(run ${commands} DEPENDS ${programs}
    COMMENT "Running every program" USES_TERMINAL VERBATIM)
endfunction()
