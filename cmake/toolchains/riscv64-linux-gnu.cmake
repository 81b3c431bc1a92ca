# Cross build for 64-bit RISC-V Linux with Debian's riscv64-linux-gnu toolchain; the tests run
# under qemu-riscv64.
set(CURVES_CROSS_TRIPLE riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CURVES_CROSS_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
