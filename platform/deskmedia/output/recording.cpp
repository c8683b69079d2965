/*
 * Opens the encoders and the muxer from the output's settings, then moves frames from the intake
 * through the encoders into the file. open() has to succeed before run(), because it creates the
 * intake that run() takes from. Errors travel as FFmpeg's negative codes and become a Failure with
 * a text only in open() and run(). Each picture and each video packet outside the final drain is
 * counted, and from these counts comes an estimate of the bytes that the encoder still holds back.
 */
#include "platform/deskmedia/output/recording.h"

#include "platform/deskmedia/deskmedia.h"

#include <algorithm>
#include <array>

namespace deskmedia {
namespace {

// A number that was never set reads as 0, which callers take as not chosen: the scale sizes then
// fall back to libobs's output size, and a codec id to the format's usual codec.
int int_setting(obs_data_t* settings, const char* name)
{
    return int(obs_data_get_int(settings, name));
}

std::string text_setting(obs_data_t* settings, const char* name)
{
    const char* text = obs_data_get_string(settings, name);
    return text ? text : "";
}

/// By name, else by MIME type, else by the suffix of the path.
const AVOutputFormat* find_format(obs_data_t* settings, const std::string& path)
{
    if (const AVOutputFormat* named = av_guess_format(text_setting(settings, key::format_name).c_str(), {}, {}))
        return named;
    return av_guess_format(nullptr, path.c_str(), text_setting(settings, key::format_mime_type).c_str());
}

const AVCodec* find_encoder(obs_data_t* settings, const char* name_key, const char* id_key, AVCodecID usual)
{
    if (const AVCodec* named = avcodec_find_encoder_by_name(text_setting(settings, name_key).c_str()))
        return named;
    const auto id = AVCodecID(int_setting(settings, id_key));
    return avcodec_find_encoder(id == AV_CODEC_ID_NONE ? usual : id);
}

// Any codec but VP9 ends in H.264, so a failed HEVC hardware encoder is followed by libx264.
const AVCodec* software_encoder_for(AVCodecID id)
{
    return avcodec_find_encoder_by_name(id == AV_CODEC_ID_VP9 ? "libvpx-vp9" : "libx264");
}

Recording::Failure failure(const std::string& what, int error)
{
    return {error, what + ": " + error_text(error)};
}

} // namespace

// The encoders open before the muxer, which is given their contexts. Without video, m_video is not
// set up here, and the later steps test for that.
std::optional<Recording::Failure> Recording::open(obs_data_t* settings, size_t mix)
{
    m_path = text_setting(settings, key::url);
    const AVOutputFormat* format = find_format(settings, m_path);
    if (!format || (format->flags & AVFMT_NOFILE))
        return failure("Cannot write " + m_path, AVERROR_MUXER_NOT_FOUND);

    Intake::Format wanted;
    wanted.mix = mix;
    std::vector<const AVCodecContext*> encoders;
    // A format without a usual video codec gives a recording of sound alone, even if the settings
    // name a video encoder.
    if (!int_setting(settings, key::only_record_audio) && format->video_codec != AV_CODEC_ID_NONE) {
        if (const int error = open_video(settings, *format); error < 0)
            return failure("Cannot open the video encoder", error);
        encoders.push_back(m_video->context());
        // Read back from the opened encoder, since open_video() may have rounded the size or taken
        // libobs's own.
        wanted.width = m_video->context()->width;
        wanted.height = m_video->context()->height;
    }
    if (const int error = open_audio(settings, *format); error < 0)
        return failure("Cannot open the audio encoder", error);
    encoders.push_back(m_audio.context());

    if (const int error = m_muxer.open(m_path, format, encoders, text_setting(settings, key::muxer_settings));
        error < 0)
        return failure("Cannot write " + m_path, error);
    m_bytes_written = uint64_t(m_muxer.size()); // the header, before anything is encoded
    // Comes last, so a failed open leaves no new intake behind. The feed was chosen in
    // open_video().
    m_intake.emplace(wanted, m_pictures.get());
    return {};
}

int Recording::open_video(obs_data_t* settings, const AVOutputFormat& format)
{
    obs_video_info video = {};
    if (!obs_get_video_info(&video) || !obs_get_video())
        return AVERROR(ENODEV);
    const int width = int_setting(settings, key::scale_width);
    const int height = int_setting(settings, key::scale_height);

    VideoEncoder::Settings wanted;
    wanted.codec = find_encoder(settings, key::video_encoder, key::video_encoder_id, format.video_codec);
    // Clearing the lowest bit makes the size even, 1367 becoming 1366, because I420 keeps one
    // colour sample for every two pixels each way.
    wanted.width = (width > 0 ? width : int(video.output_width)) & ~1;
    wanted.height = (height > 0 ? height : int(video.output_height)) & ~1;
    wanted.frame_rate = {int(video.fps_num), int(video.fps_den)};
    wanted.gop_size = int_setting(settings, key::gop_size);
    wanted.bitrate_kbps = int_setting(settings, key::video_bitrate);
    wanted.global_header = format.flags & AVFMT_GLOBALHEADER;
    wanted.options = text_setting(settings, key::video_settings);
    // Chosen before the encoder opens, since the feed decides the colour coding: BT.709 from the
    // canvas, BT.601 from the screen's own pixels.
    m_pictures = PictureFeed::choose(wanted.width, wanted.height);
    wanted.matrix = m_pictures->coding().matrix;
    wanted.range = m_pictures->coding().range;

    const int error = m_video.emplace().open(wanted);
    // Only a codec that was found and may run on hardware gets a second try; a missing codec or a
    // failing software one returns its error at once.
    if (error >= 0 || !wanted.codec || !(wanted.codec->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_HYBRID)))
        return error;
    blog(LOG_WARNING, "[deskmedia] %s does not open (%s); encoding in software", wanted.codec->name,
         error_text(error).c_str());
    wanted.codec = software_encoder_for(wanted.codec->id);
    return m_video.emplace().open(wanted);
}

