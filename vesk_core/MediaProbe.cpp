#include "vesk_core/MediaProbe.h"

#include "vesk_core/media_programs.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace {

/// Of several streams of a kind the last one counts, but a cover picture never replaces real video. The longest
/// stream gives the length, since that is what plays: a file cut short (a full disk) keeps the length that its header
/// was given for all that the writer had. The container's length counts only where no stream tells one.
MediaProbe::MediaInfo info_from_report(const QJsonObject& report)
{
    MediaProbe::MediaInfo info;
    const QJsonValue format = report["format"];
    info.duration = format["duration"].toString().toDouble();
    double longest_stream = 0;
    info.startTime = format["start_time"].toString().toDouble();
    info.size = format["size"].toString().toLongLong();

    bool has_real_video = false;
    const QJsonArray streams = report["streams"].toArray();
    for (const QJsonValue& stream : streams) {
        const QString kind = stream["codec_type"].toString();
        const bool is_cover = stream["disposition"]["attached_pic"].toInt() != 0;
        if (!is_cover)
            longest_stream = std::max(longest_stream, stream["duration"].toString().toDouble());
        const bool decodes = stream["decodes"].toInt() != 0;
        const double held = stream["held"].toString().toDouble();
        if (kind == "video" && !is_cover) {
            info.video.decodes |= decodes;
            info.video.held = std::max(info.video.held, held);
        } else if (kind == "audio") {
            info.audio.decodes |= decodes;
            info.audio.held = std::max(info.audio.held, held);
        }
        if (kind == "video" && !(is_cover && has_real_video)) {
            has_real_video = !is_cover;
            info.video.present = true;
            info.video.width = stream["width"].toInt();
            info.video.height = stream["height"].toInt();
        } else if (kind == "audio") {
            info.audio.present = true;
            info.audio.codec = stream["codec_name"].toString();
            info.audio.bitRate = stream["bit_rate"].toString().toInt();
            info.audio.channels = stream["channels"].toInt();
            info.audio.sampleRate = stream["sample_rate"].toString().toInt();
        }
    }
    if (longest_stream > 0)
        info.duration = longest_stream;
    return info;
}

} // namespace

namespace {

QStringList probe_options(MediaProbe::Decoding decoding, std::optional<MediaProbe::Stretch> measured = {})
{
    QStringList options{"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams"};
    if (decoding == MediaProbe::Decoding::check)
        options << "-check_decoding";
    if (measured)
        options << "-measure" << QString::number(measured->from, 'f', 6) << QString::number(measured->to, 'f', 6);
    return options << "-i";
}

} // namespace

MediaProbe::MediaProbe(QObject* parent) : MediaProbe(Decoding::skip, parent) {}

MediaProbe::MediaProbe(Decoding decoding, QObject* parent)
    : MediaInspector(probe_program(), probe_options(decoding), parent)
{
}

MediaProbe::MediaProbe(Decoding decoding, Stretch measured, QObject* parent)
    : MediaInspector(probe_program(), probe_options(decoding, measured), parent)
{
}

MediaProbe::~MediaProbe()
{
    stop();
}

bool MediaProbe::available()
{
    return MediaProbe().start(QString());
}

bool MediaProbe::read_result(int exit_code, QProcess& process)
{
    const QByteArray output = process.readAllStandardOutput();
    const QJsonDocument report = QJsonDocument::fromJson(output);
    // The probe reports an empty object for a file that it cannot open.
    m_unreadable = exit_code != 0 && report.isObject() && report.object().isEmpty();
    if (exit_code != 0)
        return false;

    if (!report.isObject())
        return false;
    read_report(report.object());
    // What the probe found, not its report: a file's tags can hold its title, or the address it came from.
    qDebug().nospace() << "ffprobe: " << m_info.duration << " s, video " << m_info.video.codec << ' '
                       << m_info.video.width << 'x' << m_info.video.height << ", audio " << m_info.audio.codec;
    return true;
}

void MediaProbe::read_report(const QJsonObject& report)
{
    m_info = info_from_report(report);
}
