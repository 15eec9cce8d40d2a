# What the Windows build needs beyond the sources: the MinGW runtime the program and Qt's DLLs are
# linked against, and Wine to run the tests.

enable_language(RC)

# Wine's builtin DLLs: the DLLs a Windows system has, for telling the program's own dependencies
# from the system's when its folder is laid out.
find_path(LL_WINE_BUILTIN_DLLS kernel32.dll
          PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The compiler's own runtime DLLs (C++ library, unwinder, posix threads): Qt's DLLs need them, so
# the program's folder carries them, and the tests find them on Wine's search path.
set(LL_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} is not where ${CMAKE_CXX_COMPILER} says")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND LL_MINGW_RUNTIME_DLLS "${path}")
endforeach()
# Their folders: where the program's folder is assembled from, and what Wine searches.
set(LL_MINGW_RUNTIME_DIRS)
foreach(dll IN LISTS LL_MINGW_RUNTIME_DLLS)
    get_filename_component(dir "${dll}" DIRECTORY)
    list(APPEND LL_MINGW_RUNTIME_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES LL_MINGW_RUNTIME_DIRS)

# ll_wine_dirs: the harness's options that put the MinGW and Qt DLLs on Wine's search path, for
# whatever runs a program of this build under Wine (the harness gives each run a Wine prefix and
# an X display of its own).
macro(ll_wine_search_path)
    set(ll_wine_dirs ${LL_MINGW_RUNTIME_DIRS})
    if(TARGET Qt6::Core)
        list(APPEND ll_wine_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    endif()
    list(TRANSFORM ll_wine_dirs PREPEND "--path=")
endmacro()

# Every test program built from here on starts under Wine, through the harness.
macro(ll_run_tests_under_wine)
    ll_wine_search_path()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/run_under_wine.sh
                                      ${ll_wine_dirs} --)
endmacro()
