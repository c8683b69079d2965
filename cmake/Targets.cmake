# How libraries, programs and tests are declared.
#
#   quelmo_add_library(name [SHARED | MODULE] [WIDGETS | QT] SOURCES ... [LINK ...] [LINK_PRIVATE ...])
#   quelmo_add_program(name [WIDGETS | QT] SOURCES ... [LINK ...])
#   quelmo_add_test(name [WIDGETS | QT] SOURCES ... [LINK ...] [NEEDS ...] [DESKTOP ...] [TIMEOUT s] [SERIAL])
#
# QT links QtCore and runs moc. WIDGETS adds QtWidgets, uic and the shared precompiled header.
# A header is found through the source file of the same name; list only those without one.
#
# Programs and shared libraries are installed into the program folder of an installation, but for those declared
# below tests/ and bench/.

include(GNUInstallDirs)
set(QUELMO_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/quelmo)

# Makes a target that only holds a precompiled header, for other targets to reuse.
function(quelmo_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt5::Widgets)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(QUELMO_COMMON_HEADERS
    <algorithm> <functional> <memory> <mutex> <optional> <vector>
    <QApplication> <QBoxLayout> <QDateTime> <QDebug> <QDialog> <QDir> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QTimer> <QUrl>)
quelmo_add_precompiled_header(widgets_pch ${QUELMO_COMMON_HEADERS})

# What the three functions below share. Reads the caller's parsed arguments.
macro(_quelmo_set_up target pch)
    if(arg_QT OR arg_WIDGETS)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
        target_link_libraries(${target} PUBLIC Qt5::Core)
    endif()
    if(arg_WIDGETS)
        set_target_properties(${target} PROPERTIES AUTOUIC ON)
        target_link_libraries(${target} PUBLIC Qt5::Widgets)
        target_precompile_headers(${target} REUSE_FROM ${pch})
    endif()
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_LINK_PRIVATE})
endmacro()

function(_quelmo_install target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT folder MATCHES "^(tests|bench)(/|$)")
        install(TARGETS ${target}
            RUNTIME DESTINATION ${QUELMO_INSTALL_FOLDER}
            LIBRARY DESTINATION ${QUELMO_INSTALL_FOLDER})
    endif()
endfunction()

# A library is static unless it says otherwise. While a shared one is compiled, <name>_EXPORTS is defined.
# A module is named without the "lib" prefix.
function(quelmo_add_library name)
    cmake_parse_arguments(arg "SHARED;MODULE;QT;WIDGETS" "" "SOURCES;LINK;LINK_PRIVATE" ${ARGN})
    if(arg_SHARED)
        add_library(${name} SHARED ${arg_SOURCES})
    elseif(arg_MODULE)
        add_library(${name} MODULE ${arg_SOURCES})
        set_target_properties(${name} PROPERTIES PREFIX "")
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    if(arg_SHARED OR arg_MODULE)
        # Every shared object needs libc, if only for __cxa_finalize at unloading, a weak reference that --as-needed
        # does not count.
        target_link_options(${name} PRIVATE LINKER:--no-undefined LINKER:--push-state,--no-as-needed,-lc,--pop-state)
        _quelmo_install(${name})
    endif()
    _quelmo_set_up(${name} widgets_pch)
endfunction()

function(quelmo_add_program name)
    cmake_parse_arguments(arg "QT;WIDGETS" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    _quelmo_set_up(${name} widgets_pch)
    _quelmo_install(${name})
endfunction()

# A GoogleTest program, test_<name>, in the program folder. It runs on a virtual desktop of its own; DESKTOP passes
# options to scripts/desktop. A WIDGETS test has a QApplication and the program's pictures, a QT test a
# QCoreApplication. NEEDS names programs and modules that the test starts or loads. A SERIAL test records in real
# time and gets the machine to itself.
function(quelmo_add_test name)
    cmake_parse_arguments(arg "QT;WIDGETS;SERIAL" "TIMEOUT" "SOURCES;LINK;NEEDS;DESKTOP" ${ARGN})
    add_executable(test_${name} ${arg_SOURCES})
    if(arg_WIDGETS)
        list(APPEND arg_LINK test_main_widgets quelmo_pictures)
    elseif(arg_QT)
        list(APPEND arg_LINK test_main_core)
    else()
        list(APPEND arg_LINK GTest::gtest_main)
    endif()
    list(APPEND arg_LINK test_support)
    _quelmo_set_up(test_${name} tests_pch)
    if(arg_NEEDS)
        add_dependencies(test_${name} ${arg_NEEDS})
    endif()

    if(NOT arg_WIDGETS AND NOT arg_DESKTOP)
        set(arg_DESKTOP --headless)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop ${arg_DESKTOP} $<TARGET_FILE:test_${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} RUN_SERIAL ${arg_SERIAL})
endfunction()

# Runs the cases of test_<name> that FILTER picks once more on a small screen at large scales: <name>_small_screen at
# 150% and <name>_small_screen_at_2 at 200% of 1366 x 768 (910 x 512 and 683 x 384 logical pixels).
function(quelmo_add_small_screen_runs name filter)
    foreach(scale IN ITEMS 1.5 2)
        set(entry ${name}_small_screen)
        if(scale STREQUAL 2)
            set(entry ${name}_small_screen_at_2)
        endif()
        add_test(NAME ${entry}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop --size 1366x768 $<TARGET_FILE:test_${name}>
                --gtest_filter=${filter})
        set_tests_properties(${entry} PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=${scale} TIMEOUT 300)
    endforeach()
endfunction()
