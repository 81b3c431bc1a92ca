# Cross build with Debian's <triple>-g++ for the target CURVES_CROSS_TRIPLE
# (a cache variable, e.g. -DCURVES_CROSS_TRIPLE=s390x-linux-gnu); the
# processor name and the qemu user-mode emulator are derived from the
# triple's first field (qemu names the MIPS release 6 processors
# mips64el and mipsel, with a release 6 CPU). Libraries and headers come from the target's root
# /usr/<triple> only, and the tests run under qemu with that root as the
# loader's prefix.
if(NOT CURVES_CROSS_TRIPLE)
  message(FATAL_ERROR "set CURVES_CROSS_TRIPLE, e.g. -DCURVES_CROSS_TRIPLE=s390x-linux-gnu")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CURVES_CROSS_TRIPLE)

string(REGEX REPLACE "-.*" "" processor "${CURVES_CROSS_TRIPLE}")
string(REGEX REPLACE "^powerpc" "ppc" processor "${processor}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
string(REPLACE "qemu-i686" "qemu-i386" emulator "qemu-${processor}")
set(emulator_cpu)
if(processor MATCHES "^mipsisa64r6")
  string(REGEX REPLACE "^mipsisa64r6" "mips64" emulator "${processor}")
  set(emulator "qemu-${emulator}")
  set(emulator_cpu -cpu I6400)
elseif(processor MATCHES "^mipsisa32r6")
  string(REGEX REPLACE "^mipsisa32r6" "mips" emulator "${processor}")
  set(emulator "qemu-${emulator}")
  set(emulator_cpu -cpu mips32r6-generic)
endif()

# GoogleTest, built from source here, is a C and C++ project.
set(CMAKE_C_COMPILER ${CURVES_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${CURVES_CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CURVES_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator} ${emulator_cpu} -L /usr/${CURVES_CROSS_TRIPLE})
