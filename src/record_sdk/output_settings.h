#pragma once

#include "record_sdk/engine_types.h"

#include <obs.hpp>

#include <QSize>

/// What a video recording is asked to be.
struct video_output_request {
    QString path;
    QString format; ///< as the settings store it: "MP4", "WEBM", ...
    int quality = 0;
    int audio_bitrate_kbps = 0;
    int fps = 0;
    QSize size;
    bool hardware = false;                     ///< the setting: encode to a bit rate instead of a quality
    hw_encoder_type encoder = hw_encoder_none; ///< what the machine has
};

/// The settings of an "ffmpeg_output" for a video or an audio-only recording.
OBSDataAutoRelease video_output_settings(const video_output_request& request);
OBSDataAutoRelease audio_output_settings(const QString& path, const QString& format, int bitrate_kbps, int sample_rate);

/// The number in a setting such as "30fps"; 0 when there is none.
int parse_frame_rate(const QString& text);

QString lower_suffix(const QString& path);

/// "export_files_MP4" and so on for the known suffixes, else empty.
QString export_key_for_file(const QString& path);
