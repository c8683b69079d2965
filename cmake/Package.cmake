# Installation and the Debian package. An installation has the shape of the program folder under lib/quelmo,
# beside a launcher, a desktop entry, icons, a man page and the package's documents. The targets install themselves
# (see Targets.cmake).
set(package_files ${PROJECT_SOURCE_DIR}/resources/package)
set(made ${CMAKE_BINARY_DIR}/package)
set(documents ${CMAKE_INSTALL_DATADIR}/doc/quelmo)
set(QUELMO_DEPLOYMENT "" CACHE FILEPATH "A deployment.ini to install as the system's, in /etc/quelmo")

install(PROGRAMS ${package_files}/quelmo DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${package_files}/quelmo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${package_files}/example.quelmo.Quelmo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${package_files}/copyright DESTINATION ${documents})
install(FILES ${package_files}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quelmo)
if(QUELMO_DEPLOYMENT)
    # A configuration file of the package, so that an administrator's edit outlives upgrades.
    install(FILES ${QUELMO_DEPLOYMENT} DESTINATION /etc/quelmo RENAME deployment.ini)
    file(WRITE ${made}/conffiles "/etc/quelmo/deployment.ini\n")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${made}/conffiles)
endif()

# The icon theme wants the drawing itself, and 48 x 48 as the size that every theme has.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
install(FILES ${PROJECT_SOURCE_DIR}/resources/drawings/logo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quelmo.svg)
foreach(size 48 256)
    set(icon ${made}/${size}/quelmo.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/${size}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${PROJECT_SOURCE_DIR}/resources/drawings/logo.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/drawings/logo.svg
        VERBATIM)
    list(APPEND package_outputs ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The man page and the change log are installed compressed, and the same on every build.
find_program(GZIP gzip REQUIRED)
foreach(document quelmo.1 changelog)
    set(compressed ${made}/${document}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${made}
        COMMAND ${GZIP} -9 -n -c ${package_files}/${document} > ${compressed}
        DEPENDS ${package_files}/${document}
        VERBATIM)
    list(APPEND package_outputs ${compressed})
endforeach()
install(FILES ${made}/quelmo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${made}/changelog.gz DESTINATION ${documents})
add_custom_target(quelmo_package_files ALL DEPENDS ${package_outputs})

# Each version gets its entry in the change log.
file(STRINGS ${package_files}/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^quelmo \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "resources/package/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()

# The maintainer's address is the deployment's support address where it gives one.
set(maintainer "Quelmo developers <maintainers@quelmo.example>")
if(QUELMO_DEPLOYMENT)
    file(STRINGS ${QUELMO_DEPLOYMENT} support REGEX "^support_email *=")
    string(REGEX REPLACE "^support_email *= *\"?([^\"]*)\"? *$" "\\1" support "${support}")
    if(support)
        set(maintainer "Quelmo developers <${support}>")
    endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelmo)
set(CPACK_PACKAGE_CONTACT ${maintainer})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screen recorder for X11")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${package_files}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries of our own lie in the program folder, which dpkg-shlibdeps must search too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QUELMO_PROGRAM_FOLDER})
# What is loaded at run time by name, and so escapes dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl-mesa0, libgl1-mesa-dri, libqt5sql5-sqlite, libqt5multimedia5-plugins, qt5-image-formats-plugins, vlc-plugin-base, vlc-plugin-video-output, fonts-inter, tzdata")
# Only the downloader runs yt-dlp, "Open folder" falls back to xdg-open, and without Qt's catalogues its dialogs and
# menus speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, yt-dlp, xdg-utils, qttranslations5-l10n")
# SQLCipher is linked in statically, so the package names the source that it came from.
execute_process(COMMAND dpkg-query --search ${SQLCIPHER_ARCHIVE} OUTPUT_VARIABLE owner RESULT_VARIABLE unowned
    ERROR_QUIET)
string(REGEX REPLACE ":.*" "" owner "${owner}")
if(NOT unowned)
    execute_process(COMMAND dpkg-query --show "--showformat=\${source:Package} (= \${source:Version})" ${owner}
        OUTPUT_VARIABLE CPACK_QUELMO_STATIC_BUILT_USING COMMAND_ERROR_IS_FATAL ANY)
else()
    message(WARNING "${SQLCIPHER_ARCHIVE} comes from no Debian package: the package cannot name it")
endif()
# CPack gives a package with libraries below /usr/lib maintainer scripts that run ldconfig; ours are private.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFinish.cmake)
include(CPack)
