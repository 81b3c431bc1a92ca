# CURVES_STATIC: link the programs statically.
#
# The programs are start-up bound: a dynamically linked C++ runtime costs far
# more instructions to load than a whole run computes. The default is a
# static link for Release builds on Linux where the toolchain can do it; it
# stays off for sanitizer builds, whose runtimes need a dynamic link, and
# memcheck needs it off to follow the heap.
include(CheckCXXSourceCompiles)

set(curves_static_default OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  check_cxx_source_compiles(
    "#include <iostream>\nint main() { std::cout << 1.5 << std::endl; }"
    CURVES_TOOLCHAIN_LINKS_STATIC)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(CURVES_TOOLCHAIN_LINKS_STATIC)
    set(curves_static_default ON)
  endif()
endif()

option(CURVES_STATIC "Link the programs statically" ${curves_static_default})
