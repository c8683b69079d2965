# Installation and the Debian package. An installation has the shape of the program folder under lib/quelmo,
# beside a launcher, a desktop entry and an icon. The targets install themselves (see Targets.cmake).
install(PROGRAMS ${PROJECT_SOURCE_DIR}/resources/package/quelmo DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/quelmo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon ${CMAKE_BINARY_DIR}/package/quelmo.png)
add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND ${RSVG_CONVERT} -w 256 -h 256 -o ${icon} ${PROJECT_SOURCE_DIR}/resources/drawings/logo.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/drawings/logo.svg
    VERBATIM)
add_custom_target(quelmo_icon ALL DEPENDS ${icon})
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelmo)
set(CPACK_PACKAGE_CONTACT "Quelmo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screen recorder for X11")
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
    "libegl-mesa0, libgl1-mesa-dri, libqt5sql5-sqlite, libqt5multimedia5-plugins, qt5-image-formats-plugins, vlc-plugin-base, vlc-plugin-video-output, fonts-inter, yt-dlp, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
