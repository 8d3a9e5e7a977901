# The part the two MinGW-w64 toolchain files share; they set POKOPON_MINGW_TRIPLET and
# POKOPON_WINEARCH first.
#
# The -posix compilers are named outright rather than the alternatives Debian points the plain
# names at: their C++ library has std::thread and std::mutex, and -static links winpthread in, so
# the programs still need no DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${POKOPON_MINGW_TRIPLET})

set(CMAKE_C_COMPILER ${POKOPON_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${POKOPON_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${POKOPON_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${POKOPON_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe with the C and C++ runtimes inside.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under Wine through scripts/wine-run.sh, in a prefix of their own in the
# build tree that scripts/wine-prefix.sh makes (the try_compile projects CMake makes while
# configuring have another binary dir, but run nothing).
get_filename_component(_pokopon_source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(POKOPON_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${_pokopon_source_dir}/scripts/wine-run.sh ${POKOPON_WINEPREFIX} ${POKOPON_WINEARCH})
# The tests under a Japanese locale run in a prefix of their own: Wine replaces the font substitutes
# of its own menus and boxes with its defaults for the locale whenever a program starts under
# another locale than the last one did, and the other tests would then see that prefix's.
set(POKOPON_JAPANESE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix-japanese)
