#pragma once

#include "transcli/OptionDef.h"
#include "transcli/PerStream.h"

#include <climits>

namespace transcli {

struct InputStream;

/// One stream, or one labelled output of a complex graph, that -map has chosen.
struct StreamMap {
    InputStream* stream = nullptr; ///< null for a label
    InputStream* sync_stream = nullptr;
    std::string output_label;
    bool disabled = false; ///< a later negative map has taken it back
};

/// One -map_channel. On the input side -1 is a muted channel, on the output side any file or stream.
struct AudioChannelMap {
    int file_idx = -1;
    int stream_idx = -1;
    int channel_idx = -1;
    int ofile_idx = -1;
    int ostream_idx = -1;
};

/// The options of one input or output file; it lives while that file is opened.
struct OptionsContext {
    using Texts = PerStream<std::string>;
    using Numbers = PerStream<int>;
    static constexpr int first_input_with_chapters = INT_MAX;

    OptionsContext(Run& owner, OptionGroup& group) : run(owner), g(group) {}

    /// Turns -to into recording_time.
    void resolve_stop_time();
    /// Whether -vn, -an, -sn or -dn leaves out streams of that type.
    bool disables(AVMediaType type) const;

    Run& run;
    OptionGroup& g;

    // Inputs and outputs.
    std::optional<std::string> format;
    int64_t start_time = AV_NOPTS_VALUE;
    int64_t recording_time = unlimited;
    int64_t stop_time = unlimited;
    bool bitexact = false;
    bool video_disable = false;
    bool audio_disable = false;
    bool subtitle_disable = false;
    bool data_disable = false;
    Texts codec_names{"-c, -codec, -acodec, -vcodec, -scodec or -dcodec"};
    Texts codec_tags{"-tag, -atag, -vtag or -stag"};
    Texts frame_rates{"-r"};
    Texts frame_sizes{"-s"};
    Texts frame_pix_fmts{"-pix_fmt"};
    Numbers top_field_first{"-top"};
    Numbers audio_channels{"-ac"};
    Numbers audio_sample_rate{"-ar"};
    Texts sample_fmts{"-sample_fmt"};

    // Inputs.
    int64_t start_time_eof = AV_NOPTS_VALUE;
    int64_t input_ts_offset = 0;
    int seek_timestamp = 0;
    int loop = 0;
    int thread_queue_size = -1;
    bool rate_emu = false;
    bool accurate_seek = true;
    PerStream<double> ts_scale{"-itsscale"};
    Texts dump_attachment{"-dump_attachment"};
    Texts discard{"-discard"};
    Texts hwaccels{"-hwaccel"};
    Texts hwaccel_devices{"-hwaccel_device"};
    Texts hwaccel_output_formats{"-hwaccel_output_format"};
    Numbers autorotate{"-autorotate"};
    Numbers reinit_filters{"-reinit_filter"};
    Numbers guess_layout_max{"-guess_layout_max"};
    Numbers fix_sub_duration{"-fix_sub_duration"};
    Texts canvas_sizes{"-canvas_size"};

    // Outputs.
    std::vector<StreamMap> stream_maps;
    std::vector<AudioChannelMap> audio_channel_maps;
    std::vector<std::string> attachments;
    std::vector<int> streamid_map;
    int chapters_input_file = first_input_with_chapters;
    int64_t limit_filesize = -1; ///< read as unsigned, so -1 is no limit
    float mux_preload = 0;
    float mux_max_delay = 0.7F;
    bool shortest = false;
    bool metadata_global_manual = false;
    bool metadata_streams_manual = false;
    bool metadata_chapters_manual = false;
    Texts metadata{"-metadata"};
    Texts metadata_map{"-map_metadata"};
    Texts program{"-program"};
    Texts disposition{"-disposition"};
    Texts presets{"-pre, -apre, -vpre or -spre"};
    PerStream<int64_t> max_frames{"-frames, -aframes, -vframes or -dframes"};
    PerStream<double> qscale{"-q or -qscale"};
    Texts bitstream_filters{"-bsf, -absf or -vbsf"};
    Texts filters{"-filter, -af or -vf"};
    Texts filter_scripts{"-filter_script"};
    Texts apad{"-apad"};
    Numbers autoscale{"-autoscale"};
    Texts max_frame_rates{"-fpsmax"};
    Numbers force_fps{"-force_fps"};
    Texts forced_key_frames{"-force_key_frames"};
    Texts frame_aspect_ratios{"-aspect"};
    Texts rc_overrides{"-rc_override"};
    Texts intra_matrices{"-intra_matrix"};
    Texts inter_matrices{"-inter_matrix"};
    Texts chroma_intra_matrices{"-chroma_intra_matrix"};
    Numbers pass{"-pass"};
    Texts passlogfiles{"-passlogfile"};
    Numbers copy_initial_nonkeyframes{"-copyinkf"};
    Numbers copy_prior_start{"-copypriorss"};
    Numbers max_muxing_queue_size{"-max_muxing_queue_size"};
    Numbers muxing_queue_data_threshold{"-muxing_queue_data_threshold"};
    Texts time_bases{"-time_base"};
    Texts enc_time_bases{"-enc_time_base"};
};

} // namespace transcli
