#pragma once

#include <string>

/// What a program must do on this platform to run libobs with our modules.
namespace deskmedia {

/// For obs_video_info::graphics_module.
inline constexpr char graphics_module[] = "libobs-opengl.so.1";

/// obs_startup() on the X display. False when there is no display or libobs does not start.
bool start_libobs(const char* locale = "en-US");

/// Loads "deskmedia" and "pushmedia" from a folder, and no other module. False when either fails.
bool load_modules(const std::string& folder);

/// obs_shutdown(), and the end of what start_libobs() opened.
void shut_down_libobs();

} // namespace deskmedia
