/*
 * Builds the JSON answer to a parse request from what yt-dlp resolved, without any network access
 * of its own. The link and downloadUrl both carry the page address, not that of a media stream;
 * only the link has its semicolons hidden.
 */
#include "platform/download_engine/page_answer.h"

#include "platform/download_engine/addresses.h"
#include "platform/download_engine/conversion.h"
#include "platform/download_engine/veskmobileutil.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace veskmobileutil {
namespace {

// 125 gives "02:05" and 3725 gives "01:02:05".
QString clockText(int seconds)
{
    if (seconds >= 3600)
        return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

/// The address of WebVTT subtitles; those that a person wrote come before the automatic ones.
QString subtitleAddress(const QJsonObject& info, const QString& language)
{
    for (const char* kind : {"subtitles", "automatic_captions"}) {
        // A missing kind or language gives an empty array, so the search simply moves on.
        for (const QJsonValue track : info[kind][language].toArray()) {
            if (track["ext"] == "vtt")
                return track["url"].toString();
        }
    }
    return {};
}

} // namespace

QByteArray pageAnswer(const ParseRequest& request, const Resolved& resolved)
{
    const QJsonObject& info = resolved.info;
    const bool audio = request.media.audioOnly;

    // Adds up the streams as they are fetched, before any conversion. One of unknown size adds 0.
    qint64 size = 0;
    for (const QJsonObject& stream : resolved.streams())
        size += resolved.expectedSize(stream);

    // The quality is a bit rate in kbps for audio and the picture height for video, 0 if unknown.
    const QJsonObject source{{"link", linkFromPage(request.media.page)},
                             {"quality", audio ? mp3Rate(request.media.quality) : info["height"].toInt()}};
    QJsonObject answer{
        {"param", request.param},
        {"ext", audio ? "mp3" : "mp4"},
        {"name", info["title"].toString()},
        {"thumbnail", info["thumbnail"].toString()},
        {"duration", clockText(static_cast<int>(info["duration"].toDouble()))},
        {"totalSize", size},
        {"downloadUrl", request.media.page},
        {"downloadInfo", QJsonObject{{"bit", audio ? Audio : Video}, {audio ? "audio" : "video", source}}},
    };
    // The key is left out when there are no subtitles in that language.
    if (const QString subtitles = subtitleAddress(info, request.subtitleLanguage); !subtitles.isEmpty())
        answer["subtitles"] = subtitles;
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace veskmobileutil
