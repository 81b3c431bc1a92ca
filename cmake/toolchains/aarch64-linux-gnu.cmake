# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu toolchain; the tests run
# under qemu-aarch64.
set(CURVES_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CURVES_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
