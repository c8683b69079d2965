/*
 * Reads the JSON that answers a parse request into plain values and copies them into a record. The
 * constructor takes the top-level fields first, then hands the nested media part to
 * readDownloadInfo, which picks kind, quality, extension and addresses from a set of bits.
 * describe() overwrites the record's media fields and asks the bridge for standby addresses, so a
 * Veskmobileutil must exist by then.
 */
#include "downloader/core/ParseAnswer.h"

#include "downloader/core/LibraryItem.h"
#include "downloader/core/Veskmobileutil.h"
#include "vesk_core/urls.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

using namespace AVDownloader;

namespace {

// Flags that combine: 3 is a video together with a sound link of its own.
enum MediaBit { AudioBit = 1, VideoBit = 2, ImageBit = 4 };

/// 0 for anything but a whole number.
qint64 wholeNumber(const QJsonValue& value)
{
    // Just below 2^53, up to which a double holds each whole number exactly, so the cast neither
    // rounds nor overflows. 1.5 and 1e16 both give 0.
    constexpr double largestExact = 9e15;
    const double number = value.toDouble();
    return std::abs(number) < largestExact && number == std::trunc(number) ? static_cast<qint64>(number) : 0;
}

} // namespace

ParseAnswer::ParseAnswer(const QJsonObject& answer)
    : fileId(answer["param"].toString().toInt())
    , pageUrl(answer["downloadUrl"].toString())
    , ext(answer["ext"].toString())
    , name(answer["name"].toString())
    , thumbnail(answer["thumbnail"].toString())
    , hideThumbnail(answer["hideThumbnails"].toDouble() != 0)
    , favicon(answer["favicon"].toString().trimmed())
    , duration(answer["duration"].toString())
    , totalSize(wholeNumber(answer["totalSize"]))
    , subtitleUrl(answer["subtitles"].toString().trimmed())
{
    if (const QString location = answer["saveLocation"].toString(); !location.trimmed().isEmpty())
        saveLocation = QFileInfo(location).absoluteFilePath();
    if (favicon.isEmpty())
        favicon = favicon_url(pageUrl);
    // It comes from the site and ends up in a file path.
    if (ext.contains(QRegularExpression("[^A-Za-z0-9]")))
        ext.clear();
    // Set before readDownloadInfo, which tests isStream and may replace ext: an m3u8 video can end
    // up with ext "mp4" and isStream still true.
    isStream = ext.compare("m3u8", Qt::CaseInsensitive) == 0;
    isMpd = ext.compare("mpd", Qt::CaseInsensitive) == 0;

    readDownloadInfo(answer["downloadInfo"].toObject());
    if (fileType != FILE_DOWNLOADING_VIDEO && fileType != FILE_DOWNLOADING_MUSIC)
        subtitleUrl.clear();
}

void ParseAnswer::readDownloadInfo(const QJsonObject& info)
{
    if (info.contains("meta"))
        meta = QJsonDocument(info["meta"].toObject()).toJson(QJsonDocument::Indented);
    const int bits = info["bit"].isString() ? info["bit"].toString().toInt() : info["bit"].toInt();
    const QJsonValue video = info["video"];
    const QJsonValue audio = info["audio"];

    // Sound alone keeps an extension such as m4a; only a missing one or m3u8 becomes mp3.
    if (bits == AudioBit && (ext.isEmpty() || isStream))
        ext = "mp3";
    if (bits & VideoBit && video.isObject()) {
        downloadUrl = video["link"].toString();
        ext = "mp4";
    }
    // With bits 3, links V and A and a rate of 128, the result is "V;A", the marker and "128".
    // Veskmobileutil::downloadFile cuts the text at that marker again.
    if (const QString link = audio["link"].toString(); bits & AudioBit && !link.isEmpty()) {
        downloadUrl += downloadUrl.isEmpty() ? "" : ";";
        downloadUrl += link + audio_quality_marker + QString::number(audio["quality"].toInt());
    }
    if (bits & ImageBit)
        imageUrl = info["image"]["link"].toString();

    // Video wins over sound and sound over image: bits 7 make a video with the video's quality,
    // and imageUrl is still read.
    if (bits & VideoBit) {
        qDebug("[fileType] FILE_DOWNLOADING_VIDEO");
        fileType = FILE_DOWNLOADING_VIDEO;
        quality = video["quality"].toInt();
    } else if (bits & AudioBit) {
        qDebug("[fileType] FILE_DOWNLOADING_MUSIC");
        fileType = FILE_DOWNLOADING_MUSIC;
        quality = audio["quality"].toInt();
    } else if (bits & ImageBit) {
        qDebug("[fileType] FILE_DOWNLOADING_PHOTO");
        fileType = FILE_DOWNLOADING_PHOTO;
    }
}

void ParseAnswer::describe(LibraryItem& item) const
{
    item.title = name;
    item.filesize = totalSize;
    item.duration = duration;
    item.download_url = downloadUrl;
    item.snapshot = thumbnail;
    item.show_snapshot = !hideThumbnail;
    item.favicon = favicon;
    item.quality = quality;
    item.has_cc = !subtitleUrl.isEmpty();
    item.meta = meta;
    // Anything but a video, a photo included, asks for the audio kind.
    const auto kind = fileType == FILE_DOWNLOADING_VIDEO ? Veskmobileutil::VideoStandby : Veskmobileutil::AudioStandby;
    item.standbyUrls = Veskmobileutil::instance()->standbyUrls(kind, pageUrl, quality);
}
