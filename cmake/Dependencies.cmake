# Libraries that more than one folder uses. scripts/setup installs them.

find_package(Qt5 5.15 REQUIRED COMPONENTS
    Concurrent Core DBus Gui LinguistTools Multimedia Network Sql Test Widgets X11Extras)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
    libavcodec libavdevice libavfilter libavformat libavutil libswresample libswscale)
pkg_check_modules(GLOG REQUIRED IMPORTED_TARGET libglog)
pkg_check_modules(OBS REQUIRED IMPORTED_TARGET libobs)
pkg_check_modules(VLC REQUIRED IMPORTED_TARGET libvlc)
