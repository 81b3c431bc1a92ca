# cmake -DSOURCE=... -DBUILD=... -DTOOLCHAIN=... -DTRIPLE=... -DCOMPILER=...
#       -DTOOLS=<target>;... -P CheckMakefilesBuild.cmake
#
# Configures SOURCE afresh into BUILD with the Unix Makefiles generator and
# this build's compiler and toolchain, then builds, in parallel, the test
# tools TOOLS, which sit in another directory than the start file that every
# executable links: fails unless each finds the start file built in time.
# The build runs a job for each logical processor of the machine, two at
# the least, so that it is parallel on a single processor too.
file(REMOVE_RECURSE "${BUILD}")
execute_process(
  COMMAND
    ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BUILD}" -G "Unix Makefiles"
    -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
    -DCURVES_CROSS_TRIPLE=${TRIPLE}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure with Unix Makefiles failed")
endif()
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(jobs LESS 2)
  set(jobs 2)
endif()
list(JOIN TOOLS ", " tools)
message(STATUS "building ${tools} with Unix Makefiles, ${jobs} jobs")
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" --parallel ${jobs} --target ${TOOLS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a parallel build with Unix Makefiles failed")
endif()
