#pragma once

#include "transcli/av.h"

#include <optional>

namespace transcli {

constexpr const char* program_name = "transcli";
constexpr int unchanged_volume = 256;
constexpr float default_audio_drift_threshold = 0.1F;

/// How video frames are fitted to the output's frame rate (-vsync).
enum class VideoSync {
    automatic = -1,
    passthrough = 0,
    cfr = 1,
    vfr = 2,
    vscfr = 254, ///< constant rate, but without filling the time before the first frame
    drop = 255,
};

/// The bits of -abort_on.
enum AbortOn { ABORT_ON_EMPTY_OUTPUT = 1, ABORT_ON_EMPTY_OUTPUT_STREAM = 2 };

/// What the global options have set. A value stays in force for later runs until an option sets it again.
struct Settings {
    bool file_overwrite = false;
    bool no_file_overwrite = false;
    bool ignore_unknown_streams = false;
    bool copy_unknown_streams = false;
    bool find_stream_info = true;
    bool stdin_interaction = true;
    bool run_as_daemon = false;

    bool exit_on_error = false;
    int abort_on_flags = 0;
    float max_error_rate = 2.0F / 3;

    bool hide_banner = false;
    int print_stats = -1; ///< -1 until -stats or -nostats is given
    int64_t stats_period = 500000;
    IoContext progress_avio;
    bool qp_hist = false;
    int vstats_version = 2;
    bool want_sdp = true;
    std::optional<std::string> sdp_filename;
    bool benchmark_on = false;
    bool benchmark_all_on = false;
    bool pkt_dump_on = false;
    bool hex_dump_on = false;
    bool debug_ts = false;

    bool copy_ts = false;
    bool start_at_zero = false;
    int copy_tb = -1;
    bool input_sync = false;
    float dts_delta_threshold = 10;
    float dts_error_threshold = 3600 * 30;
    VideoSync video_sync_method = VideoSync::automatic;
    float frame_drop_threshold = 0;
    int audio_sync_method = 0;
    float audio_drift_threshold = default_audio_drift_threshold;

    int filter_nbthreads = 0;
    int filter_complex_nbthreads = 0;
    bool auto_conversion_filters = true;
    int frame_bits_per_raw_sample = 0;
    bool intra_only = false;
    bool deinterlace_on = false;
    bool psnr_on = false;
    int audio_volume = unchanged_volume;

    bool input_stream_potentially_available = false;
};

inline Settings settings;

} // namespace transcli