int Recording::open_audio(obs_data_t* settings, const AVOutputFormat& format)
{
    if (!obs_get_audio())
        return AVERROR(ENODEV);
    AudioEncoder::Settings wanted;
    wanted.codec = find_encoder(settings, key::audio_encoder, key::audio_encoder_id, format.audio_codec);
    wanted.input_rate = int(audio_output_get_sample_rate(obs_get_audio()));
    wanted.output_rate = int_setting(settings, key::audio_out_sample_rate);
    wanted.bitrate_kbps = int_setting(settings, key::audio_bitrate);
    wanted.global_header = format.flags & AVFMT_GLOBALHEADER;
    wanted.options = text_setting(settings, key::audio_settings);
    return m_audio.open(wanted);
}

std::optional<Recording::Failure> Recording::run()
{
    int error = 0;
    // An empty frame from the intake ends the loop. Some frames carry no media and only ask for
    // what is held back to be written out.
    while (const FramePtr frame = m_intake->take()) {
        error = Intake::is_write_out(*frame) ? write_out() : encode(*frame);
        error = first_error(error, m_muxer.out_of_room());
        m_bytes_written = bytes_to_come();
        if (error < 0)
            m_intake->abandon();
    }
    // Draining comes before finish(), so that delayed packets still get into the file. Both calls
    // run even after an error, as arguments are evaluated regardless.
    error = first_error(error, drain());
    error = first_error(error, m_muxer.finish());
    m_bytes_written = uint64_t(m_muxer.size());
    return error < 0 ? std::optional(failure("Cannot write " + m_path, error)) : std::nullopt;
}

int Recording::encode(const AVFrame& frame)
{
    if (Intake::is_picture(frame)) {
        ++m_pictures_encoded;
        // Set before encoding and counting this picture too: with 30 pictures in, 27 packets out
        // and a mean of 5000 bytes, 15000 bytes are still to come.
        m_muxer.set_bytes_to_come(std::max<int64_t>(m_pictures_encoded - m_picture_packets, 0) * bytes_per_picture());
        const int error = m_video->encode(&frame, video_sink());
        // Counts pictures that the encoder took without error, though their packets may come out
        // later.
        m_pictures_written += error >= 0;
        return error;
    }
    return encode_sound(frame);
}

int Recording::encode_sound(const AVFrame& block)
{
    const PacketSink sink = m_muxer.sink_for(m_audio.context());

    // Silence takes the place of dropped sound, so that the rest stays with its picture.
    static constexpr std::array<float, 256> silence = {};
    const float* const silent_planes[] = {silence.data(), silence.data()};
    // With a block at 1000 and nothing encoded, three rounds add 768 samples. The 232 left are
    // under one round and stay unfilled, but count towards the next gap.
    for (; block.pts - m_samples_encoded >= int64_t(silence.size()); m_samples_encoded += silence.size()) {
        if (const int error = m_audio.encode(silent_planes, int(silence.size()), sink); error < 0)
            return error;
    }
    m_samples_encoded += block.nb_samples;
    return m_audio.encode(reinterpret_cast<const float* const*>(block.data), block.nb_samples, sink);
}

PacketSink Recording::video_sink()
{
    // Made anew for each call, because restart() may change the context that the muxer knows the
    // stream by. Packets are counted before the write, whether or not it succeeds.
    return [this, sink = m_muxer.sink_for(m_video->context())](AVPacket* packet) {
        ++m_picture_packets;
        m_picture_bytes += packet->size;
        return sink(packet);
    };
}

uint64_t Recording::bytes_to_come()
{
    // Pictures inside the encoder plus those still queued: 10 encoded, 7 packets out and 2 queued
    // make 5, each taken at the mean packet size.
    const int64_t waiting = m_pictures_encoded - m_picture_packets + int64_t(m_intake->queued_pictures());
    return uint64_t(m_muxer.size_with_waiting() + std::max<int64_t>(waiting, 0) * bytes_per_picture());
}

int64_t Recording::bytes_per_picture() const
{
    // Zero until the first packet, which also avoids dividing by zero.
    return m_picture_packets > 0 ? m_picture_bytes / m_picture_packets : 0;
}

/// Gets what the video encoder holds back into the file, and what the muxer holds back, so that a recording that is
/// killed during its pause keeps all up to the pause. The sound encoder holds back a few milliseconds, and a new one
/// would begin with its delay, before the time of what it follows.
int Recording::write_out()
{
    if (m_video) {
        const AVCodecContext* encoder = m_video->context();
        const int error = m_video->restart(video_sink());
        // Done before the error is looked at, so that the muxer follows the encoder's present
        // context even when the restart failed, as drain() asks for a sink by that context.
        m_muxer.replace_encoder(encoder, m_video->context());
        if (error < 0)
            return error;
    }
    return m_muxer.flush();
}

/// Goes on past a failed write: the last thing that the FLAC encoder gives is the duration for the header.
int Recording::drain()
{
    int write_error = 0;
    const auto sink_for = [&](const AVCodecContext* encoder) {
        return [&write_error, sink = m_muxer.sink_for(encoder)](AVPacket* packet) {
            write_error = first_error(write_error, sink(packet));
            // Reporting success keeps the encoder draining; the write's own error is kept aside
            // and passed on first at the end.
            return 0;
        };
    };
    const int video_error = m_video ? m_video->drain(sink_for(m_video->context())) : 0;
    const int audio_error = m_audio.drain(sink_for(m_audio.context()));
    return first_error(write_error, first_error(video_error, audio_error));
}

} // namespace deskmedia
