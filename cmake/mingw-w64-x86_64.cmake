# Cross-builds 64-bit Windows programs with Debian's mingw-w64 (GCC, POSIX threads):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Libraries and headers come from the mingw-w64 tree only, never from the build machine's
# /usr/include or /usr/lib; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# libstdc++, libgcc, winpthread and zlib go into each program, so that it needs only the DLLs
# that come with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Test programs run under wine on the build machine (Debian's wine64 keeps it in /usr/lib/wine).
find_program(DGR_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(DGR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DGR_WINE})
endif()
