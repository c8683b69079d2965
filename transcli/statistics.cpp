/*
 * Turns the counters that the streams keep into text: the mapping before the work, a line per
 * video packet in the statistics file, and the totals at the end. The log functions only read the
 * run, while write_video_stats opens its file on first use and keeps it in Run for later lines.
 * print_final_stats sums what the output streams hold, compares it with the size of the written
 * file to find the muxer's share, and then lists each file at a more verbose level.
 */
#include "transcli/statistics.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace transcli {
namespace {

/// Such as "h264 (libx264)", or "aac (native)" for an implementation that is named after its codec.
std::string describe_codec(const AVCodec* codec)
{
    if (!codec)
        return "? (?)";
    const char* name = avcodec_get_name(codec->id);
    // The string_view makes this a comparison of the text and not of two pointers.
    return format_text("%s (%s)", name, codec->name == std::string_view(name) ? "native" : codec->name);
}

std::string graph_note(const FilterGraph& graph)
{
    return graph.run.filtergraphs.size() > 1 ? format_text(" (graph %d)", graph.index) : "";
}

// Attachments and complex graphs are dealt with first, because the lines below need a source and a
// stream fed by a complex graph has none. A copied stream gives, for example, "Stream #0:1 -> #0:0
// (copy)".
std::string describe_origin(const OutputStream& ost)
{
    const std::string target = format_text("#%d:%d", ost.file.index, ost.index);
    if (ost.attachment_filename)
        return "File " + *ost.attachment_filename + " -> Stream " + target;
    if (ost.filter && !filtergraph_is_simple(ost.filter->graph))
        return ost.filter->name + graph_note(ost.filter->graph) + " -> Stream " + target + " (" + ost.enc->name + ")";
    std::string text =
        format_text("Stream #%d:%d -> %s", ost.source->file.index, ost.source->st->index, target.c_str());
    if (ost.sync_ist != ost.source)
        text += format_text(" [sync #%d:%d]", ost.sync_ist->file.index, ost.sync_ist->st->index);
    return text + " (" +
           (ost.stream_copy ? "copy" : describe_codec(ost.source->dec) + " -> " + describe_codec(ost.enc)) + ")";
}

std::string frame_counts(const char* verb, AVMediaType type, uint64_t frames, uint64_t samples)
{
    const std::string of_sound = type == AVMEDIA_TYPE_AUDIO ? format_text(" (%" PRIu64 " samples)", samples) : "";
    return format_text("%" PRIu64 " frames %s%s; ", frames, verb, of_sound.c_str());
}

void print_input_counts(const InputFile& file)
{
    av_log(nullptr, AV_LOG_VERBOSE, "Input file #%d (%s):\n", file.index, file.ctx->url);
    uint64_t packets = 0;
    uint64_t bytes = 0;
    for (const auto& ist : file.streams) {
        const std::string frames = frame_counts("decoded", ist->type(), ist->frames_decoded, ist->samples_decoded);
        av_log(nullptr, AV_LOG_VERBOSE,
               "  Input stream #%d:%d (%s): %" PRIu64 " packets read (%" PRIu64 " bytes); %s\n", file.index,
               ist->st->index, media_type_name(ist->type()), ist->nb_packets, ist->data_size,
               ist->decoding_needed ? frames.c_str() : "");
        packets += ist->nb_packets;
        bytes += ist->data_size;
    }
    av_log(nullptr, AV_LOG_VERBOSE, "  Total: %" PRIu64 " packets (%" PRIu64 " bytes) demuxed\n", packets, bytes);
}

void print_output_counts(const OutputFile& file)
{
    av_log(nullptr, AV_LOG_VERBOSE, "Output file #%d (%s):\n", file.index, file.ctx->url);
    uint64_t packets = 0;
    uint64_t bytes = 0;
    for (const auto& ost : file.streams) {
        const std::string frames = frame_counts("encoded", ost->type(), ost->frames_encoded, ost->samples_encoded);
        av_log(nullptr, AV_LOG_VERBOSE,
               "  Output stream #%d:%d (%s): %s%" PRIu64 " packets muxed (%" PRIu64 " bytes); \n", file.index,
               ost->index, media_type_name(ost->type()), ost->encoding_needed ? frames.c_str() : "",
               ost->packets_written, ost->data_size);
        packets += ost->packets_written;
        bytes += ost->data_size;
    }
    av_log(nullptr, AV_LOG_VERBOSE, "  Total: %" PRIu64 " packets (%" PRIu64 " bytes) muxed\n", packets, bytes);
}

} // namespace

void print_stream_mapping(const Run& run)
{
    av_log(nullptr, AV_LOG_INFO, "Stream mapping:\n");
    for (const InputStream* ist : run.input_streams) {
        for (const InputFilter* input : ist->filters) {
            // Inputs of simple graphs are left out, since describe_origin names their source on
            // the output's line.
            if (filtergraph_is_simple(input->graph))
                continue;
            av_log(nullptr, AV_LOG_INFO, "  Stream #%d:%d (%s) -> %s%s\n", ist->file.index, ist->st->index,
                   ist->dec ? ist->dec->name : "?", input->name.c_str(), graph_note(input->graph).c_str());
        }
    }
    for (const OutputStream* ost : run.output_streams)
        av_log(nullptr, AV_LOG_INFO, "  %s\n", describe_origin(*ost).c_str());
}

