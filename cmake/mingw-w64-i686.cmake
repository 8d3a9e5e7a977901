# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686).
set(POKOPON_MINGW_TRIPLET i686-w64-mingw32)
set(POKOPON_WINEARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# GCC 12 for 32-bit targets warns inside libstdc++ that std::string's operator+ copies overlapping
# bytes (GCC bug 105651, a false positive at -O3); the 64-bit compiler does not.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")
