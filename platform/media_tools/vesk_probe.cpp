// vesk_probe: prints libavformat's view of one media file as JSON.
//   vesk_probe [-v LEVEL] [-print_format json] [-show_format] [-show_streams] [-check_decoding] [-i] FILE
// -check_decoding adds to each stream whether a frame of it decodes ("decodes": 1 or 0).
// -measure FROM TO adds to each stream how many seconds of it its packets hold between two times, in seconds from the
// file's start ("held"); a negative TO is the file's end.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Request {
    std::string file;
    int log_level = AV_LOG_ERROR;
    bool show_format = false;
    bool show_streams = false;
    bool check_decoding = false;
    bool measure = false;
    double measure_from = 0;
    double measure_to = -1;
};

std::optional<double> number(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Request> parse_arguments(int argc, char** argv)
{
    static const std::map<std::string, int> log_levels = {
        {"quiet", AV_LOG_QUIET}, {"fatal", AV_LOG_FATAL},     {"error", AV_LOG_ERROR}, {"warning", AV_LOG_WARNING},
        {"info", AV_LOG_INFO},   {"verbose", AV_LOG_VERBOSE}, {"debug", AV_LOG_DEBUG}};
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool has_value = i + 1 < argc;
        if (word == "-show_format")
            request.show_format = true;
        else if (word == "-show_streams")
            request.show_streams = true;
        else if (word == "-check_decoding")
            request.check_decoding = true;
        else if (word == "-measure" && i + 2 < argc && number(argv[i + 1]) && number(argv[i + 2])) {
            request.measure = true;
            request.measure_from = *number(argv[++i]);
            request.measure_to = *number(argv[++i]);
        } else if (word == "-v" && has_value && log_levels.count(argv[i + 1]))
            request.log_level = log_levels.at(argv[++i]);
        else if (word == "-print_format" && has_value && argv[i + 1] == std::string("json"))
            ++i;
        else if (word == "-i" && has_value)
            request.file = argv[++i];
        else if (word[0] != '-')
            request.file = word;
        else
            return std::nullopt;
    }
    return request.file.empty() ? std::nullopt : std::optional(request);
}

// Unknown values are left out of the report; 64-bit and fractional numbers are texts.
void put_name(QJsonObject& object, const char* key, const char* name)
{
    if (name)
        object[key] = QString::fromUtf8(name);
}

void put_count(QJsonObject& object, const char* key, qint64 count)
{
    if (count > 0)
        object[key] = QString::number(count);
}

void put_seconds(QJsonObject& object, const char* key, int64_t time, AVRational time_base)
{
    if (time != AV_NOPTS_VALUE)
        object[key] = QString::number(double(time) * av_q2d(time_base), 'f', 6);
}

void put_ratio(QJsonObject& object, const char* key, AVRational ratio)
{
    object[key] = QStringLiteral("%1/%2").arg(ratio.num).arg(ratio.den);
}

void put_tags(QJsonObject& object, const AVDictionary* metadata)
{
    QJsonObject tags;
    for (const AVDictionaryEntry* tag = nullptr; (tag = av_dict_get(metadata, "", tag, AV_DICT_IGNORE_SUFFIX));)
        put_name(tags, tag->key, tag->value);
    if (!tags.isEmpty())
        object["tags"] = tags;
}

/// The end of each stream's last packet in its own time base; AV_NOPTS_VALUE where no packet has a time.
using stream_ends = std::vector<int64_t>;

/// How much of the end of a file is read first for the time of its last packets.
constexpr int64_t tail_bytes = 256 * 1024;

bool has_length(int64_t duration)
{
    return duration != AV_NOPTS_VALUE && duration > 0;
}

/// Whether no stream tells its length: a file cut short before its header could be finished, as by a crash during
/// a recording. The container's length is then at most what it makes of the streams' starts.
bool lacks_length(const AVFormatContext& media)
{
    for (unsigned i = 0; i < media.nb_streams; ++i) {
        if (has_length(media.streams[i]->duration))
            return false;
    }
    return true;
}

/// Reads packets to the end of the file and moves each stream's end to that of its last packet with a time.
/// Answers whether there was one.
bool read_to_end(AVFormatContext& media, AVPacket& packet, stream_ends& ends)
{
    bool found = false;
    while (av_read_frame(&media, &packet) >= 0) {
        const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
        if (time != AV_NOPTS_VALUE && unsigned(packet.stream_index) < ends.size()) {
            int64_t& end = ends[packet.stream_index];
            end = std::max(end == AV_NOPTS_VALUE ? time : end, time + std::max<int64_t>(packet.duration, 0));
            found = true;
        }
        av_packet_unref(&packet);
    }
    return found;
}

