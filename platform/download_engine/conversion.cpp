/*
 * Runs vesk_transcode as a child process and examines media files with libavformat. convertMedia()
 * inspects its inputs first, because their codecs decide what is copied and their length turns
 * output times into percentages. recordLive() needs no such look: it copies the streams as they
 * come, through a pipe into a file that the caller has opened. Both build an argument list and end
 * in transcode(), which blocks until the child is done.
 */
#include "platform/download_engine/conversion.h"

#include "platform/base/folders.h"
#include "platform/download_engine/child_options.h"

#include <QDebug>
#include <QIODevice>

#include <algorithm>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

namespace veskmobileutil {
namespace {

constexpr int highestMp3Rate = 320;
// In microseconds, so 30 seconds, and kept as text because it goes straight into the argument
// list.
constexpr char liveSilenceLimitUs[] = "30000000";

struct InputCloser {
    // The library call closes the input, frees the context and clears the pointer it is given,
    // here the local copy.
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};

bool transcode(const QStringList& arguments, const platform::program_options& options)
{
    const auto result = platform::run_program(platform::program_folder() + "/vesk_transcode",
                                              QStringList{"-y", "-v", "error"} + arguments, options);
    // A cancelled run is what the caller asked for, so it is not logged. Of the error text only
    // the end is kept.
    if (!result.succeeded() && result.how != platform::program_result::ending::cancelled)
        qWarning() << "[veskmobileutil] vesk_transcode:" << result.description() << result.errors.right(500);
    return result.succeeded();
}

// Needs at least one entry. With a single input, first and last are the same and both maps name
// input 0; with two, the sound is taken from "1:a:0". An empty codec name leaves that kind of
// stream out.
QStringList mp4Arguments(const QVector<MediaFacts>& inputs)
{
    const QStringList copiedVideo{"h264", "hevc", "av1", "vp9", "mpeg4"};
    const QStringList copiedAudio{"aac", "mp3", "ac3", "eac3", "opus"};

    // Of two inputs the first brings the picture and the last the sound.
    QStringList arguments;
    if (const QString& codec = inputs.first().videoCodec; !codec.isEmpty()) {
        arguments << "-map"
                  << "0:v:0"
                  << "-c:v";
        // Pictures that have to be encoded again get 4:2:0 colour, the layout that common H.264
        // players can decode.
        arguments += copiedVideo.contains(codec) ? QStringList{"copy"}
                                                 : QStringList{"libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p"};
    }
    if (const QString& codec = inputs.last().audioCodec; !codec.isEmpty()) {
        arguments << "-map" << QString("%1:a:0").arg(inputs.size() - 1);
        arguments << "-c:a" << (copiedAudio.contains(codec) ? "copy" : "aac");
    }
    // faststart moves the index to the front of the file, so that playback can begin before all of
    // it is read.
    return arguments + QStringList{"-movflags", "+faststart", "-f", "mp4"};
}

QStringList mp3Arguments(int quality)
{
    // -vn drops the picture, including a cover image, which would otherwise count as a video
    // stream.
    return {"-vn", "-ar", "44100", "-c:a", "libmp3lame", "-b:a", QString("%1k").arg(mp3Rate(quality)), "-f", "mp3"};
}

// Options ahead of an -i apply to that input alone, so each stream needs its own full set and the
// address has to come last.
QStringList liveInput(const QJsonObject& stream)
{
    // The address comes from the site: it may name nothing on this machine.
    QStringList arguments{"-protocol_whitelist", "http,https,httpproxy,rtmp,rtmps,tcp,tls,crypto", "-rw_timeout",
                          liveSilenceLimitUs};
    const QString address = stream["url"].toString();
    QString headers;
    for (const QString name : {"User-Agent", "Referer", "Origin"}) {
        // simplified() turns line breaks into spaces, so a value cannot add a header line of its
        // own.
        if (const QString value = stream["http_headers"][name].toString(); !value.isEmpty())
            headers += name + ": " + value.simplified() + "\r\n";
    }
    // The option belongs to the HTTP protocol, so an rtmp address goes without it.
    if (address.startsWith("http") && !headers.isEmpty())
        arguments << "-headers" << headers;
    return arguments << "-i" << address;
}

} // namespace

MediaFacts inspectMedia(const QString& path)
{
    AVFormatContext* opened = nullptr;
    // The "file:" prefix keeps a path with a colon in it from being read as a protocol. On failure
    // the library frees the context itself, which is why the owner below takes over only after
    // success.
    if (avformat_open_input(&opened, qUtf8Printable("file:" + path), nullptr, nullptr) < 0)
        return {};
    const std::unique_ptr<AVFormatContext, InputCloser> input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return {};

    MediaFacts facts;
    // An unknown duration is a large negative number in libavformat and becomes 0 here.
    facts.seconds = std::max(0.0, static_cast<double>(input->duration) / AV_TIME_BASE);
    const AVDictionaryEntry* brand = av_dict_get(input->metadata, "major_brand", nullptr, 0);
    // MP4 and QuickTime files share one demuxer, so the brand has to tell them apart. A file
    // without a brand does not count as MP4.
    facts.isMp4 = brand && QStringList{"isom", "iso2", "mp41", "mp42", "avc1"}.contains(brand->value);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* stream = input->streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        // A cover image is listed as a video stream; without this test a song with a cover would
        // seem to have a picture.
        const bool isCover = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
        if (type == AVMEDIA_TYPE_VIDEO && !isCover && facts.videoCodec.isEmpty())
            facts.videoCodec = avcodec_get_name(stream->codecpar->codec_id);
        if (type == AVMEDIA_TYPE_AUDIO && facts.audioCodec.isEmpty())
            facts.audioCodec = avcodec_get_name(stream->codecpar->codec_id);
    }
    return facts;
}

