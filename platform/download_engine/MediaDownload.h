#pragma once

#include "platform/download_engine/YtDlp.h"

#include <QDeadlineTimer>

namespace veskmobileutil {

/// One attempt at bringing the media of a page to its save path. An attempt goes on from the partial files that an
/// earlier one left, also one of an earlier run of the program.
class MediaDownload
{
public:
    /// The download's side of the engine. Called on the thread of run().
    struct Listener {
        StopCheck shouldStop;
        StopCheck shouldEndLive;
        std::function<void(int code, qint64 total)> onBegin;
        YtDlp::ProgressHandler onProgress;
        std::function<void(int percent)> onConversion;
    };

    MediaDownload(MediaChoice media, QString savePath, Access access, Listener listener);

    /// Blocks. Returns Ok once the file is in place, else an HTTP status or DownloadError.
    int run();

    /// The folder of the partial files that belong to a save path.
    static QString partsFolder(const QString& scratchFolder, const QString& savePath);

private:
    bool isLive(const Resolved& resolved) const;
    int fetchStreams(const YtDlp& ytDlp, const Resolved& resolved);
    int record(const Resolved& resolved);
    int finish(const QStringList& parts);
    void reportProgress(qint64 bytes, qint64 total, int bytesPerSecond);
    bool isReportDue();
    QString livePath() const;

    MediaChoice m_media;
    QString m_savePath;
    Access m_access;
    Listener m_listener;
    QString m_folder;
    qint64 m_reportedTotal = -1;
    QDeadlineTimer m_nextReport;
};

} // namespace veskmobileutil
