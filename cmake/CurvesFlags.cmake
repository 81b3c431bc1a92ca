# The one place where the compiler flags of every target are set. Warnings
# become errors where CMAKE_COMPILE_WARNING_AS_ERROR is on: in CI and the
# developer presets, not in a user's first build on a newer compiler.
#
# The reports and the documented intermediate doubles depend on every
# operation being rounded to double in the order the code writes it, so:
#  - no contraction of a*b+c into a fused multiply-add (GCC and Clang do it
#    on their own on targets with FMA, e.g. aarch64 or -march=native),
#  - no fast-math reassociation,
#  - on 32-bit x86, SSE2 arithmetic instead of the x87 unit, whose 80-bit
#    registers would keep intermediates in extended precision.
add_library(curves_flags INTERFACE)

target_compile_features(curves_flags INTERFACE cxx_std_17)
target_compile_options(curves_flags INTERFACE
  -ffp-contract=off
  -fno-fast-math
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion)

if(CMAKE_SIZEOF_VOID_P EQUAL 4
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^([iI][3-6]86|x86|X86|x86_64|AMD64|amd64)$")
  target_compile_options(curves_flags INTERFACE -msse2 -mfpmath=sse)
endif()

# CURVES_HARDENED: Debian's hardening flags, as `dpkg-buildflags` gives them
# on Debian 12 with DEB_BUILD_MAINT_OPTIONS=hardening=+all, written out:
# position-independent executables, a stack protector, fortified C library
# calls, and relocations read-only after an immediate binding. The package
# configuration sets it. Build paths are mapped to ".", so that no file of
# a package depends on where it was built.
option(CURVES_HARDENED "Compile and link with Debian's hardening flags" OFF)
if(CURVES_HARDENED)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(curves_flags INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  target_compile_definitions(curves_flags INTERFACE _FORTIFY_SOURCE=2)
  target_link_options(curves_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
