# Cross-compiling for Windows x86-64 with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# posix thread model, which std::thread and Qt need). MinGW's long double is the x87 80-bit
# format, so the calculation keeps its x87 provider on Windows. Programs built here run under
# Wine; tests/windows/run_under_wine.sh is how CTest starts them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(LL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LL_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only; programs (moc, rcc and the like) of the build machine,
# found through QT_HOST_PATH. The Qt for Windows built by packaging/windows/build_qt.sh is added
# to CMAKE_PREFIX_PATH by the caller and found as a package.
set(CMAKE_FIND_ROOT_PATH /usr/${LL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
