#include "platform/download_engine/MediaDownload.h"

#include "platform/download_engine/conversion.h"
#include "platform/download_engine/http_fetch.h"
#include "platform/download_engine/veskmobileutil.h"

#include <QCryptographicHash>
#include <QDir>

#include <cstdio>

namespace veskmobileutil {
namespace {

constexpr int reportIntervalMs = 250;

/// A name that is safe in a path and the same in every run.
QString fileNameFor(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace

MediaDownload::MediaDownload(MediaChoice media, QString savePath, Access access, Listener listener)
    : m_media(std::move(media))
    , m_savePath(std::move(savePath))
    , m_access(std::move(access))
    , m_listener(std::move(listener))
    , m_folder(partsFolder(m_access.scratchFolder, m_savePath))
{
}

QString MediaDownload::partsFolder(const QString& scratchFolder, const QString& savePath)
{
    return scratchFolder + '/' + fileNameFor(savePath);
}

int MediaDownload::run()
{
    if (!QDir().mkpath(m_folder) || !QDir().mkpath(QFileInfo(m_savePath).absolutePath()))
        return DownloadError;

    const YtDlp ytDlp(m_media, m_access, m_listener.shouldStop);
    const Resolved resolved = m_listener.shouldEndLive() ? Resolved{DownloadError, {}} : ytDlp.resolve();
    if (resolved.status == Ok && isLive(resolved))
        return record(resolved);
    // The broadcast is over, but an earlier attempt recorded some of it.
    if (QFileInfo(livePath()).size() > 0)
        return finish({livePath()});
    if (resolved.status != Ok)
        return resolved.status == ParseError ? DownloadError : resolved.status;
    return fetchStreams(ytDlp, resolved);
}

bool MediaDownload::isLive(const Resolved& resolved) const
{
    if (resolved.info["is_live"].isBool() || resolved.info["duration"].isDouble())
        return resolved.info["is_live"].toBool();

    // yt-dlp does not look into a bare HLS address. A playlist without an end is still growing.
    const QJsonObject stream = resolved.streams().first();
    if (!stream["protocol"].toString().startsWith("m3u8"))
        return false;
    const QByteArray playlist = httpFetch(stream["url"].toString(), m_access.proxy, m_listener.shouldStop).body;
    return playlist.contains("#EXTINF") && !playlist.contains("#EXT-X-ENDLIST");
}

int MediaDownload::fetchStreams(const YtDlp& ytDlp, const Resolved& resolved)
{
    const QVector<QJsonObject> streams = resolved.streams();
    qint64 fetched = 0;
    qint64 later = 0;
    for (const QJsonObject& stream : streams)
        later += resolved.expectedSize(stream);

    QStringList parts;
    for (const QJsonObject& stream : streams) {
        later -= resolved.expectedSize(stream);
        const QString part = m_folder + '/' + fileNameFor(stream["format_id"].toString()) + ".media";
        const auto onProgress = [&](qint64 bytes, qint64 total, int speed) {
            if (isReportDue())
                reportProgress(fetched + bytes, fetched + std::max(bytes, total) + later, speed);
        };
        if (!QFile::exists(part)) {
            if (const int status = ytDlp.fetch(resolved, stream, part, onProgress); status != Ok)
                return status;
        }
        fetched += QFileInfo(part).size();
        parts += part;
    }
    reportProgress(fetched, fetched, 0);
    return finish(parts);
}

int MediaDownload::record(const Resolved& resolved)
{
    QFile file(livePath());
    if (!file.open(QIODevice::Append))
        return DownloadError;

    qint64 reportedSize = file.size();
    m_listener.onBegin(liveOffset + Ok, reportedSize);
    recordLive(
        resolved.streams(), m_access.proxy, file,
        [this] { return m_listener.shouldStop() || m_listener.shouldEndLive(); },
        [&] {
            // A growth too soon after the last report waits for a later tick, not for more data.
            if (file.size() != reportedSize && isReportDue()) {
                reportedSize = file.size();
                m_listener.onBegin(liveOffset + Ok, reportedSize);
            }
        });
    file.close();

    // However the broadcast ended, what was recorded cannot be had again: keep it.
    return file.size() > 0 && !m_listener.shouldStop() ? finish({livePath()}) : DownloadError;
}

int MediaDownload::finish(const QStringList& parts)
{
    // Across file systems the rename fails, and the conversion does the copying: it can be stopped and shows progress.
    const bool isReady = !m_media.audioOnly && parts.size() == 1 && inspectMedia(parts.first()).isMp4;
    const bool moved = isReady && std::rename(QFile::encodeName(parts.first()), QFile::encodeName(m_savePath)) == 0;
    if (!moved && !convertMedia(parts, m_media, m_savePath, m_listener.shouldStop, m_listener.onConversion)) {
        QFile::remove(m_savePath);
        // A part that is no media (an error page, say) would fail every later attempt too.
        for (const QString& part : parts) {
            if (const MediaFacts facts = inspectMedia(part); facts.videoCodec.isEmpty() && facts.audioCodec.isEmpty())
                QFile::remove(part);
        }
        return DownloadError;
    }
    QDir(m_folder).removeRecursively();
    return Ok;
}

void MediaDownload::reportProgress(qint64 bytes, qint64 total, int bytesPerSecond)
{
    // The caller learns the size from begin reports. That of a segmented stream is an estimate which keeps moving.
    if (std::abs(total - m_reportedTotal) > total / 100) {
        m_reportedTotal = total;
        m_listener.onBegin(Ok, total);
    }
    m_listener.onProgress(bytes, std::max<qint64>(total, 1), bytesPerSecond);
}

bool MediaDownload::isReportDue()
{
    if (!m_nextReport.hasExpired())
        return false;
    m_nextReport.setRemainingTime(reportIntervalMs);
    return true;
}

QString MediaDownload::livePath() const
{
    return m_folder + "/live.ts";
}

} // namespace veskmobileutil
