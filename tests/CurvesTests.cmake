# The functions that register the tests of the suite, included by
# tests/CMakeLists.txt. Each function registers tests in the directory
# that calls it (CMAKE_CURRENT_SOURCE_DIR and CMAKE_CURRENT_BINARY_DIR are
# tests/ and its build folder).

# curves_golden_test(<name>)
#
# Runs the program <name> and compares its whole standard output, byte for
# byte, with tests/golden/<name>.txt; the run must exit 0 and write nothing
# to standard error. A mismatch shows a unified diff and the first
# differing byte. A second test gives the program arguments, which it
# ignores.
function(curves_golden_test name)
  if(curves_leave_out)
    set_property(GLOBAL APPEND PROPERTY CURVES_TESTS_LEFT_OUT ${name}.golden_report
                                        ${name}.golden_report_ignores_arguments)
    return()
  endif()
  set(compare -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/golden/${name}.txt -P
              ${CMAKE_CURRENT_SOURCE_DIR}/scripts/CompareOutput.cmake)
  add_test(
    NAME ${name}.golden_report
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${name}>"
            -DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${name}.golden_report.txt ${compare})
  # The programs read no command line: with arguments the report is the same.
  add_test(
    NAME ${name}.golden_report_ignores_arguments
    COMMAND
      ${CMAKE_COMMAND}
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
# and the reason in one line on standard error (scripts/write_error.sh). On
# a pipe without a reader and SIGPIPE at its default (through the test tool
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
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/scripts/write_error.sh ${test_case} ${name}
                     ${command})
    set_tests_properties(${name}.write_error.${test_case} PROPERTIES LABELS ${name}
                                                                     SKIP_RETURN_CODE 77)
    if(test_case STREQUAL "closed")
      set_tests_properties(
        ${name}.write_error.${test_case}
        PROPERTIES ENVIRONMENT "CURVES_STDOUT_PROBE=$<TARGET_FILE:stdout_closed>")
    endif()
  endforeach()
endfunction()

# curves_memcheck_test(<name>)
#
# Runs the program <name> under valgrind memcheck and fails on any error,
# on any byte still allocated at exit, or on any leak.
function(curves_memcheck_test name)
  find_program(CURVES_VALGRIND valgrind REQUIRED)
  add_test(
    NAME ${name}.memcheck
    COMMAND
      ${CMAKE_COMMAND} -DVALGRIND=${CURVES_VALGRIND} -DPROGRAM=$<TARGET_FILE:${name}>
      -DLOG=${CMAKE_CURRENT_BINARY_DIR}/${name}.memcheck.log -P
      ${CMAKE_CURRENT_SOURCE_DIR}/scripts/Memcheck.cmake)
  set_tests_properties(${name}.memcheck PROPERTIES LABELS "memcheck;${name}")
endfunction()

