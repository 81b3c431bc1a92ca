# CURVES_STATIC: link the programs statically.
#
# The programs are start-up bound: a dynamically linked C++ runtime costs far
# more instructions to load than a whole run computes. The default is a
# static link for Release builds on Linux where the toolchain can do it; it
# stays off for sanitizer builds, whose runtimes need a dynamic link, and for
# any other build type (a distribution's, CMAKE_BUILD_TYPE=None, links
# against the system's libraries). memcheck sets it off to follow the heap.
# CURVES_LINK_REASON says why, for configure's summary.
include(CheckCXXSourceCompiles)

set(curves_static_default OFF)
set(CURVES_LINK_REASON "not a Release build on Linux")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  check_cxx_source_compiles("#include <iostream>\nint main() { std::cout << 1.5 << std::endl; }"
                            CURVES_TOOLCHAIN_LINKS_STATIC)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(CURVES_TOOLCHAIN_LINKS_STATIC)
    set(curves_static_default ON)
    set(CURVES_LINK_REASON "a Release build on Linux, and the toolchain links statically")
  else()
    set(CURVES_LINK_REASON "the toolchain cannot link statically")
  endif()
elseif(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(CURVES_LINK_REASON "the sanitizers' runtimes need a dynamic link")
endif()

option(CURVES_STATIC "Link the programs statically" ${curves_static_default})
if((CURVES_STATIC AND NOT curves_static_default) OR (curves_static_default AND NOT CURVES_STATIC))
  set(CURVES_LINK_REASON "CURVES_STATIC=${CURVES_STATIC} was given")
endif()
