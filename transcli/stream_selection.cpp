/*
 * Decides which streams an output file receives and has them created by new_output_stream() or
 * init_output_filter(). Unlabelled outputs of complex graphs come first and switch off automatic
 * and mapped input streams of their type, which is why the options are changed on the way. After
 * that either the maps are followed in their order or, if there are none, streams are chosen by
 * score and codec. Attachments come last and are read into memory here.
 */
#include "transcli/stream_selection.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/files.h"
#include "transcli/stream_creation.h"

namespace transcli {
namespace {

// Set so that packets outweigh the default mark, and both are added to the picture area. A default
// 1280x720 stream scores 5921600 and beats a plain 1920x1080 one with 2073600, but loses to a
// plain 3840x2160 one with 8294400.
constexpr int64_t bonus_for_packets = 100000000;
constexpr int64_t bonus_for_default = 5000000;
/// What avformat_query_codec() answers for a format that takes video only as cover pictures.
constexpr int covers_only = MKTAG('A', 'P', 'I', 'C');

// Returns a separate list, so callers can bind pads while they walk through it. The graphs still
// own the pads.
std::vector<OutputFilter*> unbound_graph_outputs(const Run& run)
{
    std::vector<OutputFilter*> pads;
    for (const auto& graph : run.filtergraphs) {
        for (const auto& pad : graph->outputs) {
            if (!pad->ost)
                pads.push_back(pad.get());
        }
    }
    return pads;
}

void take_unlabelled_graph_outputs(OptionsContext& o, OutputFile& file)
{
    for (OutputFilter* pad : unbound_graph_outputs(o.run)) {
        if (pad->label)
            continue;
        // The flag set next keeps input streams of the same type from being taken as well. It does
        // not stop this loop, so further unlabelled outputs are still bound.
        init_output_filter(*pad, o, file);
        (pad->type == AVMEDIA_TYPE_VIDEO ? o.video_disable : o.audio_disable) = true;
    }
}

/// The streams of a type that automatic selection may take.
std::vector<InputStream*> candidates(const OptionsContext& o, AVMediaType type)
{
    std::vector<InputStream*> streams;
    // Keeps the order of the inputs, which settles ties in select_best() and the first fit in
    // select_subtitle().
    for (InputStream* ist : o.run.input_streams) {
        if (ist->type() == type && !ist->disabled_by_user() && !o.disables(type))
            streams.push_back(ist);
    }
    return streams;
}

AVCodecID default_codec(const OutputFile& file, AVMediaType type)
{
    // The file's name matters for image formats, where the extension can pick the codec.
    return av_guess_codec(file.ctx->oformat, nullptr, file.ctx->url, nullptr, type);
}

int64_t score(const AVStream& stream, const AVOutputFormat* format)
{
    const AVCodecParameters& codec = *stream.codecpar;
    const int64_t bonus = (stream.event_flags & AVSTREAM_EVENT_FLAG_NEW_PACKETS ? bonus_for_packets : 0) +
                          (stream.disposition & AV_DISPOSITION_DEFAULT ? bonus_for_default : 0);
    // Channels count singly, so the default mark decides first: default stereo has 5000002 points,
    // plain 5.1 has 6.
    if (codec.codec_type == AVMEDIA_TYPE_AUDIO)
        return bonus + codec.ch_layout.nb_channels;
    const bool is_cover = stream.disposition & AV_DISPOSITION_ATTACHED_PIC;
    const bool wants_cover = avformat_query_codec(format, format->video_codec, 0) == covers_only;
    // A cover in a format for real video gets 1 point and is taken only if nothing scores higher.
    // Real video in a format that takes only covers gets 0, which select_best() never accepts.
    if (is_cover != wants_cover)
        return is_cover ? 1 : 0;
    return bonus + int64_t(codec.width) * codec.height;
}

void select_best(const OptionsContext& o, OutputFile& file, AVMediaType type)
{
    if (default_codec(file, type) == AV_CODEC_ID_NONE)
        return;
    InputStream* best = nullptr;
    int64_t best_score = 0;
    for (InputStream* ist : candidates(o, type)) {
        // Starting at 0 with a strict comparison rules out streams without points and lets the
        // first of two equals win.
        if (const int64_t points = score(*ist->st, file.ctx->oformat); points > best_score) {
            best = ist;
            best_score = points;
        }
    }
    if (best)
        new_output_stream(o, file, type, best);
}

bool can_convert_subtitles(AVCodecID from, AVCodecID to)
{
    const AVCodecDescriptor* input = avcodec_descriptor_get(from);
    const AVCodecDescriptor* output = avcodec_descriptor_get(to);
    // Kinds are bit sets, so one common bit is enough. A codec whose descriptor has no properties
    // gets the benefit of the doubt, but one without a descriptor does not.
    return (subtitle_kind(from) & subtitle_kind(to)) || (input && output && (!input->props || !output->props));
}

void select_subtitle(const OptionsContext& o, OutputFile& file)
{
    // A subtitle codec named by the user skips the comparison with the format's own encoder, so
    // the first candidate is taken whatever its kind.
    const bool codec_given = o.codec_names.match_per_type_opt("s").has_value();
    const AVCodec* encoder = avcodec_find_encoder(file.ctx->oformat->subtitle_codec);
    for (InputStream* ist : candidates(o, AVMEDIA_TYPE_SUBTITLE)) {
        if (codec_given || (encoder && can_convert_subtitles(ist->st->codecpar->codec_id, encoder->id))) {
            new_output_stream(o, file, AVMEDIA_TYPE_SUBTITLE, ist);
            return;
        }
    }
}

void select_automatically(const OptionsContext& o, OutputFile& file)
{
    select_best(o, file, AVMEDIA_TYPE_VIDEO);
    select_best(o, file, AVMEDIA_TYPE_AUDIO);
    select_subtitle(o, file);
    const AVCodecID data_codec = default_codec(file, AVMEDIA_TYPE_DATA);
    for (InputStream* ist : candidates(o, AVMEDIA_TYPE_DATA)) {
        // Unlike the other types, every data stream with the fitting codec is taken, not just one.
        if (data_codec != AV_CODEC_ID_NONE && ist->st->codecpar->codec_id == data_codec)
            new_output_stream(o, file, AVMEDIA_TYPE_DATA, ist);
    }
}

void map_label(const OptionsContext& o, OutputFile& file, const std::string& label)
{
    // Bound outputs are no longer in this list, so a label works only once; a second use ends in
    // the same message as an unknown label.
    for (OutputFilter* pad : unbound_graph_outputs(o.run)) {
        if (pad->label == label)
            return init_output_filter(*pad, o, file);
    }
    fatal("Output with label '%s' does not exist in any defined filter graph, or was already used elsewhere.\n",
          label.c_str());
}

void map_stream(const OptionsContext& o, OutputFile& file, const StreamMap& map)
{
    InputStream& ist = *map.stream;
    if (o.disables(ist.type()))
        return;
    // Copying is tested first, so it wins if unknown streams are set to be both copied and
    // ignored.
    if (ist.type() != AVMEDIA_TYPE_UNKNOWN || settings.copy_unknown_streams) {
        new_output_stream(o, file, ist.type(), &ist).sync_ist = map.sync_stream;
        return;
    }
    av_log(nullptr, settings.ignore_unknown_streams ? AV_LOG_WARNING : AV_LOG_FATAL,
           "Cannot map stream #%d:%d - unsupported type.\n", ist.file.index, ist.st->index);
    if (!settings.ignore_unknown_streams) {
        fatal("If you want unsupported types ignored instead of failing, please use the -ignore_unknown option\n"
              "If you want them copied, please use -copy_unknown\n");
    }
}

void attach_file(const OptionsContext& o, OutputFile& file, const std::string& name)
{
    IoContext io;
    if (open_io(io, name, AVIO_FLAG_READ) < 0)
        fatal("Could not open attachment file %s.\n", name.c_str());
    const int64_t size = avio_size(io.get());
    if (size <= 0)
        fatal("Could not get size of the attachment %s.\n", name.c_str());
    AvMemory<uint8_t> content;
    // The size of extradata is an int, so the sum with the padding must fit one. A larger file
    // leaves `content` null and shares the message for failed allocation. The zeroed padding is
    // what libavcodec expects behind extradata.
    if (size <= INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE)
        content.reset(static_cast<uint8_t*>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE)));
    if (!content)
        fatal("Attachment %s too large.\n", name.c_str());
    if (avio_read(io.get(), content.get(), int(size)) != size)
        fatal("Could not read attachment file %s.\n", name.c_str());

