#pragma once

#include <cstdint>
#include <string>

/// What a program must do on this platform to run libobs with our modules.
namespace deskmedia {

/// For obs_video_info::graphics_module.
inline constexpr char graphics_module[] = "libobs-opengl.so.1";

/// Before the application object exists: has Qt draw its OpenGL views through EGL, as libobs draws, unless the user has
/// chosen Qt's way in its own variable. A thread cannot hold a GLX and an EGL context at once: while one of Qt's GLX
/// contexts is current on the program's thread, libobs cannot make its own current there, and draws into Qt's.
void draw_qt_views_with_egl();

/// obs_startup() on the X display. False when there is no display or libobs does not start.
bool start_libobs(const char* locale = "en-US");

/// obs_reset_audio() at a rate in stereo, with libobs holding its mix back by `mix_held_back_blocks`: a constant time,
/// by which our sound sources tell sound that comes too late for its mix.
bool reset_audio(uint32_t sample_rate);

/// Loads "deskmedia" and "pushmedia" from a folder, and no other module. False when either fails.
bool load_modules(const std::string& folder);

/// obs_shutdown(), and the end of what start_libobs() opened.
void shut_down_libobs();

} // namespace deskmedia
