# cmake -DDOCUMENT=... -DPROGRAM=... -DEXPECTED=... -DACTUAL=... [-DGROFF=...]
#       -P CheckDocumentedReport.cmake
#
# Fails unless the report that DOCUMENT shows for PROGRAM is the expected
# report EXPECTED, line for line. In a Markdown document it is the first
# ```text block after the heading that starts with `PROGRAM`, at any level.
# A manual page (given with GROFF)
# is rendered as a terminal shows it, and its OUTPUT section is compared:
# the page's indent removed, the blank line before the next heading
# dropped, and each run of tabs or spaces within a line read as one space,
# since the formatter sets tabs as spaces.
file(READ "${EXPECTED}" expected)

if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou "${DOCUMENT}"
    OUTPUT_VARIABLE page ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GROFF} could not render ${DOCUMENT}")
  endif()
  string(FIND "${page}" "\nOUTPUT\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DOCUMENT}: no OUTPUT section")
  endif()
  math(EXPR at "${at} + 8")
  string(SUBSTRING "${page}" ${at} -1 rest)
  string(REGEX MATCH "^((       [^\n]*)?\n)*" shown "${rest}")
  string(REGEX REPLACE "\n\n$" "\n" shown "${shown}")
  string(REPLACE "\n       " "\n" shown "\n${shown}")
  string(SUBSTRING "${shown}" 1 -1 shown)
  string(REGEX REPLACE "[ \t]+" " " shown "${shown}")
  string(REGEX REPLACE "[ \t]+" " " expected "${expected}")
else()
  file(READ "${DOCUMENT}" document)
  string(REGEX MATCH "(^|\n)#+ `${PROGRAM}`[^\n]*\n" heading "${document}")
  if(NOT heading)
    message(FATAL_ERROR "${DOCUMENT}: no heading for ${PROGRAM}")
  endif()
  string(FIND "${document}" "${heading}" at)
  string(SUBSTRING "${document}" ${at} -1 rest)
  if(NOT rest MATCHES "\n```text\n(([^`\n][^\n]*)?\n)*```\n")
    message(FATAL_ERROR "${DOCUMENT}: no ```text block after the heading of ${PROGRAM}")
  endif()
  string(REGEX REPLACE "^\n```text\n" "" shown "${CMAKE_MATCH_0}")
  string(REGEX REPLACE "```\n$" "" shown "${shown}")
endif()

if(NOT shown STREQUAL expected)
  file(WRITE "${ACTUAL}" "${shown}")
  file(WRITE "${ACTUAL}.expected" "${expected}")
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u "${ACTUAL}.expected" "${ACTUAL}")
  endif()
  message(FATAL_ERROR "${DOCUMENT} shows another report of ${PROGRAM} than ${EXPECTED}")
endif()
