/*
 * Opens an output in a fixed order: limits, muxer context, streams, filter graphs, the file itself
 * and then metadata. open_output_file adds the OutputFile to the run first, and the helpers fill
 * it in step by step. Errors end the attempt through fail_on or give_up.
 */
#include "transcli/OutputFile.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/console.h"
#include "transcli/errors.h"
#include "transcli/files.h"
#include "transcli/metadata.h"
#include "transcli/stream_selection.h"

#include <cmath>

namespace transcli {
namespace {

[[noreturn]] void fail_on(const std::string& name, int code)
{
    print_error(name, code);
    exit_program(exit_failed);
}

void create_muxer(const OptionsContext& o, OutputFile& file, const std::string& name)
{
    const int result =
        avformat_alloc_output_context2(Out(file.ctx), nullptr, o.format ? o.format->c_str() : nullptr, name.c_str());
    // The library leaves the context null on failure, so the pointer decides and the code only
    // supplies the message.
    if (!file.ctx)
        fail_on(name, result);
    if (o.recording_time != unlimited)
        file.ctx->duration = o.recording_time;
    file.ctx->interrupt_callback = interrupt_callback;
    if (o.bitexact)
        file.ctx->flags |= AVFMT_FLAG_BITEXACT;
    // Seconds become microseconds, so 0.7 gives 700000; the clip keeps large values within the int
    // field.
    file.ctx->max_delay = av_clipl_int32(std::llround(o.mux_max_delay * AV_TIME_BASE));
    file.opts = o.g.format_opts;
}

/// Tells the stream's graph what its encoder has been set to, or else what it can take.
void constrain_filter_output(OutputFilter& pad, const OutputStream& ost)
{
    const AVCodecContext& encoder = *ost.enc_ctx;
    if (ost.type() == AVMEDIA_TYPE_VIDEO) {
        pad.width = encoder.width;
        pad.height = encoder.height;
        pad.format = encoder.pix_fmt;
        return;
    }
    pad.format = encoder.sample_fmt;
    pad.formats = list_until(ost.enc->sample_fmts, AV_SAMPLE_FMT_NONE);
    pad.sample_rate = encoder.sample_rate;
    pad.sample_rates = list_until(ost.enc->supported_samplerates, 0);
    pad.channel_layout = encoder.ch_layout;
    pad.channel_layouts = ChannelLayout::list(ost.enc->ch_layouts);
    // The encoder will label the channels as -channel_layout says, so the graph must deliver those.
    if (const char* mask = ost.encoder_opts.find("channel_layout"))
        av_channel_layout_from_mask(pad.channel_layout.get(), std::strtoull(mask, nullptr, 10));
}

void connect_encoders(OutputFile& file)
{
    for (const auto& ost : file.streams) {
        // A stream without a source, such as an attached file, has no decoder to request here.
        if (ost->encoding_needed && ost->source) {
            // Added as a bit, so that a need already noted for a filter is kept.
            ost->source->decoding_needed |= DECODING_FOR_OUTPUT;
            if (is_audio_or_video(ost->type()))
                init_simple_filtergraph(*ost->source, *ost);
        }
        // Tested after the simple graph is set up, and outside the branch above, so that streams
        // without a source are covered too.
        if (ost->filter)
            constrain_filter_output(*ost->filter, *ost);
    }
}

void open_for_writing(OutputFile& file, const std::string& name)
{
    const bool numbered = av_filename_number_test(name.c_str());
    if (file.format_has(AVFMT_NEEDNUMBER) && !numbered)
        fail_on(name, AVERROR(EINVAL));
    if (!file.format_has(AVFMT_NOSTREAMS) && !settings.input_stream_potentially_available)
        give_up("No input streams but output needs an input stream\n");

    const bool writes_by_itself = file.format_has(AVFMT_NOFILE);
    // Muxers that open their own files skip the overwrite check, except image2 with a name that
    // has no number pattern, which writes to exactly that one file.
    if (!writes_by_itself || (file.format_is("image2") && !numbered))
        check_file_overwrite(file.run, name);
    if (writes_by_itself)
        return;
    if (const int result = open_io(file.io, name, AVIO_FLAG_WRITE, file.opts.address()); result < 0)
        fail_on(name, result);
    // The muxer context only borrows the I/O context; file.io owns it and, being declared before
    // ctx, is destroyed after it.
    file.ctx->pb = file.io.get();
}

} // namespace

void open_output_file(OptionsContext& o, const std::string& filename)
{
    // Must precede the copy of recording_time below, which would otherwise miss -to.
    o.resolve_stop_time();
    auto& files = o.run.output_files;
    // The size is taken before the element is added, so the first file gets index 0.
    OutputFile& file = *files.emplace_back(std::make_unique<OutputFile>(o.run, int(files.size())));
    file.recording_time = o.recording_time;
    file.start_time = o.start_time;
    // The default of -1 becomes UINT64_MAX, which means no limit.
    file.limit_filesize = uint64_t(o.limit_filesize);
    file.shortest = o.shortest;
    const std::string name = filename == "-" ? "pipe:" : filename;
    create_muxer(o, file, name);

    select_streams(o, file);
    if (file.streams.empty() && !file.format_has(AVFMT_NOSTREAMS)) {
        av_dump_format(file.ctx.get(), file.index, file.ctx->url, 1);
        give_up("Output file #%d does not contain any stream\n", file.index);
    }
    // Starts with all codec options and removes those that some stream received; the rest is
    // reported as unused.
    Dictionary unused = strip_specifiers(o.g.codec_opts);
    for (const auto& ost : file.streams)
        remove_avoptions(unused, ost->encoder_opts);
    report_unused_codec_options(unused, Coding::encoder, file.index, name);

    connect_encoders(file);
    // Opening can truncate an existing file, so the checks on streams and options come first.
    open_for_writing(file, name);
    // Set after the file is opened, so open_io does not see it; 0.5 is stored as 500000.
    if (o.mux_preload != 0)
        file.opts.set("preload", std::to_string(std::llround(o.mux_preload * AV_TIME_BASE)));
    apply_metadata(o, file);
}

} // namespace transcli
