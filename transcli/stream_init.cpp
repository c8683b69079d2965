/*
 * Brings an output stream to its final parameters, either by opening its encoder or by copying the
 * parameters of its source. Both paths meet in init_output_stream(), which then applies the
 * disposition, passes the result through the bitstream filter if there is one, and marks the
 * stream as initialised before the file is checked. The steps share `ost.st`: its codec parameters
 * and time base are filled in first and read or replaced by later steps, so their order matters.
 * Most failures travel as AvError to the two public functions, while some end the run on the spot.
 */
#include "transcli/stream_init.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/codec_options.h"
#include "transcli/encoder_setup.h"
#include "transcli/errors.h"
#include "transcli/muxing.h"
#include "transcli/text.h"

#include <cstring>

namespace transcli {
namespace {

// In bits per second: a rate of 128, meant as 128 kbit/s, falls below this and draws the warning
// in open_encoder().
constexpr int lowest_plausible_bit_rate = 1000;

const std::vector<NamedFlag> dispositions = {
    {"default", AV_DISPOSITION_DEFAULT},
    {"dub", AV_DISPOSITION_DUB},
    {"original", AV_DISPOSITION_ORIGINAL},
    {"comment", AV_DISPOSITION_COMMENT},
    {"lyrics", AV_DISPOSITION_LYRICS},
    {"karaoke", AV_DISPOSITION_KARAOKE},
    {"forced", AV_DISPOSITION_FORCED},
    {"hearing_impaired", AV_DISPOSITION_HEARING_IMPAIRED},
    {"visual_impaired", AV_DISPOSITION_VISUAL_IMPAIRED},
    {"clean_effects", AV_DISPOSITION_CLEAN_EFFECTS},
    {"attached_pic", AV_DISPOSITION_ATTACHED_PIC},
    {"captions", AV_DISPOSITION_CAPTIONS},
    {"descriptions", AV_DISPOSITION_DESCRIPTIONS},
    {"dependent", AV_DISPOSITION_DEPENDENT},
    {"metadata", AV_DISPOSITION_METADATA},
};

// The bytes are copied into memory that the stream owns, so the encoder or input that held `entry`
// may go first. An entry of the same type that the stream already has is replaced, which lets
// later callers override earlier ones.
void copy_side_data(AVStream* stream, const AVPacketSideData& entry)
{
    std::memcpy(allocated(av_stream_new_side_data(stream, entry.type, entry.size)), entry.data, entry.size);
}

void set_rotation(AVStream* stream, double degrees)
{
    uint8_t* matrix = allocated(av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, display_matrix_size));
    av_display_rotation_set(reinterpret_cast<int32_t*>(matrix), degrees);
}

/// Gives the muxer a time base and a duration to go by, where it has none.
void suggest_timing(OutputStream& ost, AVRational time_base)
{
    AVStream& stream = *ost.st;
    // A part that is zero or negative marks the time base as unset. Adding 0/1 leaves the value
    // alone but reduces the fraction: 2/50 becomes 1/25.
    if (stream.time_base.num <= 0 || stream.time_base.den <= 0)
        stream.time_base = av_add_q(time_base, {0, 1});
    // Has to follow the time base, because the duration is converted into it: 90000 ticks of
    // 1/90000 become 1000 ticks of 1/1000.
    if (stream.duration <= 0 && ost.source && ost.source->st->duration > 0)
        stream.duration = av_rescale_q(ost.source->st->duration, ost.source->st->time_base, stream.time_base);
}

// Needs a source, since the decoder's context is read without a check. Must run before the encoder
// is opened, which is when the encoder looks at the header.
void take_over_subtitle_format(OutputStream& ost)
{
    const AVCodecContext& decoder = *ost.source->dec_ctx;
    const int from = subtitle_kind(decoder.codec_id);
    const int to = subtitle_kind(ost.enc->id);
    // A kind of 0 on either side is let through, so only two known and different kinds are
    // refused.
    if (from && to && from != to)
        throw AvError{AVERROR_INVALIDDATA,
                      "Subtitle encoding currently only possible from text to text or bitmap to bitmap"};
    if (decoder.subtitle_header) {
        // The extra byte stays zero and is not counted in the size, so the header can also be read
        // as a C string. The encoder's context owns the block and frees it.
        ost.enc_ctx->subtitle_header = static_cast<uint8_t*>(allocated(av_mallocz(decoder.subtitle_header_size + 1)));
        ost.enc_ctx->subtitle_header_size = decoder.subtitle_header_size;
        std::memcpy(ost.enc_ctx->subtitle_header, decoder.subtitle_header, decoder.subtitle_header_size);
    }
}

void open_encoder(OutputStream& ost)
{
    const std::string name = format_text("output stream #%d:%d", ost.file.index, ost.index);
    if (ost.type() == AVMEDIA_TYPE_SUBTITLE)
        take_over_subtitle_format(ost);
    ost.encoder_opts.set_default("threads", "auto");
    // The device has to be in the context before avcodec_open2() runs. A failure is thrown again
    // with the stream's number in its text.
    if (const int result = result_of([&] { hw_device_setup_for_encode(ost); }); result < 0)
        throw AvError{result, "Device setup failed for encoder on " + name + " : " + error_text(result)};
    const int result = avcodec_open2(ost.enc_ctx.get(), ost.enc, ost.encoder_opts.address());
    if (result == AVERROR_EXPERIMENTAL)
        exit_program(exit_failed);
    if (result < 0) {
        throw AvError{result, "Error while opening encoder for " + name +
                                  " - maybe incorrect parameters such as bit_rate, rate, width or height"};
    }
    set_sink_frame_size(ost);
    // avcodec_open2() leaves in the dictionary just the options it did not recognise, so this
    // check makes sense only after it.
    assert_avoptions(ost.encoder_opts);
    const int64_t bit_rate = ost.enc_ctx->bit_rate;
    // A rate of 0 counts as not set and gives no warning. Codec 2 is exempt because it has genuine
    // modes below the limit, such as 700 bit/s.
    if (bit_rate && bit_rate < lowest_plausible_bit_rate && ost.enc->id != AV_CODEC_ID_CODEC2)
        av_log(nullptr, AV_LOG_WARNING,
               "The bitrate parameter is set too low. It takes bits/s as argument, not kbits/s\n");
}

// Runs after the encoder is opened, since extradata and coded side data may not exist before that.
void describe_encoded_stream(OutputStream& ost)
{
    const AVCodecContext& encoder = *ost.enc_ctx;
    if (avcodec_parameters_from_context(ost.st->codecpar, &encoder) < 0)
        fatal("Error initializing the output stream codec context.\n");
    for (int i = 0; i < encoder.nb_coded_side_data; ++i)
        copy_side_data(ost.st, encoder.coded_side_data[i]);
    // A stream fed by a complex graph may have no source, and then this loop does nothing. Entries
    // of the source replace those of the encoder that have the same type.
    for (int i = 0; ost.source && i < ost.source->st->nb_side_data; ++i) {
        const AVPacketSideData& entry = ost.source->st->side_data[i];
        // Copying the source's matrix after autorotation would make players turn the picture a
        // second time. The CPB properties are left out because they describe the buffering of the
        // source's bitstream, not of the new one.
        if (entry.type == AV_PKT_DATA_DISPLAYMATRIX && ost.source->autorotate)
            set_rotation(ost.st, 0); // the pictures have been turned
        else if (entry.type != AV_PKT_DATA_CPB_PROPERTIES)
            copy_side_data(ost.st, entry);
    }
    suggest_timing(ost, encoder.time_base);
}

/// The source's tag, unless the output format knows the codec by another one: then 0, and the muxer chooses.
uint32_t portable_codec_tag(const AVOutputFormat& format, const AVCodecParameters& codec)
{
    unsigned own_tag = 0;
    // The tag is kept if the format has no tag table, if the table gives this tag to the same
    // codec, or if it has no tag for the codec at all. H.264 tagged "H264" in an AVI file fails
    // all three for MP4, which lists avc1, and so yields 0.
    const bool fits = !format.codec_tag || av_codec_get_id(format.codec_tag, codec.codec_tag) == codec.codec_id ||
                      !av_codec_get_tag2(format.codec_tag, codec.codec_id, &own_tag);
    return fits ? codec.codec_tag : 0;
}

/// The source's parameters take a detour through a codec context, where options can change them.
void copy_codec_parameters(OutputStream& ost)
{
    AVCodecParameters& parameters = *ost.st->codecpar;
    // Saved first, because avcodec_parameters_from_context() below overwrites the whole structure.
    // A nonzero tag set beforehand wins over the source's.
    const uint32_t given_tag = parameters.codec_tag;
    if (avcodec_parameters_to_context(ost.enc_ctx.get(), ost.source->st->codecpar) < 0 ||
        av_opt_set_dict(ost.enc_ctx.get(), ost.encoder_opts.address()) < 0)
        raise_error(AVERROR(EINVAL), "Error setting up codec context options.\n");
    if (const int result = avcodec_parameters_from_context(&parameters, ost.enc_ctx.get()); result < 0)
        raise_error(result, "Error getting reference codec parameters.\n");
    parameters.codec_tag = given_tag ? given_tag : portable_codec_tag(*ost.file.ctx->oformat, parameters);
}

void adjust_copied_audio(AVCodecParameters& codec)
{
    if (settings.audio_volume != unchanged_volume)
        fatal("-acodec copy and -vol are incompatible (frames are not decoded)\n");
    // These alignments are habits of the source's container, not properties of the sound.
    const bool nominal = codec.block_align == 1 || codec.block_align == 1152 || codec.block_align == 576;
    // AC-3 loses any alignment, MP3 only these three values: an MP3 stream with 417 keeps it.
    if (codec.codec_id == AV_CODEC_ID_AC3 || (codec.codec_id == AV_CODEC_ID_MP3 && nominal))
        codec.block_align = 0;
}

void adjust_copied_video(OutputStream& ost, const AVStream& source)
{
    AVCodecParameters& codec = *ost.st->codecpar;
    if (ost.frame_aspect_ratio.num) {
        // Turns a display ratio into the shape of one pixel: 16:9 at 720x576 gives 16/9 * 576/720
        // = 64/45. The pictures are not touched, so their bitstream may still state another ratio.
        codec.sample_aspect_ratio = av_mul_q(ost.frame_aspect_ratio, {codec.height, codec.width});
        av_log(nullptr, AV_LOG_WARNING, "Overriding aspect ratio with stream copy may produce invalid files\n");
    } else if (source.sample_aspect_ratio.num) {
        codec.sample_aspect_ratio = source.sample_aspect_ratio;
    }
    ost.st->sample_aspect_ratio = codec.sample_aspect_ratio;
    ost.st->avg_frame_rate = source.avg_frame_rate;
    ost.st->r_frame_rate = source.r_frame_rate;
}

void init_output_stream_streamcopy(OutputStream& ost)
{
    const AVStream& source = *ost.source->st;
    // Comes first, because the adjustments for audio and video below work on the parameters it
    // fills in.
    copy_codec_parameters(ost);
    if (!ost.frame_rate.num)
        ost.frame_rate = ost.source->framerate;
    ost.st->avg_frame_rate = ost.frame_rate;
    // Also sets the codec time base that the next statement reads back, so the two cannot change
    // places.
    check(avformat_transfer_internal_stream_timing_info(ost.file.ctx->oformat, ost.st, &source,
                                                        AVTimebaseSource(settings.copy_tb)));
    suggest_timing(ost, av_stream_get_codec_timebase(ost.st));
    ost.st->disposition = source.disposition;
    for (int i = 0; i < source.nb_side_data; ++i)
        copy_side_data(ost.st, source.side_data[i]);
    // Follows the copying of side data, so that this matrix replaces the one from the source.
    if (ost.rotate_override_value)
        set_rotation(ost.st, -*ost.rotate_override_value);
    if (ost.type() == AVMEDIA_TYPE_AUDIO)
        adjust_copied_audio(*ost.st->codecpar);
    if (ost.type() == AVMEDIA_TYPE_VIDEO)
        adjust_copied_video(ost, source);
    ost.mux_timebase = source.time_base;
}

void init_output_bsfs(OutputStream& ost)
{
    // The filter reads its input parameters and time base in av_bsf_init(), and its output fields
    // are valid only afterwards. They are written back so that the muxer describes what the filter
    // emits, not what goes into it.
    AVBSFContext& filter = *ost.bsf_ctx;
    check(avcodec_parameters_copy(filter.par_in, ost.st->codecpar));
    filter.time_base_in = ost.st->time_base;
    if (const int result = av_bsf_init(&filter); result < 0)
        raise_error(result, "Error initializing bitstream filter: %s\n", filter.filter->name);
    check(avcodec_parameters_copy(ost.st->codecpar, filter.par_out));
    ost.st->time_base = filter.time_base_out;
}

void init_output_stream(OutputStream& ost, AVFrame* frame)
{
    if (ost.encoding_needed) {
        init_output_stream_encode(ost, frame);
        open_encoder(ost);
        describe_encoded_stream(ost);
    } else if (ost.stream_copy) {
        init_output_stream_streamcopy(ost);
    }
    // Comes after the copy path has taken over the source's disposition, so the option has the
    // last word.
    if (ost.disposition)
        check(evaluate_flags("disposition", dispositions, ost.disposition->c_str(), ost.st->disposition));
    if (ost.bsf_ctx)
        init_output_bsfs(ost);
    // Set only once every step above has succeeded, so a stream whose set-up threw is not taken
    // for a finished one.
    ost.initialized = true;
    check_init_output_file(ost.file);
}

} // namespace

void init_output_stream_wrapper(OutputStream& ost, AVFrame* frame)
{
    try {
        if (!ost.initialized)
            init_output_stream(ost, frame);
    } catch (const AvError& error) {
        // The inner error knows its code and text but not always the stream, so the indices are
        // added here. The code is passed on unchanged.
        raise_error(error.code, "Error initializing output stream %d:%d -- %s\n", ost.file.index, ost.index,
                    error.text.c_str());
    }
}

void init_output_stream_or_die(OutputStream& ost, AVFrame* frame)
{
    if (result_of([&] { init_output_stream_wrapper(ost, frame); }) < 0)
        exit_program(exit_failed);
}

} // namespace transcli