int mp3Rate(int quality)
{
    // 128 stays 128, 500 is cut to 320, and 0 or less gives 320.
    return quality > 0 ? std::min(quality, highestMp3Rate) : highestMp3Rate;
}

bool convertMedia(const QStringList& inputs, const MediaChoice& media, const QString& output,
                  const StopCheck& shouldStop, const std::function<void(int)>& onProgress)
{
    // Sends progress as key=value lines to the standard output, which the handler below reads.
    QStringList arguments{"-progress", "pipe:1"};
    QVector<MediaFacts> facts;
    for (const QString& input : inputs) {
        arguments << "-i"
                  << "file:" + input;
        facts += inspectMedia(input);
    }
    arguments += media.audioOnly ? mp3Arguments(media.quality) : mp4Arguments(facts);
    // Without it the transcoder finishes without an error when a stream got nothing, as from a part that was cut
    // where its media data begins, and leaves a file of headers.
    arguments << "-abort_on"
              << "empty_output_stream";

    // Needs at least one input, and takes the first one's length for the whole. A length of 0
    // means it is unknown; the report of 0 percent is then the only one.
    const double lengthUs = facts.first().seconds * AV_TIME_BASE;
    platform::program_options options = childOptions(shouldStop);
    options.on_output = byLine([&](const QByteArray& line) {
        const QByteArray key = "out_time_us=";
        // With a length of 20 seconds, "out_time_us=5000000" gives 25. The clamp is for times that
        // are negative or run past the stated length.
        if (line.startsWith(key) && lengthUs > 0)
            onProgress(static_cast<int>(std::clamp(100 * line.mid(key.size()).toDouble() / lengthUs, 0.0, 100.0)));
    });
    onProgress(0);
    return transcode(arguments << "file:" + output, options);
}

bool recordLive(const QVector<QJsonObject>& streams, const QUrl& proxy, QIODevice& file, const StopCheck& shouldStop,
                const std::function<void()>& onTick)
{
    QStringList arguments;
    for (const QJsonObject& stream : streams)
        arguments += liveInput(stream);
    // Leaves out subtitles and data streams, and flushes after every packet so that the pipe gets
    // the media without delay.
    arguments << "-sn"
              << "-dn"
              << "-c"
              << "copy"
              << "-flush_packets"
              << "1"
              << "-f"
              << "mpegts"
              << "pipe:1";

    // Turns false at the first short write and stays so: later output is dropped rather than
    // written after a gap, and the next stop check ends the child.
    bool written = true;
    // The stop check is asked several times a second, also while no output comes: a caller that reported only as
    // output arrives would hold back the size of the last of it for as long as the broadcast is silent.
    platform::program_options options = childOptions([&] {
        onTick();
        return !written || shouldStop();
    });
    // The environment keeps the proxy, which may hold a password, off the command line.
    options.environment.insert("http_proxy", proxy.toEncoded());
    options.on_output = [&](const QByteArray& bytes) { written = written && file.write(bytes) == bytes.size(); };
    // A failed last write counts as a failure even if the child ended well.
    return transcode(arguments, options) && written;
}

} // namespace veskmobileutil
