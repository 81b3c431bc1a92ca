# curves_installed_library_links(<result> <source> <library>...)
#
# Sets <result> to true when <source>, a small program, compiles and links
# against the installed <library>... with the current compiler, flags and
# standard library. An installed C++ library serves only a toolchain that
# can link it: Debian's GoogleTest and Google Benchmark are built against
# libstdc++ for the host, so libc++ and the cross toolchains cannot. The
# probe should pass a standard library type (a std::string) across the
# library's interface: a program that links against a library built for
# another standard library, but passes none, links and then crashes.
include(CheckCXXSourceCompiles)

function(curves_installed_library_links result source)
  set(CMAKE_REQUIRED_LIBRARIES ${ARGN})
  set(CMAKE_REQUIRED_LINK_OPTIONS -pthread)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${source}" ${result})
  set(${result} "${${result}}" PARENT_SCOPE)
endfunction()
