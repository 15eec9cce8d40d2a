# Run by CPack on the staged files before it packs them: strips the program as Debian's dh_strip
# does, the symbols and the compiler's .comment and .note sections with them. The unstripped
# program stays in the build tree for debugging.
find_program(LL_STRIP strip REQUIRED)
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${LL_STRIP} --remove-section=.comment --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
