/*
 * Decodes media files with FFmpeg's libraries and measures what comes out, for tests to compare
 * with what they expect. read_media() opens a file, sets up a decoder for its best video and audio
 * streams and offers each packet to both; the frames reach one result through callbacks, and a
 * null packet at the end drains the decoders. time_after_seek() uses the same decoders but stops
 * at the first frame, while stated_length() asks the mediainfo program instead.
 */
#include "tests/support/media_reader.h"

#include <QColor>
#include <QProcess>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <complex>
#include <memory>

namespace support {
namespace {

template <class T, void (*release)(T**)>
struct releaser {
    void operator()(T* object) const { release(&object); }
};
using input_ptr = std::unique_ptr<AVFormatContext, releaser<AVFormatContext, avformat_close_input>>;
using decoder_ptr = std::unique_ptr<AVCodecContext, releaser<AVCodecContext, avcodec_free_context>>;
using frame_ptr = std::unique_ptr<AVFrame, releaser<AVFrame, av_frame_free>>;
using packet_ptr = std::unique_ptr<AVPacket, releaser<AVPacket, av_packet_free>>;

/// The decoder of the best stream of one kind.
struct track {
    // Leaves `stream` null when the file has no such stream or its decoder does not open; the
    // other methods test that.
    track(AVFormatContext* input, AVMediaType type)
    {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(input, type, -1, -1, &codec, 0);
        if (index < 0)
            return;
        decoder.reset(avcodec_alloc_context3(codec));
        avcodec_parameters_to_context(decoder.get(), input->streams[index]->codecpar);
        decoder->pkt_timebase = input->streams[index]->time_base;
        if (avcodec_open2(decoder.get(), codec, nullptr) >= 0)
            stream = input->streams[index];
    }

    QString codec_name() const { return stream ? avcodec_get_name(stream->codecpar->codec_id) : ""; }

    /// Decodes a packet of this stream (null drains); false when it is damaged.
    bool decode(const AVPacket* packet, const std::function<void(frame_ptr, double)>& take) const
    {
        if (!stream || (packet && packet->stream_index != stream->index))
            return true;
        // All waiting frames are taken after each packet, so the decoder has room for the next one
        // and a refusal means bad data. take() becomes the owner of the frame, hence a new one for
        // each round.
        const bool accepted = avcodec_send_packet(decoder.get(), packet) >= 0;
        for (frame_ptr frame(av_frame_alloc()); avcodec_receive_frame(decoder.get(), frame.get()) >= 0;
             frame.reset(av_frame_alloc())) {
            const double seconds = frame->best_effort_timestamp * av_q2d(stream->time_base);
            take(std::move(frame), seconds);
        }
        return accepted;
    }

    AVStream* stream = nullptr;
    decoder_ptr decoder;
};

QImage to_image(const AVFrame& frame)
{
    const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler(
        sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width, frame.height,
                       AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr),
        sws_freeContext);
    // BT.709 frames get their own matrix and all others the default one. The output is full range,
    // and 1 << 16 is 1.0 in fixed point, so contrast and saturation stay unchanged.
    const int* matrix = sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
    sws_setColorspaceDetails(scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                             1 << 16);

    // The scaler writes whole vectors, past the end of a row.
    QImage padded(FFALIGN(frame.width, 32), frame.height + 1, QImage::Format_RGB32);
    uint8_t* planes[4] = {padded.bits()};
    const int strides[4] = {padded.bytesPerLine()};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    // A frame 100 wide was scaled into 128 columns and a spare row; only the picture itself is
    // kept.
    return padded.copy(0, 0, frame.width, frame.height);
}

// Reads the first channel, with integer formats brought to the range -1 to 1: 16384 in 16 bits is
// 0.5. Planar data has a plane for each channel, while packed stereo alternates, so sample 3 is at
// offset 6.
float sample_at(const AVFrame& frame, int index)
{
    const auto format = AVSampleFormat(frame.format);
    const int offset = av_sample_fmt_is_planar(format) ? index : index * frame.ch_layout.nb_channels;
    const uint8_t* data = frame.extended_data[0];
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_U8:
        return (data[offset] - 128) / 128.f;
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const int16_t*>(data)[offset] / 32768.f;
    case AV_SAMPLE_FMT_S32:
        return reinterpret_cast<const int32_t*>(data)[offset] / 2147483648.f;
    case AV_SAMPLE_FMT_DBL:
        return reinterpret_cast<const double*>(data)[offset];
    default:
        return reinterpret_cast<const float*>(data)[offset];
    }
}

// Times count from the first sample, whatever audio_start is, and are held within the sound: at 48
// kHz, 0.5 to 1 gives 24000 to 48000, the end not included.
std::pair<size_t, size_t> sample_range(const media& file, double from, double to)
{
    const auto index = [&](double seconds) {
        return std::min(file.samples.size(), static_cast<size_t>(std::max(0.0, seconds) * file.sample_rate));
    };
    return {index(from), to < 0 ? file.samples.size() : index(to)};
}

} // namespace

