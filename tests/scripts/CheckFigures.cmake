# cmake -DTOOLS=a;b;... [-DEMULATOR=...] -DCOMMITTED=dir -DFRESH=dir -P CheckFigures.cmake
#
# Runs each figure executable of TOOLS into FRESH and fails unless the
# figures drawn there and the committed ones in COMMITTED are the same
# files with the same bytes.
file(REMOVE_RECURSE "${FRESH}")
file(MAKE_DIRECTORY "${FRESH}")
foreach(tool IN LISTS TOOLS)
  execute_process(COMMAND ${EMULATOR} ${tool} ${FRESH} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${tool} failed with status ${status}")
  endif()
endforeach()
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.svg")
file(GLOB fresh RELATIVE "${FRESH}" "${FRESH}/*.svg")
if(NOT committed STREQUAL fresh)
  message(FATAL_ERROR "the figures drawn are ${fresh}, the committed ones ${committed}")
endif()
find_program(DIFF diff)
set(stale)
foreach(name IN LISTS committed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${COMMITTED}/${name}"
                          "${FRESH}/${name}" RESULT_VARIABLE differs)
  if(differs)
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u "${COMMITTED}/${name}" "${FRESH}/${name}")
    endif()
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "stale figures: ${stale}; redraw them with "
                      "`cmake --build <build-dir> --target figures` and commit docs/figures")
endif()
