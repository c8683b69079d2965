#include "platform/deskmedia/libobs_host.h"

#include "platform/deskmedia/deskmedia.h"

#include <obs-nix-platform.h>
#include <obs.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace deskmedia {
namespace {

/// libobs borrows this connection from its start to its end. It has no owner that would close it at exit, when libobs's
/// threads may still be running.
Display* libobs_display = nullptr;

bool load_module(const std::string& folder, const char* name)
{
    const std::string path = folder + '/' + name + ".so";
    obs_module_t* module = nullptr;
    if (obs_open_module(&module, path.c_str(), folder.c_str()) == MODULE_SUCCESS && obs_init_module(module))
        return true;
    blog(LOG_ERROR, "Cannot load the module %s", path.c_str());
    return false;
}

} // namespace

void draw_qt_views_with_egl()
{
    // Qt leaves a view's context current after drawing, and makes it current again before each drawing. With both on
    // EGL, libobs's context simply takes the thread's place in between.
    constexpr int keep_a_choice = 0;
    setenv("QT_XCB_GL_INTEGRATION", "xcb_egl", keep_a_choice);
}

bool start_libobs(const char* locale)
{
    if (!libobs_display)
        libobs_display = XOpenDisplay(nullptr);
    if (!libobs_display) {
        blog(LOG_ERROR, "Cannot open the X display");
        return false;
    }
    obs_set_nix_platform(OBS_NIX_PLATFORM_X11_EGL);
    obs_set_nix_platform_display(libobs_display);
    return obs_startup(locale, nullptr, nullptr);
}

bool reset_audio(uint32_t sample_rate)
{
    obs_audio_info2 audio = {};
    audio.samples_per_sec = sample_rate;
    audio.speakers = SPEAKERS_STEREO;
    // libobs rounds this up to whole blocks. Longer would cost a recording that a full disk ends the sound of its last
    // pictures.
    audio.max_buffering_ms = mix_held_back_blocks * AUDIO_OUTPUT_FRAMES * 1000 / sample_rate;
    audio.fixed_buffering = true;
    return obs_reset_audio2(&audio);
}

bool load_modules(const std::string& folder)
{
    const bool capture_loaded = load_module(folder, "deskmedia");
    const bool camera_loaded = load_module(folder, "pushmedia");
    return capture_loaded && camera_loaded;
}

void shut_down_libobs()
{
    if (obs_initialized())
        obs_shutdown();
    if (libobs_display)
        XCloseDisplay(libobs_display);
    libobs_display = nullptr;
}

} // namespace deskmedia
