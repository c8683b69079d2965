#pragma once

/// What the plainest capture of the screen does at a frame rate: one shared-memory image of the whole screen a frame,
/// converted with libyuv and encoded with x264 at the recording's settings, nothing written.
struct capture_floor {
    double cores = 0;        ///< This process, without telling new pictures from old ones.
    double frames = 0;       ///< A second.
    double new_pictures = 0; ///< A second: images that differ from the one before.
};

capture_floor measure_capture_floor(int fps, int seconds, const char* x264_options);
