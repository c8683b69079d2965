#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

/// What the plainest capture of the screen does at a frame rate: one shared-memory image of the whole screen a frame,
/// converted with libyuv and encoded with x264 at the recording's settings, nothing written.
struct capture_floor {
    double cores = 0;        ///< This process, without telling new pictures from old ones.
    double frames = 0;       ///< A second.
    double new_pictures = 0; ///< A second: images that differ from the one before.
    double x_server = 0;     ///< Cores of the X server meanwhile; only where the floor measures it itself.
};

capture_floor measure_capture_floor(int fps, int seconds, const char* x264_options);

/// A window's part of a frame: what of the window is shown, and where in the frame, in pixels.
struct window_in_frame {
    uint32_t window = 0;
    QRect shown;
    QRect target;
};

/// The plainest capture of windows laid out in a frame: one shared-memory image of each window a frame, the part of it
/// that is shown converted with libyuv, scaled into its place where its size differs, and encoded at the recording's
/// settings. The first second, in which it settles, is not measured; nor is telling new pictures from old ones.
capture_floor measure_windows_floor(const std::vector<window_in_frame>& windows, QSize frame, int fps, int seconds,
                                    const char* x264_options);

/// The plainest recording of a camera: its newest frame at each frame time as the camera's reader delivers it,
/// converted with libyuv at its size and encoded at the recording's settings. The first second is not measured.
capture_floor measure_camera_floor(const QString& camera, QSize size, int fps, int seconds, const char* x264_options);