/// Formats whose packets have no time of their own: the reader counts them from the start, so a seek would start
/// the count again.
bool times_by_counting(const AVFormatContext& media)
{
    return std::string(media.iformat->name) == "avi";
}

/// The end of each stream's last packet. Found after a seek to near the end of the file, and further back until a
/// packet has a time; read through where the times are counted.
stream_ends last_packet_ends(AVFormatContext& media)
{
    stream_ends ends(media.nb_streams, AV_NOPTS_VALUE);
    const int64_t size = media.pb ? avio_size(media.pb) : -1;
    const auto free_packet = [](AVPacket* packet) { av_packet_free(&packet); };
    const std::unique_ptr<AVPacket, decltype(free_packet)> packet(av_packet_alloc(), free_packet);
    if (size <= 0 || !packet)
        return ends;
    if (times_by_counting(media)) {
        read_to_end(media, *packet, ends);
        return ends;
    }

    for (int64_t back = tail_bytes;; back *= 4) {
        const int64_t from = std::max<int64_t>(0, size - back);
        if (from == 0) {
            // A byte seek to the start lands on the header, where a Matroska reader finds no packet.
            const int64_t start = media.start_time == AV_NOPTS_VALUE ? 0 : media.start_time;
            if (av_seek_frame(&media, -1, start, AVSEEK_FLAG_BACKWARD) >= 0)
                read_to_end(media, *packet, ends);
            return ends;
        }
        if (av_seek_frame(&media, -1, from, AVSEEK_FLAG_BYTE | AVSEEK_FLAG_ANY) < 0 ||
            read_to_end(media, *packet, ends))
            return ends;
    }
}

/// Whether the lengths were only worked out from the file's size and bit rate, as for a raw AAC or MP3 stream: what
/// plays may be much shorter or longer.
bool length_is_guessed(const AVFormatContext& media)
{
    return media.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
}

/// The ends of the packets of a file whose lengths are guessed. Its packets have no times of their own, so they are
/// counted from the start, which is where reading goes on after the streams were found.
stream_ends counted_packet_ends(AVFormatContext& media)
{
    stream_ends ends(media.nb_streams, AV_NOPTS_VALUE);
    const auto free_packet = [](AVPacket* packet) { av_packet_free(&packet); };
    const std::unique_ptr<AVPacket, decltype(free_packet)> packet(av_packet_alloc(), free_packet);
    if (packet)
        read_to_end(media, *packet, ends);
    return ends;
}

/// The lengths that the packets tell take the place of guessed ones.
void forget_guessed_lengths(AVFormatContext& media, const stream_ends& ends)
{
    bool any = false;
    for (unsigned i = 0; i < media.nb_streams; ++i) {
        if (ends[i] != AV_NOPTS_VALUE) {
            media.streams[i]->duration = AV_NOPTS_VALUE;
            any = true;
        }
    }
    if (any)
        media.duration = AV_NOPTS_VALUE;
}

struct codec_deleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
using decoder_ptr = std::unique_ptr<AVCodecContext, codec_deleter>;

