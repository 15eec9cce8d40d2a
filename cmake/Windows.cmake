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

# The same sources give the same bytes wherever and whenever they are built: the source and build
# folders are mapped out of the objects (file names in assertions and debug information), and the
# linker writes no build time into the PE header. The assembly's strip and the zip and the setup
# take their times from LL_SOURCE_DATE_EPOCH.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
add_link_options(-Wl,--no-insert-timestamp)

# The time every shipped file carries, by the reproducible-builds convention: SOURCE_DATE_EPOCH
# from the environment where a release build sets it, else the time of the checkout's commit,
# else the date of the newest changelog entry (sources without their history).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(LL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE LL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE git_status)
    if(NOT git_status EQUAL 0 OR LL_SOURCE_DATE_EPOCH STREQUAL "")
        execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/debian/changelog
                                -S Timestamp
                        OUTPUT_VARIABLE LL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
if(NOT LL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${LL_SOURCE_DATE_EPOCH}', not seconds since 1970")
endif()
message(STATUS "Time stamp of the shipped files: ${LL_SOURCE_DATE_EPOCH}")
# The build's own tools take the time from the environment where they write one: rcc into the
# program's resources (each file's time, else), strip into the PE headers. Every custom command,
# rcc's included, runs with it set, whether or not the caller's environment has it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${LL_SOURCE_DATE_EPOCH}")
