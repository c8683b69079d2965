#pragma once

#include "downloader/core/LibraryItem.h"

#include <QMap>
#include <QMutex>
#include <QTimer>
#include <QVector>

class DownloaderDataBase;
class QJsonObject;
struct ParseAnswer;

/// Owns the download records, is the only writer of their table, and takes each one from its address to an archived
/// file. GUI thread only; the bridge to the engine must exist first.
class DownloaderDataManage : public QObject
{
    Q_OBJECT

public:
    static DownloaderDataManage* instance();

    /// Stores and announces a copy of a new record. One that cannot be stored is shown as failed and has a fileId below
    /// zero.
    LibraryItemPtr insertLibrary(const LibraryItem& item);
    /// The shared record; else, unless `cacheOnly`, a fresh one from the table. Null when there is none.
    LibraryItemPtr libraryItem(int fileId, bool cacheOnly);
    void cacheLibraryItem(const LibraryItemPtr& item);
    /// The newest first.
    QVector<LibraryItemPtr> downloadingItems();
    QVector<LibraryItemPtr> downloadedItems();
    /// `fieldMask` has AVDownloader::LibraryField bits.
    void updateLibraryItem(const LibraryItemPtr& item, int fieldMask);

    void openSourceUrlInBrowser(int fileId);
    void copySourceUrl(int fileId);

    void requestParse(const LibraryItemPtr& item);
    /// Notes the engine's pending parse of a record, so that it is not asked for twice and can be cancelled.
    void addParseRequest(const LibraryItemPtr& item, int parseId);
    void removeParseRequest(int parseId);
    /// Asks for fresh download addresses.
    void reparseLibraryItem(const LibraryItemPtr& item);

    /// Parses, starts or resumes, as the record needs.
    void startDownload(const LibraryItemPtr& item);
    void pauseDownload(const LibraryItemPtr& item);
    /// Cancels and forgets a record. Its partial file and its subtitles always go.
    void removeLibraryItem(int fileId, bool deleteDownloadedFile);
    /// Finishes a completed download. When its file cannot be moved, it stays unfinished and fails.
    LibraryItemPtr archiveLibraryItem(int fileId);

    /// The record of an engine task or parse request.
    LibraryItemPtr itemByCallbackId(int id);

signals:
    void sInsertLibraryBatchItems(const QVector<LibraryItemPtr>& items);
    /// May come more than once for a record.
    void sInsertLibraryItem(const LibraryItemPtr& item);
    void sArchivesLibraryItem(const LibraryItemPtr& item);
    void sRemoveLibraryItem(const LibraryItemPtr& item);
    void sUpdateLibraryItem(const LibraryItemPtr& item);
    void sDownloadComplete(const LibraryItemPtr& item);

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onVeskConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);
    void onVeskDllParseResultCallback(int callbackId, int httperror, const QString& response);
    /// Drops the finished records whose file is gone.
    void cleanAllDeletedFiles();

private:
    DownloaderDataManage();

    QString sourceUrl(int fileId) const;
    void startEngineTask(const LibraryItemPtr& item);
    bool moveToStorage(const LibraryItemPtr& item);
    void releaseTask(const LibraryItemPtr& item);
    void forget(const LibraryItemPtr& item);
    void markFailed(const LibraryItemPtr& item, int code);

    /// False when the answer names nothing to download.
    bool applyParseResult(const QJsonObject& answer);
    LibraryItemPtr updateFromAnswer(const ParseAnswer& answer);
    LibraryItemPtr insertFromAnswer(const ParseAnswer& answer);
    void downloadImage(const QString& folder, const QString& name, const QString& ext, const QString& url);
    void markParseFailed(int fileId, int httpCode);
    void markRedirected(int fileId, int errorCode, const QString& redirectUrl);
    void markParseError(int fileId, int errorCode);

    DownloaderDataBase* m_database;
    QMutex m_mutex; ///< Guards the three maps; never held while a signal is emitted.
    QMap<int, LibraryItemPtr> m_byFileId;
    QMap<int, LibraryItemPtr> m_byTaskId;
    QMap<int, LibraryItemPtr> m_byParseId;
    int m_lastUnstoredId = -1;
    QTimer m_cleanTimer;
};