double media::audio_seconds() const
{
    return sample_rate > 0 ? double(samples.size()) / sample_rate : 0;
}

double media::rms(double from, double to) const
{
    const auto [first, end] = sample_range(*this, from, to);
    double sum = 0;
    for (size_t i = first; i < end; ++i)
        sum += samples[i] * samples[i];
    return end > first ? std::sqrt(sum / (end - first)) : 0;
}

double media::tone(double frequency, double from, double to) const
{
    // Averaged over short blocks, so that a jump in the tone's phase (a pause, a dropped buffer) cancels nothing.
    const auto [first, end] = sample_range(*this, from, to);
    // Blocks of 50 ms, 2400 samples at 48 kHz, in which 440 Hz makes 22 whole cycles. A range
    // shorter than one block gives 0, and `block > 0` keeps the loop from running for ever when
    // there is no sound.
    const size_t block = sample_rate / 20;
    double sum = 0;
    int blocks = 0;
    for (size_t start = first; block > 0 && start + block <= end; start += block, ++blocks) {
        std::complex<double> bin;
        for (size_t i = 0; i < block; ++i)
            bin += double(samples[start + i]) * std::polar(1.0, 2 * M_PI * frequency * i / sample_rate);
        // A sine of amplitude A sums to about A * block / 2, so this gives A back.
        sum += 2 * std::abs(bin) / block;
    }
    return blocks > 0 ? sum / blocks : 0;
}

media read_media(const QString& path, const frame_visitor& visit)
{
    media result;
    AVFormatContext* opened = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as the end of a protocol name.
    if (avformat_open_input(&opened, qUtf8Printable("file:" + path), nullptr, nullptr) < 0)
        return result;
    const input_ptr input(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return result;

    const track video(opened, AVMEDIA_TYPE_VIDEO);
    const track audio(opened, AVMEDIA_TYPE_AUDIO);
    result.opened = true;
    result.container = opened->iformat->name;
    result.duration = opened->duration > 0 ? double(opened->duration) / AV_TIME_BASE : 0;
    result.video_codec = video.codec_name();
    result.audio_codec = audio.codec_name();

    frame_ptr last_picture;
    const auto take_picture = [&](frame_ptr frame, double seconds) {
        if (result.frame_times.empty())
            result.first_frame = to_image(*frame);
        result.size = {frame->width, frame->height};
        result.frame_times.push_back(seconds);
        if (visit)
            visit(to_image(*frame), seconds);
        // Moved away last, since the lines before read the frame. Only the newest is held, so the
        // last picture is converted once, after the loop.
        last_picture = std::move(frame);
    };
    const auto take_sound = [&](frame_ptr frame, double seconds) {
        if (result.samples.empty())
            result.audio_start = seconds;
        result.sample_rate = frame->sample_rate;
        result.channels = frame->ch_layout.nb_channels;
        for (int i = 0; i < frame->nb_samples; ++i)
            result.samples.push_back(sample_at(*frame, i));
    };
    const auto decode = [&](const AVPacket* packet) {
        result.payload_bytes += packet ? packet->size : 0;
        // Both decoders get every packet, but each returns true for the other's, so a damaged
        // packet counts once.
        result.decode_errors += !video.decode(packet, take_picture) + !audio.decode(packet, take_sound);
    };

    for (const packet_ptr packet(av_packet_alloc()); av_read_frame(opened, packet.get()) >= 0;
         av_packet_unref(packet.get()))
        decode(packet.get());
    // Decoders can hold frames back to reorder them; without this the last pictures would be
    // missing.
    decode(nullptr);
    if (last_picture)
        result.last_frame = to_image(*last_picture);
    return result;
}

double time_after_seek(const QString& path, double seconds)
{
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, qUtf8Printable("file:" + path), nullptr, nullptr) < 0)
        return -1;
    const input_ptr input(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return -1;
    const track video(opened, AVMEDIA_TYPE_VIDEO);
    const track audio(opened, AVMEDIA_TYPE_AUDIO);
    const track& chosen = video.stream ? video : audio;
    // Stream -1 means that the time is in AV_TIME_BASE units, so 2.5 seconds is 2500000.
    if (!chosen.stream || av_seek_frame(opened, -1, int64_t(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD) < 0)
        return -1;
    double landed = -1;
    const auto take = [&](frame_ptr, double time) {
        if (landed < 0)
            landed = time;
    };
    for (const packet_ptr packet(av_packet_alloc()); landed < 0 && av_read_frame(opened, packet.get()) >= 0;
         av_packet_unref(packet.get()))
        chosen.decode(packet.get(), take);
    return landed;
}

double stated_length(const QString& path, const QString& part)
{
    QProcess mediainfo;
    mediainfo.start("mediainfo", {"--Inform=" + part + ";%Duration%\\n", path});
    if (!mediainfo.waitForFinished(30000))
        return 0;
    return mediainfo.readAllStandardOutput().split('\n').value(0).trimmed().toDouble() / 1000;
}

// Each channel is compared by itself and alpha is ignored: with the default tolerance 100 matches
// 124 but not 125.
bool similar(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace support
