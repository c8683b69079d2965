// vesk_probe: prints libavformat's view of one media file as JSON.
//   vesk_probe [-v LEVEL] [-print_format json] [-show_format] [-show_streams] [-i] FILE

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Request {
    std::string file;
    int log_level = AV_LOG_ERROR;
    bool show_format = false;
    bool show_streams = false;
};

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
        else if (word == "-v" && has_value && log_levels.count(argv[i + 1]))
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

QJsonObject describe_stream(const AVStream& stream)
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
    put_seconds(object, "duration", stream.duration, stream.time_base);
    object["disposition"] = QJsonObject{{"default", stream.disposition & AV_DISPOSITION_DEFAULT ? 1 : 0},
                                        {"attached_pic", stream.disposition & AV_DISPOSITION_ATTACHED_PIC ? 1 : 0}};
    put_tags(object, stream.metadata);
    return object;
}

QJsonObject describe_format(const AVFormatContext& media)
{
    QJsonObject object{{"nb_streams", int(media.nb_streams)}};
    put_name(object, "filename", media.url);
    put_name(object, "format_name", media.iformat->name);
    put_seconds(object, "start_time", media.start_time, av_get_time_base_q());
    put_seconds(object, "duration", media.duration, av_get_time_base_q());
    put_count(object, "size", media.pb ? avio_size(media.pb) : 0);
    put_count(object, "bit_rate", media.bit_rate);
    put_tags(object, media.metadata);
    return object;
}

QJsonObject describe(const AVFormatContext& media, const Request& request)
{
    QJsonObject report;
    if (request.show_streams) {
        QJsonArray streams;
        for (unsigned i = 0; i < media.nb_streams; ++i)
            streams.append(describe_stream(*media.streams[i]));
        report["streams"] = streams;
    }
    if (request.show_format)
        report["format"] = describe_format(media);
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
        std::fputs("usage: vesk_probe [-v LEVEL] [-print_format json] [-show_format] [-show_streams] -i FILE\n",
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
    return print(describe(*media, *request)) ? 0 : 1;
}
