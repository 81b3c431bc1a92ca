# cmake "-DCOMMAND=<program and arguments>" -DEXPECTED=... -DACTUAL=... -P CompareOutput.cmake
#
# Runs COMMAND (a list: an emulator, if any, then the program), stores its
# standard output byte for byte in ACTUAL and fails unless the command exits
# with status 0, writes nothing to standard error, and ACTUAL holds exactly
# the bytes of EXPECTED. On a mismatch it prints a unified diff, and the
# offset of the first differing byte with the bytes around it, which shows
# what a diff hides: a carriage return, a NUL byte, a missing last newline.
execute_process(COMMAND ${COMMAND}
  OUTPUT_FILE "${ACTUAL}"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} exited with status ${status}\n${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${COMMAND} wrote to standard error:\n${errors}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${EXPECTED}" "${ACTUAL}"
  RESULT_VARIABLE differs)
if(NOT differs)
  return()
endif()

execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}")

# The bytes as pairs of hexadecimal digits.
file(READ "${EXPECTED}" expected_hex HEX)
file(READ "${ACTUAL}" actual_hex HEX)
string(LENGTH "${expected_hex}" expected_digits)
string(LENGTH "${actual_hex}" actual_digits)
math(EXPR expected_length "${expected_digits} / 2")
math(EXPR actual_length "${actual_digits} / 2")

set(first ${expected_length})
if(actual_length LESS first)
  set(first ${actual_length})
endif()
set(offset 0)
while(offset LESS first)
  math(EXPR digit "${offset} * 2")
  string(SUBSTRING "${expected_hex}" ${digit} 2 expected_byte)
  string(SUBSTRING "${actual_hex}" ${digit} 2 actual_byte)
  if(NOT expected_byte STREQUAL actual_byte)
    break()
  endif()
  math(EXPR offset "${offset} + 1")
endwhile()

# describe_bytes(<out> <hex> <length> <offset>): the bytes from 8 before
# offset to 8 after it, as C escapes and as hexadecimal, the one at offset
# in brackets.
function(describe_bytes out hex length offset)
  set(start 0)
  if(offset GREATER 8)
    math(EXPR start "${offset} - 8")
  endif()
  math(EXPR stop "${offset} + 8")
  if(stop GREATER length)
    set(stop ${length})
  endif()
  set(text "")
  set(digits "")
  set(index ${start})
  while(index LESS stop)
    math(EXPR digit "${index} * 2")
    string(SUBSTRING "${hex}" ${digit} 2 byte)
    math(EXPR code "0x${byte}")
    if(code EQUAL 10)
      string(APPEND text "\\n")
    elseif(code EQUAL 13)
      string(APPEND text "\\r")
    elseif(code EQUAL 9)
      string(APPEND text "\\t")
    elseif(code EQUAL 0)
      string(APPEND text "\\0")
    elseif(code EQUAL 92)
      string(APPEND text "\\\\")
    elseif(code GREATER_EQUAL 32 AND code LESS 127)
      string(ASCII ${code} character)
      string(APPEND text "${character}")
    else()
      string(APPEND text "\\x${byte}")
    endif()
    if(index EQUAL offset)
      string(APPEND digits "[${byte}] ")
    else()
      string(APPEND digits "${byte} ")
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  if(offset GREATER_EQUAL length)
    string(APPEND digits "[end of file]")
  endif()
  set(${out} "\"${text}\"  ${digits}" PARENT_SCOPE)
endfunction()

describe_bytes(expected_bytes "${expected_hex}" ${expected_length} ${offset})
describe_bytes(actual_bytes "${actual_hex}" ${actual_length} ${offset})
message(FATAL_ERROR "report differs from ${EXPECTED} "
  "(expected ${expected_length} bytes, got ${actual_length}); "
  "first difference at byte ${offset}:\n"
  "  expected: ${expected_bytes}\n"
  "  actual:   ${actual_bytes}")
