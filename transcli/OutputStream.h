#pragma once

#include "transcli/Dictionary.h"
#include "transcli/ForcedKeyFrames.h"

#include <array>
#include <deque>
#include <optional>

namespace transcli {

struct InputStream;
struct OutputFile;
struct OutputFilter;

/// The bits of OutputStream::finished.
enum Finished {
    ENCODER_FINISHED = 1, ///< no more frames go to the encoder
    MUXER_FINISHED = 2,   ///< no more packets go to the file
};

/// One stream of an output file, with its encoder or its copy settings.
struct OutputStream {
    OutputStream(OutputFile& owner, AVStream* stream) : file(owner), st(stream), index(stream->index) {}

    OutputFile& file;
    AVStream* const st;
    const int index;

    InputStream* source = nullptr; ///< null for an attached file, and for most streams of complex graphs
    InputStream* sync_ist = nullptr;
    OutputFilter* filter = nullptr;
    std::optional<std::string> attachment_filename;

    bool stream_copy = false;
    bool encoding_needed = false;
    bool initialized = false;
    bool inputs_done = false; ///< every input of its graph is exhausted
    bool unavailable = false; ///< its input has nothing just now
    int finished = 0;

    const AVCodec* enc = nullptr;
    Dictionary encoder_opts;
    std::string pass_statistics;            ///< of the first pass; enc_ctx points into it
    AvMemory<uint16_t> chroma_intra_matrix; ///< the one matrix that enc_ctx does not free
    CodecContext enc_ctx;
    StdFile logfile; ///< where a first pass writes its statistics
    BitstreamFilter bsf_ctx;
    Packet pkt = new_packet();
    Frame filtered_frame = new_frame();

    // Options.
    int64_t max_frames = unlimited;
    AVRational enc_timebase{0, 0};
    std::optional<std::string> disposition;
    bool copy_initial_nonkeyframes = false;
    int copy_prior_start = -1;

    // Filtering options.
    std::optional<std::string> filters;
    std::optional<std::string> filters_script;
    std::string avfilter; ///< the description of its simple graph
    Dictionary sws_dict;
    Dictionary swr_opts;
    bool autoscale = true;
    bool keep_pix_fmt = false;
    std::optional<std::string> apad;
    std::vector<int> audio_channels_map; ///< the input channel of each output channel, -1 for silence

    // Video options.
    AVRational frame_rate{0, 0};
    AVRational max_frame_rate{0, 0};
    AVRational frame_aspect_ratio{0, 0};
    bool force_fps = false;
    int top_field_first = -1;
    std::optional<double> rotate_override_value;
    ForcedKeyFrames forced_keyframes;

    // Video sync.
    int64_t sync_opts = 0; ///< the position of the next frame or sample, in the encoder's time base
    int64_t frame_number = 0;
    bool is_cfr = false;
    Frame last_frame;
    bool last_dropped = false;
    std::array<int64_t, 3> last_nb0_frames{}; ///< how often the previous frame was repeated, newest first

    // Muxing.
    AVRational mux_timebase{0, 1};
    int64_t last_mux_dts = AV_NOPTS_VALUE; ///< in the stream's time base
    std::deque<Packet> muxing_queue;       ///< waits for the file's header
    size_t muxing_queue_room = 88;
    int64_t muxing_queue_data_size = 0;
    int max_muxing_queue_size = 128; ///< packets; applies once the data threshold is passed
    int muxing_queue_data_threshold = 50 * 1024 * 1024;

    // Statistics.
    uint64_t frames_encoded = 0;
    uint64_t samples_encoded = 0;
    uint64_t packets_written = 0;
    uint64_t data_size = 0;
    int quality = 0;
    int pict_type = AV_PICTURE_TYPE_NONE;
    std::array<int64_t, 4> error{};

    AVMediaType type() const { return st->codecpar->codec_type; }
};

/// No more frames go to the stream's encoder; under -shortest this also sets the length of its file.
void close_output_stream(OutputStream& ost);
/// No more packets go to the stream; under -shortest, to no stream of its file.
void finish_output_stream(OutputStream& ost);
/// Adds the marks `own` to this stream and `others` to every other stream of the run.
void close_all_output_streams(OutputStream& ost, int own, int others);

} // namespace transcli