void write_video_stats(const OutputStream& ost, int frame_size)
{
    Run& run = ost.file.run;
    if (!run.vstats_filename || ost.type() != AVMEDIA_TYPE_VIDEO)
        return;
    // Opened by the first video packet, so a run without video creates no file.
    if (!run.vstats_file)
        run.vstats_file.reset(std::fopen(run.vstats_filename->c_str(), "we"));
    std::FILE* file = run.vstats_file.get();
    if (!file) {
        std::perror("fopen");
        exit_program(exit_failed);
    }
    const AVCodecContext& encoder = *ost.enc_ctx;
    if (settings.vstats_version > 1)
        std::fprintf(file, "out= %2d st= %2d ", ost.file.index, ost.index);
    // The quality is in lambda units, 118 to one quantiser step: 2360 is written as 20.0.
    std::fprintf(file, "frame= %5" PRId64 " q= %2.1f ", ost.st->nb_frames, double(ost.quality) / FF_QP2LAMBDA);
    // error[0] belongs to the first plane, so width times height is its number of samples.
    if (ost.error[0] >= 0 && (encoder.flags & AV_CODEC_FLAG_PSNR))
        std::fprintf(file, "PSNR= %6.2f ", psnr(double(ost.error[0]), double(encoder.width) * encoder.height));
    // The floor of 0.01 s keeps the average rate finite while the stream's end is still at zero or
    // unknown.
    const double seconds = std::max(double(av_stream_get_end_pts(ost.st)) * av_q2d(ost.st->time_base), 0.01);
    const auto total = double(ost.data_size);
    // The rate of one packet spreads it over one tick of the encoder's time base: 5000 bytes at
    // 1/25 s are 1000 kbits/s. The average uses all bytes so far: 125000 bytes in 2 s are 500
    // kbits/s.
    std::fprintf(file, "f_size= %6d s_size= %8.0fkB time= %0.3f br= %7.1fkbits/s avg_br= %7.1fkbits/s type= %c\n",
                 frame_size, total / 1024, seconds, frame_size * 8.0 / av_q2d(encoder.time_base) / 1000,
                 total * 8 / seconds / 1000, av_get_picture_type_char(AVPictureType(ost.pict_type)));
}

void print_final_stats(const Run& run, int64_t total_size)
{
    // Looking up a type that no stream had adds it with zero, so every column can be printed.
    std::map<AVMediaType, double> bytes;
    double data = 0;
    double headers = 0;
    bool first_pass_only = true;
    for (const OutputStream* ost : run.output_streams) {
        const bool is_listed = is_audio_or_video(ost->type()) || ost->type() == AVMEDIA_TYPE_SUBTITLE;
        bytes[is_listed ? ost->type() : AVMEDIA_TYPE_UNKNOWN] += double(ost->data_size);
        data += double(ost->data_size);
        headers += ost->enc_ctx->extradata_size;
        // Stays true only if each output stream writes first-pass statistics and reads none.
        first_pass_only &= (ost->enc_ctx->flags & (AV_CODEC_FLAG_PASS1 | AV_CODEC_FLAG_PASS2)) == AV_CODEC_FLAG_PASS1;
    }
    const double extra = double(total_size) - data;
    // With 1,000,000 bytes of data in a file of 1,050,000 the overhead is 5%. An unknown, negative
    // size makes the difference negative and gives "unknown", and so does a run without data,
    // which would divide by zero.
    const std::string overhead = data > 0 && extra >= 0 ? format_text("%f%%", 100 * extra / data) : "unknown";
    av_log(nullptr, AV_LOG_INFO,
           "video:%1.0fkB audio:%1.0fkB subtitle:%1.0fkB other streams:%1.0fkB global headers:%1.0fkB muxing overhead: "
           "%s\n",
           bytes[AVMEDIA_TYPE_VIDEO] / 1024, bytes[AVMEDIA_TYPE_AUDIO] / 1024, bytes[AVMEDIA_TYPE_SUBTITLE] / 1024,
           bytes[AVMEDIA_TYPE_UNKNOWN] / 1024, headers / 1024, overhead.c_str());

    for (const auto& file : run.input_files)
        print_input_counts(*file);
    for (const auto& file : run.output_files)
        print_output_counts(*file);
    // Encoder headers alone are enough to count as output.
    if (data + headers == 0) {
        av_log(nullptr, AV_LOG_WARNING, "Output file is empty, nothing was encoded %s\n",
               first_pass_only ? "" : "(check -ss / -t / -frames parameters if used)");
    }
}

// The mean squared error is set against the peak of 255 squared. A sum of 650.25 over 100 samples
// gives 6.5025 / 65025 = 0.0001 and so 40 dB. An error of zero gives infinity.
double psnr(double error, double samples)
{
    return -10 * std::log10(error / (samples * 255 * 255));
}

} // namespace transcli