    OutputStream& ost = new_output_stream(o, file, AVMEDIA_TYPE_ATTACHMENT, nullptr);
    // New streams of this type are set to be copied, but here there is no source to copy from.
    ost.stream_copy = false;
    ost.attachment_filename = name;
    // The stream's parameters now own the block and free it with av_free(), which fits
    // av_mallocz() above.
    ost.st->codecpar->extradata = content.release();
    ost.st->codecpar->extradata_size = int(size);
    // Without a slash, rfind() returns npos and adding 1 wraps to 0, so the whole name is used;
    // "fonts/a.ttf" gives "a.ttf". A file name already in the metadata is kept.
    av_dict_set(&ost.st->metadata, "filename", name.substr(name.rfind('/') + 1).c_str(), AV_DICT_DONT_OVERWRITE);
}

} // namespace

void select_streams(OptionsContext& o, OutputFile& file)
{
    take_unlabelled_graph_outputs(o, file);
    // Tests for maps of any sort, so even a list of disabled entries turns automatic selection
    // off.
    if (o.stream_maps.empty())
        select_automatically(o, file);
    for (const StreamMap& map : o.stream_maps) {
        if (!map.stream)
            map_label(o, file, map.output_label);
        else if (!map.disabled)
            map_stream(o, file, map);
    }
    for (const std::string& name : o.attachments)
        attach_file(o, file, name);
}

} // namespace transcli
