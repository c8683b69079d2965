#pragma once

#include <QHash>
#include <QObject>

/// Fetches thumbnails and site icons into their cache files: each once at a time, however many rows ask for it, and
/// only a few times in a run of the program.
class PictureCache : public QObject
{
    Q_OBJECT

public:
    static PictureCache* instance();

    void fetch(const QString& url, const QString& cacheFile);

signals:
    void sFetched(const QString& cacheFile);

private:
    struct Picture {
        QString url;
        int attempts = 0;
        bool isPending = false;
    };

    PictureCache();

    void onDownloadBegin(int callbackId, int httpCode);
    void onDownloadDone(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void retry(int callbackId);

    QHash<QString, Picture> m_pictures; ///< By cache file.
    QHash<int, QString> m_fileByTask;
};