/// A decoder for a stream of sound or picture, none for other streams, a cover picture or an unknown codec.
decoder_ptr open_decoder(const AVStream& stream)
{
    const AVMediaType type = stream.codecpar->codec_type;
    if ((type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_VIDEO) || stream.disposition & AV_DISPOSITION_ATTACHED_PIC)
        return nullptr;
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    decoder_ptr decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
        return nullptr;
    decoder->thread_count = 1; // a frame is wanted at once, not after a thread's worth of packets
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

/// Whether a frame came out; a null packet drains the decoder.
bool decodes(AVCodecContext& decoder, const AVPacket* packet, AVFrame& frame)
{
    if (avcodec_send_packet(&decoder, packet) < 0 && packet)
        return false;
    const bool decoded = avcodec_receive_frame(&decoder, &frame) >= 0;
    av_frame_unref(&frame);
    return decoded;
}

/// For each stream, whether a frame of it decodes. Reads from the start until each stream of sound or picture has
/// given one, or to the end of the file: one whose recording was cut off at once declares streams and holds none.
std::vector<bool> decodable_streams(const char* file)
{
    AVFormatContext* media = nullptr;
    const auto close = [](AVFormatContext** context) { avformat_close_input(context); };
    const std::unique_ptr<AVFormatContext*, decltype(close)> owner(&media, close);
    if (avformat_open_input(&media, file, nullptr, nullptr) < 0 || avformat_find_stream_info(media, nullptr) < 0)
        return {};

    std::vector<bool> decoded(media->nb_streams, false);
    std::vector<decoder_ptr> decoders;
    size_t waiting = 0;
    for (unsigned i = 0; i < media->nb_streams; ++i) {
        decoders.push_back(open_decoder(*media->streams[i]));
        waiting += decoders.back() ? 1 : 0;
    }
    const auto free_packet = [](AVPacket* packet) { av_packet_free(&packet); };
    const std::unique_ptr<AVPacket, decltype(free_packet)> packet(av_packet_alloc(), free_packet);
    const auto free_frame = [](AVFrame* frame) { av_frame_free(&frame); };
    const std::unique_ptr<AVFrame, decltype(free_frame)> frame(av_frame_alloc(), free_frame);
    if (!packet || !frame)
        return decoded;

    while (waiting > 0 && av_read_frame(media, packet.get()) >= 0) {
        const auto index = unsigned(packet->stream_index);
        if (index < decoders.size() && decoders[index] && !decoded[index] &&
            decodes(*decoders[index], packet.get(), *frame)) {
            decoded[index] = true;
            --waiting;
        }
        av_packet_unref(packet.get());
    }
    for (unsigned i = 0; i < decoders.size(); ++i) {
        if (decoders[i] && !decoded[i])
            decoded[i] = decodes(*decoders[i], nullptr, *frame);
    }
    return decoded;
}

/// Packets of another stream that a file may hold before those of one stream at the same time.
constexpr double interleave_seconds = 10;

/// For each stream of sound or picture, how many seconds its packets hold between `from` and `to`, in seconds from
/// the file's start (a negative `to` is its end): from where the first packet that reaches into the stretch begins to
/// where the last ends, cut to the stretch. Reads the packets from shortly before the stretch to shortly after it; the
/// times are the packets' own, so a header that tells another length changes nothing.
std::vector<double> held_between(const char* file, double from, double to)
{
    AVFormatContext* media = nullptr;
    const auto close = [](AVFormatContext** context) { avformat_close_input(context); };
    const std::unique_ptr<AVFormatContext*, decltype(close)> owner(&media, close);
    if (avformat_open_input(&media, file, nullptr, nullptr) < 0 || avformat_find_stream_info(media, nullptr) < 0)
        return {};
    const auto free_packet = [](AVPacket* packet) { av_packet_free(&packet); };
    const std::unique_ptr<AVPacket, decltype(free_packet)> packet(av_packet_alloc(), free_packet);
    if (!packet)
        return {};

    const double start = media->start_time == AV_NOPTS_VALUE ? 0 : double(media->start_time) / AV_TIME_BASE;
    // A seek that fails leaves the reading at the start, which only takes longer.
    if (from > 0)
        av_seek_frame(media, -1, int64_t((start + from) * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);

    const double end = to < 0 ? INFINITY : to;
    const auto measured = [&](unsigned index) {
        const AVStream& stream = *media->streams[index];
        const AVMediaType type = stream.codecpar->codec_type;
        return (type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_VIDEO) &&
               !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC);
    };
    std::vector<double> first(media->nb_streams, INFINITY);
    std::vector<double> last(media->nb_streams, -INFINITY);
    while (av_read_frame(media, packet.get()) >= 0) {
        const auto index = unsigned(packet->stream_index);
        const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (index < media->nb_streams && measured(index) && time != AV_NOPTS_VALUE) {
            const AVRational base = media->streams[index]->time_base;
            const double begins = double(time) * av_q2d(base) - start;
            const double ends = begins + double(std::max<int64_t>(packet->duration, 0)) * av_q2d(base);
            if (ends > from && begins < end) {
                first[index] = std::min(first[index], begins);
                last[index] = std::max(last[index], ends);
            }
            const int64_t order = packet->dts != AV_NOPTS_VALUE ? packet->dts : time;
            if (double(order) * av_q2d(base) - start > end + interleave_seconds) {
                av_packet_unref(packet.get());
                break;
            }
        }
        av_packet_unref(packet.get());
    }

    std::vector<double> held(media->nb_streams, 0);
    for (unsigned i = 0; i < media->nb_streams; ++i) {
        if (first[i] < last[i])
            held[i] = std::max(0.0, std::min(last[i], end) - std::max(first[i], from));
    }
    return held;
}

/// A stream's length is its own, or else the end of its last packet.
int64_t stream_duration(const AVStream& stream, int64_t end)
{
    if (has_length(stream.duration) || end == AV_NOPTS_VALUE)
        return stream.duration;
    return end - (stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time);
}

QJsonObject describe_stream(const AVStream& stream, int64_t end)
{
    const AVCodecParameters& codec = *stream.codecpar;
    QJsonObject object{{"index", stream.index}};
    if (const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id))
        put_name(object, "codec_name", descriptor->name);
    put_name(object, "codec_type", av_get_media_type_string(codec.codec_type));
    int64_t bit_rate = codec.bit_rate;
    if (codec.codec_type == AVMEDIA_TYPE_VIDEO) {
        object["width"] = codec.width;
        object["height"] = codec.height;
        put_name(object, "pix_fmt", av_get_pix_fmt_name(AVPixelFormat(codec.format)));
        put_ratio(object, "r_frame_rate", stream.r_frame_rate);
        put_ratio(object, "avg_frame_rate", stream.avg_frame_rate);
    } else if (codec.codec_type == AVMEDIA_TYPE_AUDIO) {
        object["channels"] = codec.ch_layout.nb_channels;
        put_count(object, "sample_rate", codec.sample_rate);
        if (const int bits = av_get_bits_per_sample(codec.codec_id))
            bit_rate = int64_t(codec.sample_rate) * codec.ch_layout.nb_channels * bits;
    }
    put_count(object, "bit_rate", bit_rate);
    put_count(object, "nb_frames", stream.nb_frames);
    put_seconds(object, "start_time", stream.start_time, stream.time_base);
    put_seconds(object, "duration", stream_duration(stream, end), stream.time_base);
    object["disposition"] = QJsonObject{{"default", stream.disposition & AV_DISPOSITION_DEFAULT ? 1 : 0},
                                        {"attached_pic", stream.disposition & AV_DISPOSITION_ATTACHED_PIC ? 1 : 0}};
    put_tags(object, stream.metadata);
    return object;
}

