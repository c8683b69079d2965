#pragma once

#include "downloader/core/LibraryItem.h"
#include "downloader/core/SqlStore.h"

#include <QVector>

/// The downloads database: records, their subtitle files and the downloader's settings. GUI thread only.
class DownloaderDataBase : public SqlStore
{
public:
    static DownloaderDataBase* instance();

    /// Opens a file and brings its schema up to date.
    void open(const QString& path);

    /// Returns the new row's fileId, or 0.
    int insertLibrary(const LibraryItem& item);
    /// `mask` has AVDownloader::LibraryField bits.
    void updateLibrary(const LibraryItem& item, int mask);
    void deleteLibrary(int fileId);

    LibraryItemPtr selectLibraryItem(int fileId) const;
    /// Music and video records, the newest first.
    QVector<LibraryItemPtr> selectDownloading() const;
    QVector<LibraryItemPtr> selectDownloaded() const;

    void insertSubtitle(int fileId, const QString& path);
    void deleteSubtitles(int fileId);
    QVector<QString> subtitlePaths(int fileId) const;
    /// Changes every subtitle row of the record.
    void updateSubtitlePath(int fileId, const QString& path);

private:
    DownloaderDataBase();

    QVector<LibraryItemPtr> selectByState(int downloadState) const;
    static LibraryItemPtr readLibraryRow(const QSqlQuery& query);
};
