# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE): sets
# SOURCE_DATE_EPOCH, the time stamp of every file and archive member in the
# package, unless the environment sets it. In a git checkout it is the time
# of the last commit; otherwise CPACK_CURVES_CHANGELOG_EPOCH, midnight UTC of
# the newest date among the headings of CHANGELOG.md.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()

execute_process(COMMAND git -C "${CPACK_CURVES_SOURCE_DIR}" log -1 --format=%ct
  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
  set(epoch ${CPACK_CURVES_CHANGELOG_EPOCH})
endif()
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
