# cmake -DTOOL=... [-DEMULATOR=...] -DNAMES=a;b;... -DCOMMITTED=dir -DFRESH=dir -P CheckFigures.cmake
#
# Draws the figures into FRESH and fails unless each equals the committed
# one in COMMITTED.
file(REMOVE_RECURSE "${FRESH}")
file(MAKE_DIRECTORY "${FRESH}")
execute_process(COMMAND ${EMULATOR} ${TOOL} ${FRESH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed with status ${status}")
endif()
set(stale)
foreach(name IN LISTS NAMES)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  "${COMMITTED}/${name}.svg" "${FRESH}/${name}.svg"
                  RESULT_VARIABLE differs)
  if(differs)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u "${COMMITTED}/${name}.svg" "${FRESH}/${name}.svg")
    endif()
    list(APPEND stale ${name}.svg)
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "stale figures: ${stale}; redraw them with "
    "`cmake --build <build-dir> --target figures` and commit docs/figures")
endif()
