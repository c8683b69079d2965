# Run by CPack after it has built the packages, to finish each as a Debian maintainer would: takes out the maintainer
# scripts that CPack wrote only to run ldconfig, strips the compiler's notes from the binaries, names what is linked in
# statically, and builds the package anew from its contents.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/finished)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    foreach(script postinst postrm)
        set(path ${tree}/DEBIAN/${script})
        if(EXISTS ${path})
            file(STRINGS ${path} lines)
            list(FILTER lines EXCLUDE
                REGEX "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|[ \t]*ldconfig|fi|)$")
            if(NOT lines)
                file(REMOVE ${path})
            endif()
        endif()
    endforeach()

    # CPack strips only the symbols; the compilers' version strings in .comment are of no use at run time.
    # Then the sums of the files change; dpkg keeps those of the configuration files by itself.
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
    set(conffiles "")
    if(EXISTS ${tree}/DEBIAN/conffiles)
        file(STRINGS ${tree}/DEBIAN/conffiles conffiles)
    endif()
    set(sums "")
    foreach(file IN LISTS files)
        if(file MATCHES "^DEBIAN/" OR IS_SYMLINK ${tree}/${file} OR "/${file}" IN_LIST conffiles)
            continue()
        endif()
        file(READ ${tree}/${file} magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            execute_process(COMMAND objcopy --remove-section=.comment ${tree}/${file} COMMAND_ERROR_IS_FATAL ANY)
        endif()
        file(MD5 ${tree}/${file} sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")

    if(CPACK_QUELMO_STATIC_BUILT_USING)
        # Within the one paragraph of fields, which CPack ends with an empty line.
        file(READ ${tree}/DEBIAN/control control)
        string(STRIP "${control}" control)
        file(WRITE ${tree}/DEBIAN/control "${control}\nStatic-Built-Using: ${CPACK_QUELMO_STATIC_BUILT_USING}\n")
    endif()
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
