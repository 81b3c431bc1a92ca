# cmake -DDOCUMENT=... -DFORMAT=readme|man -DPROGRAM=... -DEXPECTED=... -DACTUAL=...
#       -P CheckDocumentedReport.cmake
#
# Fails unless the report that DOCUMENT shows for PROGRAM is the expected
# report EXPECTED. In the README (FORMAT readme) it is the first ```text
# block after the heading "### `PROGRAM`"; in a manual page (FORMAT man) the
# .nf/.fi block of the OUTPUT section, with the escapes \- \e \& undone.
file(READ "${DOCUMENT}" document)

if(FORMAT STREQUAL "readme")
  set(start_marker "### `${PROGRAM}`\n")
  set(open_marker "```text\n")
  set(close_marker "```\n")
elseif(FORMAT STREQUAL "man")
  set(start_marker "\n.SH OUTPUT\n")
  set(open_marker ".nf\n")
  set(close_marker ".fi\n")
else()
  message(FATAL_ERROR "unknown FORMAT ${FORMAT}")
endif()

# after(<out> <text> <marker>): the text after the first occurrence of marker.
function(after out text marker)
  string(FIND "${text}" "${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DOCUMENT}: no \"${marker}\" where the report of ${PROGRAM} should be")
  endif()
  string(LENGTH "${marker}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${text}" ${at} -1 rest)
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

after(rest "${document}" "${start_marker}")
after(rest "${rest}" "${open_marker}")
string(FIND "${rest}" "\n${close_marker}" end)
if(end EQUAL -1)
  message(FATAL_ERROR "${DOCUMENT}: the report of ${PROGRAM} is not closed by ${close_marker}")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${rest}" 0 ${end} shown)
if(FORMAT STREQUAL "man")
  string(REPLACE "\\-" "-" shown "${shown}")
  string(REPLACE "\\&" "" shown "${shown}")
  string(REPLACE "\\e" "\\" shown "${shown}")
endif()

file(READ "${EXPECTED}" expected)
if(NOT shown STREQUAL expected)
  file(WRITE "${ACTUAL}" "${shown}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}")
  message(FATAL_ERROR "${DOCUMENT} shows another report of ${PROGRAM} than ${EXPECTED}")
endif()
