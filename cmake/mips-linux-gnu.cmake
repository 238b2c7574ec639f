# Cross build for the gateway: 32-bit big-endian MIPS Linux, with Debian's cross
# compiler (package g++-mips-linux-gnu, target libraries under /usr/mips-linux-gnu).
# The target programs, the tests included, run on the build machine under qemu-mips
# (package qemu-user; qemu-user-static's qemu-mips-static works as well), which
# CTest and gtest_discover_tests use through CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips)

set(TR104_MIPS_TRIPLE mips-linux-gnu)
set(TR104_MIPS_ROOT /usr/${TR104_MIPS_TRIPLE})

set(CMAKE_C_COMPILER ${TR104_MIPS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TR104_MIPS_TRIPLE}-g++)
# Debian's cross compiler already knows where its headers and libraries are, so no
# --sysroot is passed; the root path only keeps find_* from picking host libraries.
set(CMAKE_FIND_ROOT_PATH ${TR104_MIPS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The binutils of the target: the exported-symbols test reads the library with CMAKE_NM.
find_program(CMAKE_NM NAMES ${TR104_MIPS_TRIPLE}-nm REQUIRED)
find_program(CMAKE_AR NAMES ${TR104_MIPS_TRIPLE}-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES ${TR104_MIPS_TRIPLE}-ranlib REQUIRED)
find_program(CMAKE_STRIP NAMES ${TR104_MIPS_TRIPLE}-strip)
find_program(CMAKE_OBJDUMP NAMES ${TR104_MIPS_TRIPLE}-objdump)

find_program(TR104_QEMU_MIPS NAMES qemu-mips qemu-mips-static REQUIRED)
set(emulator ${TR104_QEMU_MIPS} -L ${TR104_MIPS_ROOT})
# Every test process moves into an IPC namespace of its own. As root it just calls
# unshare(CLONE_NEWIPC), which works under the emulator. A user without privileges would
# need a new user namespace first, which the kernel refuses to a process with more than
# one thread, and qemu-mips always has a helper thread; so such a user's tests run in a
# user namespace made by unshare(1) before the emulator starts, where they are root.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  find_program(TR104_UNSHARE NAMES unshare REQUIRED)
  list(PREPEND emulator ${TR104_UNSHARE} --user --map-root-user)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
unset(emulator)
unset(uid)
