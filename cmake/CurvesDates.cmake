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

# curves_changelog_dates(<result> <changelog>)
#
# Sets <result> to the dates of the headings of the Markdown changelog,
# "## <version> — <date>", in their order.
function(curves_changelog_dates result changelog)
  file(STRINGS "${changelog}" headings ENCODING UTF-8
    REGEX "^## .*[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  set(dates)
  foreach(heading IN LISTS headings)
    string(REGEX MATCH "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$" date "${heading}")
    list(APPEND dates ${date})
  endforeach()
  set(${result} ${dates} PARENT_SCOPE)
endfunction()
