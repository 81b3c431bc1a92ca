# cmake -DSOURCE=... -DBUILD=... -DGENERATOR=... [-DCOMPILER=...] [-DTOOLCHAIN=...]
#       [-DOPTIONS=<option>;...] -DTESTS=<ON|OFF> -P CheckSubproject.cmake
#
# Configures afresh into BUILD the project of tests/subproject, which
# includes the curves of SOURCE with add_subdirectory and has a target `run`
# of its own and no build type, with this build's generator, compiler and
# toolchain (and the toolchain's OPTIONS) and CURVES_BUILD_TESTING=TESTS
# (OFF: the default of a project that is not the top level), then builds
# it. Fails unless configure leaves the parent's build type empty, every
# program of curves is built, the target `run` is the parent's and
# `curves_run` runs every program, and the suite of curves is off (TESTS
# OFF: no test registered) or passes there (TESTS ON; but the checks of
# the source tree alone, label source, whose verdict is the same in every
# build, and the reader's fuzz run, label fuzz, whose target a Clang of the
# machine builds as in the Quick start's build). The build runs a job for
# each logical processor of the machine, two at the least.
set(options ${OPTIONS})
if(COMPILER)
  list(APPEND options -DCMAKE_CXX_COMPILER=${COMPILER})
endif()
if(TESTS)
  list(APPEND options -DCURVES_BUILD_TESTING=ON)
endif()
file(REMOVE_RECURSE "${BUILD}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}/tests/subproject" -B "${BUILD}" -G "${GENERATOR}"
          "-DCURVES=${SOURCE}" -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} ${options}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure of a project that includes curves failed")
endif()

# (A multi-configuration generator has no CMAKE_BUILD_TYPE.)
file(STRINGS "${BUILD}/CMakeCache.txt" build_type REGEX "^CMAKE_BUILD_TYPE:")
if(build_type MATCHES "=.")
  message(FATAL_ERROR "the including project set no build type; its cache holds ${build_type}")
endif()

# A multi-configuration generator builds and tests one of its
# configurations, Release, and lists its programs in programs-Release.txt.
file(STRINGS "${BUILD}/CMakeCache.txt" configuration_types REGEX "^CMAKE_CONFIGURATION_TYPES:")
set(config)
set(test_config)
set(list_file "${BUILD}/curves/programs.txt")
if(configuration_types)
  set(config --config Release)
  set(test_config -C Release)
  set(list_file "${BUILD}/curves/programs-Release.txt")
endif()

cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(jobs LESS 2)
  set(jobs 2)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" ${config} --parallel ${jobs}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the build of a project that includes curves failed")
endif()

# programs.txt: a line "<program> <its file>" for each program of curves.
file(STRINGS "${list_file}" lines ENCODING UTF-8)
if(NOT lines)
  message(FATAL_ERROR "${list_file} lists no program")
endif()
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^ ]+) (.+)$" matched "${line}")
  if(NOT EXISTS "${CMAKE_MATCH_2}")
    message(FATAL_ERROR "${CMAKE_MATCH_1} was not built: no ${CMAKE_MATCH_2}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" ${config} --target run
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES "the parent's own run" OR output MATCHES "====")
  message(FATAL_ERROR "the target run is not the including project's own:\n${output}")
endif()

# curves_run runs every program, each report under its heading.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" ${config} --target curves_run
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^[^ ]+" program "${line}")
  if(NOT status EQUAL 0 OR NOT output MATCHES "==== ${program} ====\n")
    message(FATAL_ERROR "curves_run did not run ${program}:\n${output}")
  endif()
endforeach()

if(TESTS)
  execute_process(
    COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BUILD}" ${test_config} --label-exclude
            "source|fuzz" --parallel ${jobs} --output-on-failure --no-tests=error
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the suite of curves failed in a project that includes it")
  endif()
else()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BUILD}" -N OUTPUT_VARIABLE output)
  if(NOT output MATCHES "Total Tests: 0\n")
    message(FATAL_ERROR "curves registered tests where its suite is off:\n${output}")
  endif()
endif()