/// The container's length, or the longest stream's where that is longer: a header that was never finished may
/// tell only where the streams start.
int64_t format_duration(const AVFormatContext& media, const stream_ends& ends)
{
    int64_t duration = media.duration;
    for (unsigned i = 0; i < media.nb_streams; ++i) {
        const AVStream& stream = *media.streams[i];
        const int64_t length = stream_duration(stream, ends[i]);
        if (has_length(length))
            duration = std::max(duration, av_rescale_q(length, stream.time_base, av_get_time_base_q()));
    }
    return duration;
}

QJsonObject describe_format(const AVFormatContext& media, const stream_ends& ends)
{
    QJsonObject object{{"nb_streams", int(media.nb_streams)}};
    put_name(object, "filename", media.url);
    put_name(object, "format_name", media.iformat->name);
    put_seconds(object, "start_time", media.start_time, av_get_time_base_q());
    put_seconds(object, "duration", format_duration(media, ends), av_get_time_base_q());
    put_count(object, "size", media.pb ? avio_size(media.pb) : 0);
    put_count(object, "bit_rate", media.bit_rate);
    put_tags(object, media.metadata);
    return object;
}

QJsonObject describe(const AVFormatContext& media, const Request& request, const stream_ends& ends)
{
    QJsonObject report;
    if (request.show_streams) {
        const std::vector<bool> decoded =
            request.check_decoding ? decodable_streams(request.file.c_str()) : std::vector<bool>();
        const std::vector<double> held =
            request.measure ? held_between(request.file.c_str(), request.measure_from, request.measure_to)
                            : std::vector<double>();
        QJsonArray streams;
        for (unsigned i = 0; i < media.nb_streams; ++i) {
            QJsonObject stream = describe_stream(*media.streams[i], ends[i]);
            if (request.check_decoding)
                stream["decodes"] = i < decoded.size() && decoded[i] ? 1 : 0;
            if (request.measure)
                stream["held"] = QString::number(i < held.size() ? held[i] : 0, 'f', 6);
            streams.append(stream);
        }
        report["streams"] = streams;
    }
    if (request.show_format)
        report["format"] = describe_format(media, ends);
    return report;
}

bool print(const QJsonObject& report)
{
    return std::fputs(QJsonDocument(report).toJson().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Request> request = parse_arguments(argc, argv);
    if (!request) {
        std::fputs("usage: vesk_probe [-v LEVEL] [-print_format json] [-show_format] [-show_streams] [-check_decoding] "
                   "[-measure FROM TO] -i FILE\n",
                   stderr);
        return 1;
    }
    av_log_set_level(request->log_level);

    AVFormatContext* media = nullptr;
    const auto close = [](AVFormatContext** context) { avformat_close_input(context); };
    const std::unique_ptr<AVFormatContext*, decltype(close)> owner(&media, close);
    int result = avformat_open_input(&media, request->file.c_str(), nullptr, nullptr);
    if (result >= 0)
        result = avformat_find_stream_info(media, nullptr);
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", request->file.c_str(),
               av_make_error_string(reason, sizeof reason, result));
        print({});
        return 1;
    }
    stream_ends ends(media->nb_streams, AV_NOPTS_VALUE);
    if (length_is_guessed(*media)) {
        ends = counted_packet_ends(*media);
        forget_guessed_lengths(*media, ends);
    } else if (lacks_length(*media)) {
        ends = last_packet_ends(*media);
    }
    return print(describe(*media, *request, ends)) ? 0 : 1;
}
