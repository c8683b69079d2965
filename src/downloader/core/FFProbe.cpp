/*
 * Adds stream details to what MediaProbe reads from the probe's JSON report, with the container's
 * bit rate as a fallback.
 */
#include "downloader/core/FFProbe.h"

#include <QJsonArray>
#include <QJsonObject>

bool FFProbe::read_result(int exit_code, QProcess& process)
{
    m_info = {};
    return MediaProbe::read_result(exit_code, process);
}

void FFProbe::read_report(const QJsonObject& report)
{
    // Has to run first, because the loop compares each stream with the height it sets.
    MediaProbe::read_report(report);

    for (const QJsonValue stream : report["streams"].toArray()) {
        if (stream["codec_type"] != "video" || stream["height"].toInt() != m_info.video.height)
            continue;
        m_info.video.streamIndex = stream["index"].toInt();
        m_info.video.codec = stream["codec_name"].toString();
        // The report gives rates as text; a missing one becomes 0, which triggers the fallback
        // below.
        m_info.video.bitRate = stream["bit_rate"].toString().toInt();
    }

    const int containerRate = static_cast<int>(report["format"]["bit_rate"].toString().toDouble());
    // A cover picture in a FLAC file is listed as a video stream, so its rate is cleared.
    if (report["format"]["format_name"] == "flac") {
        m_info.audio.bitRate = containerRate;
        m_info.video.bitRate = 0;
    } else if (m_info.video.present && m_info.video.bitRate == 0) {
        m_info.video.bitRate = containerRate;
    }
}
