# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE): sets
# SOURCE_DATE_EPOCH, the time stamp of every file and archive member in the
# package, unless the environment sets it. In a git checkout it is the time
# of the last commit; otherwise midnight UTC of the newest date among the
# headings of CHANGELOG.md.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()

execute_process(COMMAND git -C "${CPACK_CURVES_SOURCE_DIR}" log -1 --format=%ct
  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
  include(${CMAKE_CURRENT_LIST_DIR}/CurvesDates.cmake)
  curves_changelog_dates(dates "${CPACK_CURVES_SOURCE_DIR}/CHANGELOG.md")
  if(NOT dates)
    message(FATAL_ERROR "no commit time, and no dated heading in CHANGELOG.md")
  endif()
  list(SORT dates ORDER DESCENDING)
  list(GET dates 0 newest)
  curves_days_since_epoch(days ${newest})
  math(EXPR epoch "${days} * 86400")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
