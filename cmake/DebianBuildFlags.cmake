# Compiles and links with the flags Debian builds its packages with, as dpkg-buildflags gives
# them, with the hardening a package's rules usually ask for on top of the defaults
# (hardening=+all, which adds immediate binding to the stack protector, FORTIFY, read-only
# relocations and PIE). The build type keeps its say over optimisation and debug information:
# dpkg-buildflags' own -O2 and -g would turn a Debug build into an optimised one.
option(LL_DEBIAN_BUILD_FLAGS "Compile and link with Debian's hardened package build flags" OFF)
if(NOT LL_DEBIAN_BUILD_FLAGS)
    return()
endif()

find_program(LL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# Sets out to the flags of kind (CXXFLAGS, CPPFLAGS, LDFLAGS) as a list. Asked from the source
# folder, so that the file-prefix map writes the source paths in the debug information relative to
# it, as in a package built from its source tree.
function(ll_debian_flags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${LL_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

ll_debian_flags(CXXFLAGS ll_cxxflags)
ll_debian_flags(CPPFLAGS ll_cppflags)
ll_debian_flags(LDFLAGS ll_ldflags)

# glibc's FORTIFY checks need the optimiser, and without it its headers warn, which -Werror turns
# into a failed build: the unoptimised Debug build goes without them.
list(TRANSFORM ll_cppflags REPLACE "^(-D_FORTIFY_SOURCE.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")

add_compile_options(${ll_cxxflags} ${ll_cppflags})
add_link_options(${ll_ldflags})
message(STATUS "Debian build flags: ${ll_cxxflags} ${ll_cppflags} ${ll_ldflags}")
