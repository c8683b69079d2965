#pragma once

#include <QMap>
#include <QObject>

/// Fetches the subtitles or lyrics of a download and keeps them beside its media file. GUI thread only.
class SubtitleDownloader : public QObject
{
    Q_OBJECT

public:
    static SubtitleDownloader* instance();

    void download(int fileId, const QString& url, const QString& savePath);
    /// Gives the record's subtitles the folder and the base name of its media file.
    void moveSubtitles(int fileId, const QString& mediaPath);
    /// Deletes the record's subtitle files and rows.
    void removeSubtitles(int fileId);

private slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, const QString& resultfile);

private:
    struct Job {
        QString savePath;
        bool awaitsConversion = false;
        int fileId = -1;
    };

    SubtitleDownloader();
    void saveSubtitle(int id);

    QMap<int, Job> m_jobs; ///< By the engine's task id.
};
