# Cross build for 64-bit little-endian POWER Linux with Debian's powerpc64le-linux-gnu toolchain; the tests run
# under qemu-ppc64le.
set(CURVES_CROSS_TRIPLE powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CURVES_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
