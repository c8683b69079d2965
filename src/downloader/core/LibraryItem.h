#pragma once

#include "downloader/core/AVDownloader.h"

#include <QSharedPointer>
#include <QString>

#include <array>

/// One download: its row of the table `library`, and how far the engine has got with it. GUI thread only.
class LibraryItem
{
public:
    static constexpr char dateFormat[] = "yyyy/MM/dd";

    LibraryItem();

    // The columns.
    int fileId = -1;
    QString title;
    qint64 filesize = 0;
    QString download_url; ///< Empty until the page has been parsed.
    QString source_url;
    QString format;
    QString duration;
    QString createtm;
    unsigned filetype = 0;  ///< AVDownloader::FileType bits.
    int download_state = 0; ///< 1 once archived.
    QString downloading_path;
    QString downloaded_path;
    int display_state = 1; ///< 0 once the user has acted on the finished row.
    QString snapshot;
    QString favicon;
    int quality = 0;        ///< A height, or an audio rate in kbps: asked for, then what the page offers.
    int spec_quality = 320; ///< The quality that the user chose, which a parse leaves alone.
    int has_cc = 0;
    int show_snapshot = 1;
    int is_batch = 0;

    // From the parse answer; not stored.
    QString redirectUrl;
    QString standbyUrls;
    QString meta;

    /// True as long as the address has NOT been sent for parsing in this run of the program.
    bool isRequested() const { return !m_requested; }
    void setRequested() { m_requested = true; }

    bool isNew() const { return display_state == 1; }
    /// Also writes the column.
    void markSeen();

    bool isMusic() const { return filetype & AVDownloader::FILE_DOWNLOADING_MUSIC; }
    bool isVideo() const { return filetype & AVDownloader::FILE_DOWNLOADING_VIDEO; }
    bool isPhoto() const { return filetype & AVDownloader::FILE_DOWNLOADING_PHOTO; }
    bool isStream() const { return filetype & AVDownloader::FILE_DOWNLOADING_STREAM; }
    bool isMpd() const { return filetype & AVDownloader::FILE_DOWNLOADING_MPD; }

    /// Not finished, whatever the progress state.
    bool isDownloading() const { return download_state == 0; }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isDownloadingVideo() const { return isDownloading() && isVideo(); }
    bool isDownloadingPhoto() const { return isDownloading() && isPhoto(); }

    AVDownloader::ProgressState progressState() const { return m_progressState; }
    void setProgressState(AVDownloader::ProgressState state) { m_progressState = state; }
    bool isPaused() const { return m_progressState == AVDownloader::PROGRESS_PAUSED; }
    void setPaused(bool paused);

    int taskId() const { return m_taskId; }
    void setTaskId(int id) { m_taskId = id; }
    int parseId() const { return m_parseId; }
    void setParseId(int id) { m_parseId = id; }
    bool hasParseId() const { return m_parseId != -1; }

    bool isHttpLive() const { return m_httpLive; }
    void setHttpLive(bool live) { m_httpLive = live; }
    int httpCode() const { return m_httpCode; }
    void setHttpCode(int code) { m_httpCode = code; }
    bool isHttpOk() const;

    /// The whole task's count, or the sum over its threads when that is larger.
    qint64 downloadedSize() const;
    void setDownloadedSize(qint64 bytes) { m_downloadedSize = bytes; }
    qint64 totalSize() const { return m_totalSize; }
    /// Keeps the largest total so far.
    void setTotalSize(qint64 bytes);
    /// Takes a total that the engine reported, except that a streamed video keeps a known size until it is reached.
    void setFileSize(qint64 total);
    int downloadSpeed() const { return m_downloadSpeed; }
    void setDownloadSpeed(int bytesPerSecond) { m_downloadSpeed = bytesPerSecond; }

    void setThreadBits(int bits) { m_threadBits = bits; }
    void setThreadProgress(int thread, qint64 block, qint64 downloaded);
    int threadProgress(int thread) const;
    void setConvertProgress(int percent) { m_convertProgress = percent; }

    int progressPercent() const;
    QString sizeText() const;
    QString speedText() const;
    QString speedOrErrorText() const;
    QString statusText() const;

    bool downloadedFileExists() const;
    /// Takes the height and the duration from the finished file. Blocks for at most a few seconds.
    void probeMedia();

private:
    /// All zero until the thread reports.
    struct ThreadProgress {
        qint64 block = 0;
        qint64 downloaded = 0;
    };
    static constexpr int threadCount = 64;

    bool m_requested = false;
    bool m_httpLive = false;
    AVDownloader::ProgressState m_progressState = AVDownloader::PROGRESS_NONE;
    int m_threadBits = 0;
    int m_convertProgress = -1;
    int m_parseId = -1;
    int m_taskId = -1;
    int m_httpCode = AVDownloader::STATUS_OK;
    int m_downloadSpeed = 0;
    qint64 m_downloadedSize = 0;
    qint64 m_totalSize = 0;
    std::array<ThreadProgress, threadCount> m_threads{};
};

using LibraryItemPtr = QSharedPointer<LibraryItem>;

/// "01:15", or "01:02:05" from an hour on.
QString duration_text(qint64 seconds);
