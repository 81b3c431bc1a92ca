# Shared part of the cross toolchains for Debian's <triple>-g++ compilers:
# the including file sets CURVES_CROSS_TRIPLE, CMAKE_SYSTEM_PROCESSOR and
# CURVES_CROSS_QEMU. Libraries and headers come from the target's root
# /usr/<triple> only, and the tests run under qemu user-mode emulation with
# that root as the loader's prefix.
set(CMAKE_SYSTEM_NAME Linux)

# GoogleTest, built from source here, is a C and C++ project.
set(CMAKE_C_COMPILER ${CURVES_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${CURVES_CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CURVES_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CURVES_CROSS_QEMU} -L /usr/${CURVES_CROSS_TRIPLE})
