# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Several class names exist in more than one binary; with default visibility ELF would merge them.
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Qt wants -fPIC in programs too, and one set of flags lets every target share a precompiled header.
add_compile_options(-fPIC -Wall -Wextra $<$<BOOL:${QUELMO_WERROR}>:-Werror>)
add_link_options(LINKER:--as-needed)

# Hardening as Debian builds its packages: a stack guard, checked format strings, checked string and memory functions,
# and relocations that are resolved at start and then made read-only. The checked functions need an optimising build,
# and a build that brings its own _FORTIFY_SOURCE keeps it.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(given_flags "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_C_FLAGS_${build_type}} ${CMAKE_CXX_FLAGS_${build_type}}")
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT given_flags MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# No path of the build machine goes into the binaries: sources are named from the top of the tree, generated files
# from the build folder. The later map wins where both match.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/)

# The program folder: everything that runs lies side by side, here as in an installation.
set(QUELMO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${QUELMO_PROGRAM_FOLDER})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${QUELMO_PROGRAM_FOLDER})
set(CMAKE_INSTALL_RPATH $ORIGIN)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

if(QUELMO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
