# The one place where the compiler flags of every target are set.
#
# The reports and the documented intermediate doubles depend on every
# operation being rounded to double in the order the code writes it, so:
#  - no contraction of a*b+c into a fused multiply-add (GCC and Clang do it
#    on their own on targets with FMA, e.g. aarch64 or -march=native),
#  - no fast-math reassociation,
#  - on 32-bit x86, SSE2 arithmetic instead of the x87 unit, whose 80-bit
#    registers would keep intermediates in extended precision.
add_library(curves_flags INTERFACE)

target_compile_options(curves_flags INTERFACE
  -ffp-contract=off
  -fno-fast-math
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  $<$<BOOL:${CURVES_WERROR}>:-Werror>)

if(CMAKE_SIZEOF_VOID_P EQUAL 4
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^([iI][3-6]86|x86|X86|x86_64|AMD64|amd64)$")
  target_compile_options(curves_flags INTERFACE -msse2 -mfpmath=sse)
endif()
