# Cross build for 32-bit x86 Linux with Debian's i686-linux-gnu toolchain; the tests run
# under qemu-i386.
set(CURVES_CROSS_TRIPLE i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CURVES_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
