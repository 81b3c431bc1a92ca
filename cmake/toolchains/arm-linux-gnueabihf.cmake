# Cross build for 32-bit ARM Linux (hard float) with Debian's arm-linux-gnueabihf toolchain; the tests run
# under qemu-arm.
set(CURVES_CROSS_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CURVES_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
