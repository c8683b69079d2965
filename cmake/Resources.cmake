# Pictures and translations, made by the build and compiled into a target. See resources/README.md.

find_program(PYTHON python3 REQUIRED)

# Compiles a generated .qrc. The bundle's name must be unique in the process.
function(_quelmo_add_bundle target bundle qrc)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${bundle}.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc --name ${bundle} --output ${source} ${qrc}
        DEPENDS ${qrc} ${ARGN}
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# quelmo_add_pictures(target manifest...): manifests are file names in resources/pictures.
function(quelmo_add_pictures target)
    set(resources ${PROJECT_SOURCE_DIR}/resources)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_pictures/pictures.qrc)
    list(TRANSFORM ARGN PREPEND ${resources}/pictures/ OUTPUT_VARIABLE manifests)
    file(GLOB drawings CONFIGURE_DEPENDS ${resources}/drawings/*.svg)
    add_custom_command(OUTPUT ${qrc}
        COMMAND ${PYTHON} ${resources}/render_pictures.py ${qrc} ${manifests}
        DEPENDS ${resources}/render_pictures.py ${manifests} ${drawings}
        COMMENT "Rendering the pictures of ${target}"
        VERBATIM)
    _quelmo_add_bundle(${target} ${target}_pictures ${qrc})
endfunction()

# quelmo_add_translations(target prefix file.ts...): each catalogue becomes :<prefix>/<file>.qm.
function(quelmo_add_translations target prefix)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations)
    foreach(source ${ARGN})
        get_filename_component(source ${source} ABSOLUTE)
        get_filename_component(name ${source} NAME_WLE)
        add_custom_command(OUTPUT ${folder}/${name}.qm
            COMMAND Qt5::lrelease -silent ${source} -qm ${folder}/${name}.qm
            DEPENDS ${source}
            VERBATIM)
        list(APPEND catalogues ${folder}/${name}.qm)
        string(APPEND entries "<file>${name}.qm</file>")
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/translations.qrc
        CONTENT "<RCC><qresource prefix=\"${prefix}\">${entries}</qresource></RCC>\n")
    _quelmo_add_bundle(${target} ${target}_translations ${folder}/translations.qrc ${catalogues})
endfunction()
