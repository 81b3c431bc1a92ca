# Cross build for IBM Z Linux (big-endian) with Debian's s390x-linux-gnu toolchain; the tests run
# under qemu-s390x.
set(CURVES_CROSS_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CURVES_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
