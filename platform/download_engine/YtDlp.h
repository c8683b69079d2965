#pragma once

#include "platform/base/child_process.h"
#include "platform/download_engine/requests.h"

#include <QJsonObject>
#include <QVector>

namespace veskmobileutil {

/// What yt-dlp knows about the media of a page.
struct Resolved {
    int status; ///< Ok, the HTTP status of a refusal, or ParseError.
    QJsonObject info;

    /// The chosen formats: one, or a video and an audio stream.
    QVector<QJsonObject> streams() const;

    /// The exact or estimated bytes of one of streams(); 0 when there is no telling.
    qint64 expectedSize(const QJsonObject& stream) const;
};

/// Runs the yt-dlp program for one page. It only resolves and fetches; every call blocks.
class YtDlp
{
public:
    using ProgressHandler = std::function<void(qint64 bytes, qint64 total, int bytesPerSecond)>;

    YtDlp(MediaChoice media, Access access, StopCheck shouldStop);

    /// Its path on the search path; empty when it is not installed.
    static QString program();

    Resolved resolve() const;

    /// Fetches one stream to `path`, going on from where an earlier call stopped. Returns Ok, an HTTP status or
    /// DownloadError.
    int fetch(const Resolved& resolved, const QJsonObject& stream, const QString& path,
              const ProgressHandler& onProgress) const;

private:
    platform::program_result run(const QStringList& arguments, const platform::program_options& options) const;

    MediaChoice m_media;
    Access m_access;
    StopCheck m_shouldStop;
};

} // namespace veskmobileutil
