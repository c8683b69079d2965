/*
 * Opens one input and makes it ready for reading. open_input_file adds the file to the run, opens
 * the demuxer, picks the decoders, probes the streams, seeks to the wanted start and only then
 * creates the input streams with their options. The order matters: probing uses the chosen
 * decoders, and seeking uses the start time, duration and reordering that the demuxer and the
 * probing have found. The options' dictionaries are used up along the way, so that what no one
 * took can be reported at the end.
 */
#include "transcli/InputFile.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/console.h"
#include "transcli/errors.h"
#include "transcli/files.h"

#include <algorithm>

namespace transcli {
namespace {

constexpr int host_buffer_size = 4096;
/// Three frames at the slowest common rate: how much earlier than it is shown a reordered frame is stored.
constexpr int64_t reordering_allowance = 3 * AV_TIME_BASE / 23;

int read_packet_wrapper(void* opaque, uint8_t* buffer, int size)
{
    av_log(nullptr, AV_LOG_DEBUG, "read_packet_wrapper -> opaque:%s buf:%p buf_size:%d \n", static_cast<char*>(opaque),
           static_cast<void*>(buffer), size);
    // Copied once, so that the pointer tested is also the one called. Without a callback, or after
    // a stop request, the input simply appears to have ended.
    const ReadCallback read = host_read_packet;
    const int count = read && !stop_requested ? read(opaque, buffer, size) : 0;
    // The libraries would ask again for ever after a 0.
    return count == 0 ? AVERROR_EOF : count;
}

void attach_host_io(InputFile& file)
{
    AvMemory<uint8_t> buffer(static_cast<uint8_t*>(allocated(av_malloc(host_buffer_size))));
    // The context keeps a pointer to the characters of read_opaque, so that string must not change
    // while the context is in use.
    file.host_io.reset(allocated(avio_alloc_context(buffer.get(), host_buffer_size, 0, file.read_opaque.data(),
                                                    read_packet_wrapper, nullptr, nullptr)));
    // From here on the context owns the buffer, and free_host_io frees both.
    file.host_io->buffer = buffer.release();
    file.ctx->pb = file.host_io.get();
}

/// Raw formats and devices learn from these options what they are reading.
void describe_raw_input(OptionsContext& o, const AVInputFormat* format)
{
    // For each property the last entry counts. Channels and frame rate are passed on only if the
    // demuxer declares such an option; without a forced format there is none to ask, so both are
    // left out.
    Dictionary& options = o.g.format_opts;
    const auto format_knows = [format](const char* name) {
        return format && find_class_option(format->priv_class, name);
    };
    if (const auto& rates = o.audio_sample_rate.entries(); !rates.empty())
        options.set("sample_rate", std::to_string(rates.back().value));
    if (const auto& channels = o.audio_channels.entries(); !channels.empty() && format_knows("channels"))
        options.set("channels", std::to_string(channels.back().value));
    if (const auto& rates = o.frame_rates.entries(); !rates.empty() && format_knows("framerate"))
        options.set("framerate", rates.back().value);
    if (const auto& sizes = o.frame_sizes.entries(); !sizes.empty())
        options.set("video_size", sizes.back().value);
    if (const auto& formats = o.frame_pix_fmts.entries(); !formats.empty())
        options.set("pixel_format", formats.back().value);
}

void force_decoders(const OptionsContext& o, AVFormatContext& context)
{
    // Sets the codec together with its id, so that the library's own opening and probing use the
    // named decoder for streams of this type.
    const auto force = [&](const char* letter, AVMediaType type, const AVCodec*& codec, AVCodecID& id) {
        if (const auto name = o.codec_names.match_per_type_opt(letter)) {
            codec = find_codec_or_die(*name, type, Coding::decoder);
            id = codec->id;
        }
    };
    force("v", AVMEDIA_TYPE_VIDEO, context.video_codec, context.video_codec_id);
    force("a", AVMEDIA_TYPE_AUDIO, context.audio_codec, context.audio_codec_id);
    force("s", AVMEDIA_TYPE_SUBTITLE, context.subtitle_codec, context.subtitle_codec_id);
    force("d", AVMEDIA_TYPE_DATA, context.data_codec, context.data_codec_id);
}

void open_demuxer(OptionsContext& o, InputFile& file)
{
    const AVInputFormat* format = o.format ? av_find_input_format(o.format->c_str()) : nullptr;
    if (o.format && !format)
        fatal("Unknown input format: '%s'\n", o.format->c_str());
    describe_raw_input(o, format);

    // Allocated ahead of the opening because the flags, the interrupt callback and the host's
    // reader must be in place when the library first reads.
    file.ctx.reset(allocated(avformat_alloc_context()));
    force_decoders(o, *file.ctx);
    file.ctx->flags |= AVFMT_FLAG_NONBLOCK | (o.bitexact ? AVFMT_FLAG_BITEXACT : 0);
    file.ctx->interrupt_callback = interrupt_callback;
    const bool from_host = o.run.input_mode == InputMode::host;
    if (from_host)
        attach_host_io(file);

    Dictionary& options = o.g.format_opts;
    // Remembers whether the user set this option. The default is for demuxers that know it; others
    // leave it in the dictionary, and it has to be taken out again before the check for unused
    // options.
    const bool scan_was_given = options.find("scan_all_pmts", AV_DICT_MATCH_CASE);
    options.set_default("scan_all_pmts", "1");
    const char* name = file.read_opaque.c_str();
    // With the host's reader the name is left empty, as the data comes through pb. The library
    // replaces the dictionary with the entries that it did not use.
    const int result = avformat_open_input(Out(file.ctx), from_host ? "" : name, format, options.address());
    if (result < 0) {
        print_error(name, result);
        // A colon in a plain file name makes the part before it look like a protocol, which the
        // "file:" prefix prevents.
        if (result == AVERROR_PROTOCOL_NOT_FOUND)
            av_log(nullptr, AV_LOG_ERROR, "Did you mean file:%s?\n", name);
        exit_program(exit_failed);
    }
    if (!scan_was_given)
        options.remove("scan_all_pmts", AV_DICT_MATCH_CASE);
    // Codec options may still find their use in a stream, so they are removed before the check of
    // what is left over.
    remove_avoptions(options, o.g.codec_opts);
    assert_avoptions(options);
}

void probe_streams(const OptionsContext& o, InputFile& file)
{
    AVFormatContext* context = file.ctx.get();
    std::vector<Dictionary> owners;
    for (AVStream* stream : streams_of(context))
        owners.push_back(filter_codec_opts(o.g.codec_opts, stream->codecpar->codec_id, context, stream, nullptr));

    // The library wants the dictionaries side by side, and replaces them.
    std::vector<AVDictionary*> lent(owners.size());
    // The same exchange lends the dictionaries and takes them back. The second call returns
    // whatever the library has put in their place to the owners, which then free it.
    const auto swap_all = [&] {
        for (size_t i = 0; i < owners.size(); ++i)
            std::swap(lent[i], *owners[i].address());
    };
    swap_all();
    const int result = avformat_find_stream_info(context, lent.empty() ? nullptr : lent.data());
    swap_all();

    if (result < 0) {
        av_log(nullptr, AV_LOG_FATAL, "%s: could not find codec parameters\n", file.read_opaque.c_str());
        // Streams that were found are kept even if some parameters are unknown; only an input
        // without streams ends the run.
        if (context->nb_streams == 0)
            exit_program(exit_failed);
    }
}

/// The time to start at, from -ss or -sseof.
int64_t wanted_start_time(const OptionsContext& o, const InputFile& file)
{
    const char* name = file.read_opaque.c_str();
    if (o.start_time_eof == AV_NOPTS_VALUE)
        return o.start_time;
    if (o.start_time != AV_NOPTS_VALUE) {
        av_log(nullptr, AV_LOG_WARNING, "Cannot use -ss and -sseof both, using -ss for %s\n", name);
        return o.start_time;
    }
    if (o.start_time_eof >= 0)
        give_up("-sseof value must be negative; aborting\n");
    // All values are in microseconds. In a file of 60 seconds, -10 starts at 50 seconds, while -70
    // would start before the file and is ignored.
    if (file.ctx->duration <= 0)
        av_log(nullptr, AV_LOG_WARNING, "Cannot use -sseof, duration of %s not known\n", name);
    else if (file.ctx->duration + o.start_time_eof < 0)
        av_log(nullptr, AV_LOG_WARNING, "-sseof value seeks to before start of file %s; ignored\n", name);
    else
        return file.ctx->duration + o.start_time_eof;
    return AV_NOPTS_VALUE;
}

void seek_to(InputFile& file, int64_t timestamp)
{
    const auto streams = streams_of(file.ctx.get());
    // A delay means that pictures are stored in another order than they are shown, so a seek by
    // decoding time could land after the picture that is wanted.
    const bool reordered =
        std::any_of(streams.begin(), streams.end(), [](auto* s) { return s->codecpar->video_delay; });
    const bool by_pts = file.ctx->iformat->flags & AVFMT_SEEK_TO_PTS;
    // The allowance is 3000000 / 23 = 130434 microseconds, so a seek to 10 seconds aims at about
    // 9.87.
    const int64_t target = reordered && !by_pts ? timestamp - reordering_allowance : timestamp;
    // The target is also the upper limit, so the library may land earlier but not later. A failed
    // seek is only a warning, and reading goes on from where the file stands.
    if (avformat_seek_file(file.ctx.get(), -1, INT64_MIN, target, target, 0) < 0) {
        av_log(nullptr, AV_LOG_WARNING, "%s: could not seek to position %0.3f\n", file.read_opaque.c_str(),
               double(timestamp) / AV_TIME_BASE);
    }
}

/// Seeks to the wanted start, and shifts the file's timestamps so that the output begins there.
void position_at_start(const OptionsContext& o, InputFile& file)
{
    const int64_t first_timestamp = or_zero(file.ctx->start_time);
    file.start_time = wanted_start_time(o, file);
    // The -ss time counts from the file's first timestamp unless seek_timestamp makes it a
    // timestamp of its own. The saturating sum keeps extreme values from overflowing.
    const int64_t timestamp = av_sat_add64(or_zero(file.start_time), o.seek_timestamp ? 0 : first_timestamp);
    if (file.start_time != AV_NOPTS_VALUE)
        seek_to(file, timestamp);
    // Take a file that begins at 1.4 seconds, -ss 10 and no extra offset. Normally the base is
    // 11.4, so the frame at 11.4 moves to 0. With copy_ts nothing is shifted, and with
    // start_at_zero as well only the 1.4 is taken off.
    const int64_t base = !settings.copy_ts ? timestamp : settings.start_at_zero ? first_timestamp : 0;
    file.input_ts_offset = o.input_ts_offset;
    file.ts_offset = o.input_ts_offset - base;
}

/// The input names its own attachments, so their names may not lead out of the current folder or to a protocol.
std::string attachment_path(const InputStream& ist)
{
    const AVDictionaryEntry* tag = av_dict_get(ist.st->metadata, "filename", nullptr, 0);
    std::string name = tag ? tag->value : "";
    // Keeps what follows the last separator, "b.ttf" from "a/b.ttf". If there is no separator,
    // npos + 1 wraps to 0 and the name stays whole.
    name.erase(0, name.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == "..")
        fatal("No filename specified and no 'filename' tagin stream #%d:%d.\n", ist.file.index, ist.st->index);
    return "./" + name;
}

void dump_attachment(const InputStream& ist, const std::string& typed_name)
{
    const AVCodecParameters& attachment = *ist.st->codecpar;
    // An attachment's content is carried in the extradata, so without it there is nothing to
    // write.
    if (!attachment.extradata_size)
        return av_log(nullptr, AV_LOG_WARNING, "No extradata to dump in stream #%d:%d.\n", ist.file.index,
                      ist.st->index);
    const std::string name = typed_name.empty() ? attachment_path(ist) : typed_name;
    check_file_overwrite(ist.file.run, name);
    IoContext file;
    if (open_io(file, name, AVIO_FLAG_WRITE) < 0)
        fatal("Could not open file %s for writing.\n", name.c_str());
    avio_write(file.get(), attachment.extradata, attachment.extradata_size);
    // Buffered data may reach the file only on closing, so a full disk can show up as late as
    // this.
    if (const int result = close_io(file); result < 0) {
        print_error(name, result);
        exit_program(exit_failed);
    }
}

void add_input_streams(const OptionsContext& o, InputFile& file)
{
    // Taken before the streams are added: if the run already has 3, this file's stream 0 is number
    // 3 in the run's list.
    file.ist_index = int(o.run.input_streams.size());
    for (AVStream* stream : streams_of(file.ctx.get())) {
        InputStream& ist = *file.streams.emplace_back(std::make_unique<InputStream>(file, stream));
        o.run.input_streams.push_back(&ist);
        apply_input_stream_options(o, ist);
    }
}

} // namespace

void free_host_io(AVIOContext* io)
{
    // avio_context_free does not free the buffer. It is taken from the context because the library
    // may have replaced the one first allocated.
    av_freep(&io->buffer);
    avio_context_free(&io);
}

int64_t InputFile::shifted_start_time() const
{
    // Matches the offset set in position_at_start: for a file that begins at 1.4 seconds and -ss
    // 10, this is 0 normally, 11.4 with copy_ts and 10 with start_at_zero as well.
    if (!settings.copy_ts)
        return 0;
    return or_zero(start_time) + (settings.start_at_zero ? 0 : or_zero(ctx->start_time));
}

void open_input_file(OptionsContext& o, const std::string& filename)
{
    o.resolve_stop_time();
    auto& files = o.run.input_files;
    InputFile& file = *files.emplace_back(std::make_unique<InputFile>(o.run, int(files.size())));
    file.read_opaque = filename == "-" ? "pipe:" : filename;
    file.recording_time = o.recording_time;
    file.rate_emu = o.rate_emu;
    file.accurate_seek = o.accurate_seek;
    file.loop = o.loop;
    file.thread_queue_size = o.thread_queue_size;
    // The media itself arrives on standard input, so keyboard commands must not be read from
    // there.
    if (starts_with(file.read_opaque, "pipe:") || filename == "/dev/stdin")
        settings.stdin_interaction = false;

    open_demuxer(o, file);
    // A forced decoder changes the stream's codec, which the probing must already see.
    for (AVStream* stream : streams_of(file.ctx.get()))
        choose_decoder(o, file.ctx.get(), stream);
    if (settings.find_stream_info)
        probe_streams(o, file);
    // Needs the start time, the duration and the reordering delays, which may be known only after
    // probing.
    position_at_start(o, file);
    add_input_streams(o, file);
    av_dump_format(file.ctx.get(), file.index, file.read_opaque.c_str(), 0);

    // Starts with all codec options and strikes out those that some stream took; the remainder
    // matched no stream and is reported.
    Dictionary unused = strip_specifiers(o.g.codec_opts);
    for (const auto& ist : file.streams)
        remove_avoptions(unused, ist->decoder_opts);
    report_unused_codec_options(unused, Coding::decoder, file.index, file.read_opaque);

    for (const auto& [specifier, name] : o.dump_attachment.entries()) {
        for (const auto& ist : file.streams) {
            // One option can match several attachments, and each is then written. Zero means no
            // match and a negative value a bad specifier, so neither dumps anything.
            if (check_stream_specifier(file.ctx.get(), ist->st, specifier) > 0)
                dump_attachment(*ist, name);
        }
    }
    settings.input_stream_potentially_available = true;
}

} // namespace transcli