# curves_unit_test(<program> <source>...): a GoogleTest executable, named
# after the first source, that links the computation of <program>. Its
# arrays from new[] come filled with a pattern (fresh_storage.cpp), not with
# the zeros of fresh pages.
function(curves_unit_test program source)
  get_filename_component(test_name ${source} NAME_WE)
  add_executable(${test_name} ${source} ${ARGN} fresh_storage.cpp)
  target_link_libraries(${test_name} PRIVATE ${program}_core GTest::gtest_main)
  # A program's headers are included by their folder, <program>/report.hpp:
  # the programs share header names (report.hpp, example.hpp, curve.hpp).
  target_include_directories(${test_name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Listed when CTest runs, not while the build runs beside it: under an
  # emulator on a loaded machine the listing can take its time.
  # Each test is told the emulator it runs under (CURVES_TEST_EMULATOR, the
  # emulator's file name; empty where it runs natively).
  set(emulator "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
    get_filename_component(emulator ${emulator} NAME)
  endif()
  gtest_discover_tests(${test_name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${program} ENVIRONMENT CURVES_TEST_EMULATOR=${emulator})
endfunction()

# curves_tree_check(<test> <check> [SOURCE] [LABELS <label>...]
#                   [ARGS <option>...]):
# the test <test> runs the method <check> (Class.test_name) of
# tree_checks.py, the checks of the documents and of the source tree, with
# the options ARGS. SOURCE adds the label source: the check reads the
# source tree only, nothing of this build.
function(curves_tree_check test check)
  if(curves_leave_out)
    set_property(GLOBAL APPEND PROPERTY CURVES_TESTS_LEFT_OUT ${test})
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "SOURCE" "" "LABELS;ARGS")
  if(arg_SOURCE)
    list(APPEND arg_LABELS source)
  endif()
  add_test(NAME ${test} COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tree_checks.py
                                --source ${PROJECT_SOURCE_DIR} ${arg_ARGS} ${check})
  # unittest passes a skipped test and says so.
  set_tests_properties(${test} PROPERTIES LABELS "${arg_LABELS}" SKIP_REGULAR_EXPRESSION
                                          "OK \\(skipped=")
endfunction()

# curves_documented_report_tests(<program>): the methods and the manual page,
# rendered, show the expected report.
function(curves_documented_report_tests program)
  curves_tree_check(${program}.methods_report DocumentedReports.test_methods_report SOURCE
                    LABELS ${program} ARGS --program ${program})
  curves_tree_check(${program}.man_report DocumentedReports.test_man_report SOURCE LABELS ${program}
                    ARGS --program ${program} --groff ${CURVES_GROFF})
  # The check takes the indentation from the rendering: groff 1.24 indents
  # a page's text 5 columns where earlier versions indent 7.
  curves_tree_check(${program}.man_report_indent_5 DocumentedReports.test_man_report SOURCE
                    LABELS ${program} ARGS --program ${program} --groff ${CURVES_GROFF} --indent 5n)
endfunction()

# curves_man_page_test(<program>): the manual page renders without a warning.
function(curves_man_page_test program)
  add_test(NAME ${program}.man_page_renders COMMAND ${CURVES_GROFF} -man -ww -z
                                                    ${PROJECT_SOURCE_DIR}/man/${program}.1)
  set_tests_properties(${program}.man_page_renders PROPERTIES LABELS "${program};source"
                                                              FAIL_REGULAR_EXPRESSION ".")
endfunction()

# curves_link_test(<program>): an ELF program linked as CURVES_STATIC says,
# statically (no program interpreter) or dynamically.
function(curves_link_test program)
  if(NOT CMAKE_READELF OR NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    return()
  endif()
  if(CURVES_STATIC)
    set(link static)
    set(verdict FAIL_REGULAR_EXPRESSION)
  else()
    set(link dynamic)
    set(verdict PASS_REGULAR_EXPRESSION)
  endif()
  add_test(NAME ${program}.link_${link} COMMAND ${CMAKE_READELF} -l $<TARGET_FILE:${program}>)
  set_tests_properties(${program}.link_${link} PROPERTIES LABELS ${program} ${verdict} "INTERP")
endfunction()

# curves_report_test(<program> <target> <example.hpp> <name> [STATUS <n>]
#                    [DOUBLE_RANGE])
#
# The test <program>.<name>: the executable <target>, <program>'s entry
# point built on the example header <example.hpp>, runs, exits with status
# <n> (0 where none is given), writes nothing to standard error, and writes,
# byte for byte, the report that expected_report.py computes from the same
# header. That report is computed when the tests run, by the fixture test
# <program>.<name>.expected (which CTest adds to any selection of the test),
# into <program>.<name>.expected.txt of this build folder. DOUBLE_RANGE: the
# data sit at the edge of the exponent range of double, and the test skips,
# saying why, where the test tool double_range finds that this build keeps
# values beyond it.
function(curves_report_test program target example name)
  cmake_parse_arguments(PARSE_ARGV 4 arg "DOUBLE_RANGE" "STATUS" "")
  if(NOT DEFINED arg_STATUS)
    set(arg_STATUS 0)
  endif()
  set(probe "")
  if(arg_DOUBLE_RANGE)
    set(probe "${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:double_range>")
  endif()
  set(expected ${CMAKE_CURRENT_BINARY_DIR}/${program}.${name}.expected.txt)
  add_test(NAME ${program}.${name}.expected
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/expected_report.py ${program}
                   ${example} ${expected})
  add_test(
    NAME ${program}.${name}
    COMMAND
      ${CMAKE_COMMAND} "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${target}>"
      -DEXPECTED=${expected} -DSTATUS=${arg_STATUS} "-DRANGE_PROBE=${probe}"
      -DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${program}.${name}.txt -P
      ${PROJECT_SOURCE_DIR}/tests/scripts/CompareOutput.cmake)
  set_tests_properties(${program}.${name}.expected PROPERTIES LABELS ${program} FIXTURES_SETUP
                                                              ${program}.${name})
  set_tests_properties(
    ${program}.${name}
    PROPERTIES LABELS ${program} FIXTURES_REQUIRED ${program}.${name} SKIP_REGULAR_EXPRESSION
               "skipped: this Python rounds;skipped: this build keeps values beyond")
endfunction()

# curves_example_report_test(<program> <folder> <name> [STATUS <n>]): the
# entry point of <program> built on <folder>/<program>/example.hpp
# (curves_entry_point, as the executable <program>_<name>), held by
# curves_report_test.
function(curves_example_report_test program folder name)
  get_filename_component(folder ${folder} ABSOLUTE)
  set(target ${program}_${name})
  curves_entry_point(${target} ${program} ${folder}/${program}/example.hpp)
  curves_report_test(${program} ${target} ${folder}/${program}/example.hpp ${name} ${ARGN})
endfunction()

# Data of a user's own above the limits at which the compilers stopped the
# build while the rules on the data were checked as it compiled (GCC's
# 262144 loop iterations, Clang's 1048576 evaluation steps): 300,000 data
# points for bspline_fit and 300,000 control points for bspline_eval, which
# tests/large_data.py generates when the test builds them. The test
# <program>.large_data.build builds the entry point on them (a target
# outside `all`), and <program>.large_data_report holds its report, as
# curves_report_test does. Label large_data: the quick loop leaves them out.
function(curves_large_data_test program count)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/large_data/${program})
  set(example ${folder}/example.hpp)
  add_custom_command(
    OUTPUT ${example}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/large_data.py ${program} ${count}
            ${example}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/large_data.py
    COMMENT "Generating ${count} points for ${program}"
    VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/${program}/main.cpp ${folder}/main.cpp COPYONLY)
  set(target ${program}_large_data)
  add_executable(${target} EXCLUDE_FROM_ALL ${folder}/main.cpp ${example})
  curves_link_entry_point(${target} ${program})
  # The build tree's top: a project's that includes curves, where one does.
  add_test(NAME ${program}.large_data.build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR}
                                                    --config $<CONFIG> --target ${target})
  curves_report_test(${program} ${target} ${example} large_data_report)
  # The generated header comes with the build, before the report is computed.
  set_tests_properties(
    ${program}.large_data.build PROPERTIES LABELS "${program};large_data" RESOURCE_LOCK
                                           build_folder FIXTURES_SETUP ${program}.large_data)
  set_tests_properties(
    ${program}.large_data_report.expected PROPERTIES LABELS "${program};large_data"
                                                     FIXTURES_REQUIRED ${program}.large_data)
  set_tests_properties(
    ${program}.large_data_report PROPERTIES LABELS "${program};large_data" FIXTURES_REQUIRED
                                            "${program}.large_data;${program}.large_data_report")
endfunction()

# curves_failed_run_test(<program> <example.hpp> <name> <output> <message>)
#
# The test <program>.<name>: the entry point of <program> built on the
# example header <example.hpp> (as <program>_<name>) must exit with status 1
# and write exactly the line <message> to standard error (nothing where it
# is empty). To standard output it must write nothing where <output> is
# "nothing"; where it is "report", the whole report that
# expected_report.py --not-finite computes from the same header (by the
# fixture test <program>.<name>.expected), each value that is not finite
# in it written as the C library writes one. A case whose data overflow or
# underflow (every "report" case, and those given DOUBLE_RANGE) skips,
# saying why, where the test tool double_range finds that this build keeps
# values beyond the exponent range of double.
function(curves_failed_run_test program example name output message)
  cmake_parse_arguments(PARSE_ARGV 5 arg "DOUBLE_RANGE" "" "")
  set(probe "")
  if(output STREQUAL "report" OR arg_DOUBLE_RANGE)
    set(probe "${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:double_range>")
  endif()
  set(target ${program}_${name})
  curves_entry_point(${target} ${program} ${example})
  set(expected ${CMAKE_CURRENT_BINARY_DIR}/${program}.${name}.expected.txt)
  if(output STREQUAL "report")
    set(write_expected ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/expected_report.py
                       --not-finite ${program} ${example} ${expected})
  elseif(output STREQUAL "nothing")
    set(write_expected ${CMAKE_COMMAND} -E touch ${expected})
  else()
    message(FATAL_ERROR "${program}.${name}: the output is \"report\" or \"nothing\"")
  endif()
  add_test(NAME ${program}.${name}.expected COMMAND ${write_expected})
  add_test(
    NAME ${program}.${name}
    COMMAND
      ${CMAKE_COMMAND} "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${target}>"
      -DEXPECTED=${expected} "-DMESSAGE=${message}" "-DRANGE_PROBE=${probe}" -P
      ${CMAKE_CURRENT_SOURCE_DIR}/scripts/CheckFailure.cmake)
  set_tests_properties(${program}.${name}.expected PROPERTIES LABELS "${program};own_data"
                                                              FIXTURES_SETUP ${program}.${name})
  set_tests_properties(
    ${program}.${name}
    PROPERTIES LABELS "${program};own_data" FIXTURES_REQUIRED ${program}.${name}
               SKIP_REGULAR_EXPRESSION
               "skipped: this build keeps values beyond;skipped: this Python rounds")
endfunction()

# curves_changed_example_test(<program> <name> <output> <message>
#                             <text> <replacement>...)
#
# curves_failed_run_test on <program>'s example in general position
# (general_position/) with each <text> replaced by the <replacement> after
# it; the header, written into this build folder, includes <limits>.
# DOUBLE_RANGE, anywhere after <message>, is passed on.
function(curves_changed_example_test program name output message)
  cmake_parse_arguments(PARSE_ARGV 4 arg "DOUBLE_RANGE" "" "")
  set(range "")
  if(arg_DOUBLE_RANGE)
    set(range DOUBLE_RANGE)
  endif()
  curves_changed_example(${program} ${name} example ${arg_UNPARSED_ARGUMENTS})
  curves_failed_run_test(${program} ${example} ${name} ${output} "${message}" ${range})
endfunction()

# curves_changed_example_report_test(<program> <name> <text> <replacement>...
#                                    [DOUBLE_RANGE])
#
# Valid data beside a rule: <program>'s example in general position with
# each <text> replaced by the <replacement> after it, on which the entry
# point (as <program>_<name>) must print, as <program>.<name>, the whole
# report that expected_report.py computes (curves_report_test), exit 0 and
# write nothing to standard error. Label own_data.
function(curves_changed_example_report_test program name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "DOUBLE_RANGE" "" "")
  set(range "")
  if(arg_DOUBLE_RANGE)
    set(range DOUBLE_RANGE)
  endif()
  curves_changed_example(${program} ${name} example ${arg_UNPARSED_ARGUMENTS})
  curves_entry_point(${program}_${name} ${program} ${example})
  curves_report_test(${program} ${program}_${name} ${example} ${name} ${range})
  set_tests_properties(${program}.${name}.expected ${program}.${name}
                       PROPERTIES LABELS "${program};own_data")
endfunction()

# curves_replace_texts(<variable> <source> <text> <replacement>...): in the
# content of <variable>, each <text> replaced by the <replacement> after it,
# in their order; configure stops where the content, as the replacements
# before left it, holds no <text> (the message names <source>).
function(curves_replace_texts variable source)
  set(content "${${variable}}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs text replacement)
    string(FIND "${content}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${source} holds no \"${text}\"")
    endif()
    string(REPLACE "${text}" "${replacement}" content "${content}")
  endwhile()
  set(${variable} "${content}" PARENT_SCOPE)
endfunction()

# curves_changed_example(<program> <name> <variable> <text> <replacement>...):
# writes <program>'s example in general position with each <text> replaced
# by the <replacement> after it, including <limits>, into this build folder,
# and sets <variable> to its path.
function(curves_changed_example program name variable)
  set(base ${CMAKE_CURRENT_SOURCE_DIR}/general_position/${program}/example.hpp)
  file(READ ${base} changed)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${base})
  curves_replace_texts(changed "${program}.${name}: ${base}" ${ARGN})
  set(example ${CMAKE_CURRENT_BINARY_DIR}/changed/${program}_${name}/example.hpp)
  file(WRITE ${example} "#include <limits>\n${changed}")
  set(${variable} ${example} PARENT_SCOPE)
endfunction()

# Data that give no curve stop the build. Each case is a program's built-in
# example with one constant changed (and, after the message, any further
# pairs of a text and its replacement, which keep the rest of the example
# consistent with it); its entry point, built on it, must fail to compile
# with the message of the rule it breaks. The build runs from the test, one
# at a time, in this build tree (from its top: a project's that includes
# curves, where one does).
function(curves_refused_data_test name program text replacement message)
  file(READ ${PROJECT_SOURCE_DIR}/${program}/example.hpp changed)
  curves_replace_texts(changed "refused data ${name}: ${program}/example.hpp" "${text}"
                       "${replacement}" ${ARGN})
  set(target ${program}_refuses_${name})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/refused/${target}/example.hpp
       "#include <limits>\n${changed}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                         ${PROJECT_SOURCE_DIR}/${program}/example.hpp)
  curves_entry_point(${target} ${program} ${CMAKE_CURRENT_BINARY_DIR}/refused/${target}/example.hpp
                     EXCLUDE_FROM_ALL)
  string(REGEX REPLACE "([][+*.()^$?|\\])" "\\\\\\1" pattern "${message}")
  add_test(NAME ${program}.refuses.${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR}
                                                   --config $<CONFIG> --target ${target})
  set_tests_properties(
    ${program}.refuses.${name} PROPERTIES LABELS "${program};refused_data" PASS_REGULAR_EXPRESSION
                                          "${pattern}" RESOURCE_LOCK build_folder)
endfunction()

# curves_toolchain_options(<variable>): in <variable>, the -D options that
# give a configure which a test runs this build's target: the variables of
# its toolchain file (CMAKE_TRY_COMPILE_PLATFORM_VARIABLES: the triple,
# wine's prefix), as its probes get them. Not CURVES_MINGW_COMPILER: a
# configure for Windows that a test runs takes MinGW-w64's GCC, also in a
# build by Clang, whose link against MinGW-w64's libstdc++ fails on code
# compiled without optimisation (std::type_info::operator== defined twice)
# and which needs its --target where the test makes CMake identify another
# compiler.
function(curves_toolchain_options variable)
  set(options)
  foreach(name IN LISTS CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)
    if(NOT name STREQUAL "CURVES_MINGW_COMPILER")
      list(APPEND options -D${name}=${${name}})
    endif()
  endforeach()
  set(${variable} ${options} PARENT_SCOPE)
endfunction()

# curves_configure_test(<name> <verdict> <option>...)
#
# The test configure.<name>: configure runs afresh, with this build's
# compiler and toolchain and the given options, and passes where its output
# shows <verdict> ("configures": the build files are written; otherwise the
# text of the error, which CMake may wrap at any of its spaces).
function(curves_configure_test name verdict)
  set(build ${CMAKE_CURRENT_BINARY_DIR}/configure/${name})
  curves_toolchain_options(toolchain)
  add_test(
    NAME configure.${name}
    COMMAND
      ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${build} --fresh -G ${CMAKE_GENERATOR}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
      ${toolchain} -DBUILD_TESTING=OFF ${ARGN})
  if(verdict STREQUAL "configures")
    set(message "Build files have been written")
  else()
    # CMake wraps an error's text to its width, where a long path before
    # the verdict puts the breaks: a space of the verdict matches a break.
    string(REPLACE " " "[ \n]+" message "${verdict}")
  endif()
  set_tests_properties(configure.${name} PROPERTIES LABELS "configure;afresh"
                                                    PASS_REGULAR_EXPRESSION "${message}")
endfunction()

# curves_text_form_test(<program>)
#
# The data of examples/data/<program>, text files, read as configure reads
# a user's (curves_read_text_data) into an example header in this build
# folder, on which the entry point is built as <program>_text_form; the test
# <program>.text_form_report (curves_report_test) holds its report against
# the one computed from tests/own_data/text_form/<program>/example.hpp, the
# same numbers written by hand as a header.
function(curves_text_form_test program)
  set(example ${CMAKE_CURRENT_BINARY_DIR}/text_form/${program}/example.hpp)
  curves_read_text_data(${program} ${PROJECT_SOURCE_DIR}/examples/data/${program} ${example} read)
  curves_entry_point(${program}_text_form ${program} ${example})
  curves_report_test(
    ${program} ${program}_text_form
    ${CMAKE_CURRENT_SOURCE_DIR}/own_data/text_form/${program}/example.hpp text_form_report)
endfunction()

# curves_data_reader_test(<program> <name> <file> <contents> <expected>)
#
# The test <program>.text_data.<name>: the reader of the text files
# (the test tool curves_data_reader, cmake/data_reader.cpp) on <program>'s
# files of examples/data with <file> replaced by <contents>, as
# scripts/check_data_reader.py says: an error's exact line (<expected>
# "error: <line>", {folder} for the folder), or a line of the header written.
function(curves_data_reader_test program name file contents expected)
  add_test(
    NAME ${program}.text_data.${name}
    COMMAND
      ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_data_reader.py ${program}
      ${PROJECT_SOURCE_DIR}/examples/data/${program} ${file} ${contents} ${expected} --
      ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:curves_data_reader>)
  set_tests_properties(${program}.text_data.${name} PROPERTIES LABELS "${program};configure"
                                                               SKIP_REGULAR_EXPRESSION "skipped: ")
endfunction()

# curves_large_text_data_test(<program> <count>)
#
# The data of curves_large_data_test as the text files that
# tests/large_data.py writes beside the header (a spreadsheet's: tabs, a
# header row, CR LF), read by the test tool curves_data_reader into an
# example header as the test <program>.large_text_data.build builds the
# entry point on it; <program>.large_text_data_report holds its report
# against the one computed from the header of the same numbers. Label
# large_data.
function(curves_large_text_data_test program count)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/large_text_data/${program})
  set(written ${folder}/written.hpp)
  set(example ${folder}/example.hpp)
  set(files points.csv start_tangent.csv end_tangent.csv parameter.csv)
  list(TRANSFORM files PREPEND ${folder}/text/)
  add_custom_command(
    OUTPUT ${written} ${files}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/large_data.py ${program} ${count}
            ${written} ${folder}/text
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/large_data.py
    COMMENT "Generating ${count} points for ${program}, as a header and as text files"
    VERBATIM)
  add_custom_command(
    OUTPUT ${example}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:curves_data_reader> ${program}
            ${folder}/text ${example}
    DEPENDS curves_data_reader ${files}
    COMMENT "Reading the text files of ${program}'s ${count} points"
    VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/${program}/main.cpp ${folder}/main.cpp COPYONLY)
  set(target ${program}_large_text_data)
  add_executable(${target} EXCLUDE_FROM_ALL ${folder}/main.cpp ${example})
  curves_link_entry_point(${target} ${program})
  # The build tree's top: a project's that includes curves, where one does.
  add_test(NAME ${program}.large_text_data.build
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --config $<CONFIG> --target
                   ${target})
  curves_report_test(${program} ${target} ${written} large_text_data_report)
  set_tests_properties(
    ${program}.large_text_data.build
    PROPERTIES LABELS "${program};large_data" RESOURCE_LOCK build_folder FIXTURES_SETUP
               ${program}.large_text_data)
  set_tests_properties(
    ${program}.large_text_data_report.expected
    PROPERTIES LABELS "${program};large_data" FIXTURES_REQUIRED ${program}.large_text_data)
  set_tests_properties(
    ${program}.large_text_data_report
    PROPERTIES LABELS "${program};large_data" FIXTURES_REQUIRED
               "${program}.large_text_data;${program}.large_text_data_report")
endfunction()
