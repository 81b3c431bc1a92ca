# The documents every installation carries, and the Debian package:
# `cmake --workflow --preset package` leaves curves_<version>_<architecture>.deb
# in build/package.
#
# /usr/share/doc/curves holds the copyright file, in Debian's
# machine-readable format with the licence text of LICENSE, and the
# changelog made from CHANGELOG.md, compressed.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${licence}")
set(copyright_holder "${CMAKE_MATCH_1}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/copyright CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @PROJECT_NAME@

Files: *
Copyright: @copyright_holder@
License: Expat
 @licence@
]] @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_CONTACT "The curves developers <curves@example.org>")

# The changelog of a native package is read as a Debian changelog, so each
# section "## <version> — <date>" of CHANGELOG.md becomes an entry
#
#   curves (<version>) unstable; urgency=medium
#
#     * <paragraph or item>
#       <its further lines>
#
#    -- <maintainer>  <day>, <date> 00:00:00 +0000
# curves_days_since_epoch(<result> <date>)
#
# Sets <result> to the number of days from 1970-01-01 to <date>, a
# proleptic Gregorian date YYYY-MM-DD: the days-from-civil algorithm, with
# years that begin in March so that the leap day comes last.
function(curves_days_since_epoch result date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-0?([0-9]+)-0?([0-9]+)$")
    message(FATAL_ERROR "not a date YYYY-MM-DD: ${date}")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${result} ${days} PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md markdown)
string(REPLACE ";" "\\;" markdown "${markdown}")
string(REPLACE "\n" ";" lines "${markdown}")
set(week_days Thu Fri Sat Sun Mon Tue Wed)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(changelog "")
set(trailer "")
set(item_open FALSE)
set(newest_day 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) .* ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    math(EXPR month_index "${CMAKE_MATCH_3} - 1")
    set(day ${CMAKE_MATCH_4})
    list(GET months ${month_index} month)
    curves_days_since_epoch(days "${year}-${CMAKE_MATCH_3}-${day}")
    if(days GREATER newest_day)
      set(newest_day ${days})
    endif()
    math(EXPR week_day "${days} % 7")
    list(GET week_days ${week_day} week_day)
    string(APPEND changelog "${trailer}${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n")
    set(trailer "\n -- ${CPACK_PACKAGE_CONTACT}  ${week_day}, ${day} ${month} ${year} 00:00:00 +0000\n\n")
    set(item_open FALSE)
  elseif(line MATCHES "^#" OR trailer STREQUAL "")
    # The title, and anything before the first section.
  elseif(line STREQUAL "")
    set(item_open FALSE)
  elseif(line MATCHES "^- (.*)$")
    string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
    set(item_open TRUE)
  elseif(item_open)
    string(STRIP "${line}" line)
    string(APPEND changelog "    ${line}\n")
  else()
    string(APPEND changelog "  * ${line}\n")
    set(item_open TRUE)
  endif()
endforeach()
string(REGEX REPLACE "\n+$" "\n" trailer "${trailer}")
string(APPEND changelog "${trailer}")
file(WRITE ${PROJECT_BINARY_DIR}/changelog "${changelog}")
curves_install_compressed(${PROJECT_BINARY_DIR}/changelog changelog ${CMAKE_INSTALL_DOCDIR})
if(newest_day EQUAL 0)
  message(FATAL_ERROR "CHANGELOG.md has no heading \"## <version> — <YYYY-MM-DD>\"")
endif()

# The package's description is the opening paragraph of the README, in its
# lines.
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REGEX MATCH "\n\n([^#\n][^\n]*\n)+" opening "${readme}")
string(STRIP "${opening}" opening)

set(CPACK_PACKAGE_NAME curves)
set(CPACK_PACKAGE_VENDOR "The curves developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "console programs for computer-aided design of cubic curves")
set(CPACK_PACKAGE_DESCRIPTION "${opening}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The same bytes from every build of a commit, whoever builds it and
# whatever the umask: cpack takes its time stamps from SOURCE_DATE_EPOCH
# (CurvesPackageTime.cmake: the last commit, else the newest changelog
# date), and CurvesPackageModes.cmake gives the staged directories and the
# members of the package fixed modes.
math(EXPR CPACK_CURVES_CHANGELOG_EPOCH "${newest_day} * 86400")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CurvesPackageTime.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CurvesPackageModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CurvesPackageModes.cmake)
set(CPACK_CURVES_SOURCE_DIR ${PROJECT_SOURCE_DIR})

include(CPack)
