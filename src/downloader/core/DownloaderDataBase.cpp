#include "downloader/core/DownloaderDataBase.h"

#include "downloader/core/DownloaderStoragePath.h"
#include "utils/download_constants.h"

#include <QDateTime>
#include <QFile>

using namespace AVDownloader;

namespace {

constexpr int schemaVersion = 5;
constexpr int sourcePathVersion = 3;

} // namespace

DownloaderDataBase::DownloaderDataBase()
    : SqlStore({"Open database file failed",
                "DownloaderDataBase::prepare failed: ", "DownloaderDownloaderDataBase::exec sql Error:"})
{
    open(downloader_db_file());
}

DownloaderDataBase* DownloaderDataBase::instance()
{
    static auto* const database = new DownloaderDataBase;
    return database;
}

void DownloaderDataBase::open(const QString& path)
{
    const bool existed = QFile::exists(path);
    openConnection("DownloaderDatabase", path);

    // The versions differ only in which tables they have, and making a table that exists fails harmlessly.
    using namespace download_store_sql;
    for (const char* statement : {create_config, create_library, create_subtitles})
        QSqlQuery(m_connection).exec(statement);

    if (existed && version() < sourcePathVersion)
        setConfigValue("is_use_source_path", "1");
    if (version() < schemaVersion)
        setVersion(schemaVersion);
}

int DownloaderDataBase::insertLibrary(const LibraryItem& item)
{
    const QMutexLocker lock(&m_mutex);
    const QSqlQuery query =
        run("INSERT INTO library (quality, spec_quality, has_cc, title, filesize, format, filetype, downloading_path, "
            "duration, show_snapshot, download_url, source_url, is_batch, download_state, display_state) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {item.quality, item.spec_quality, item.has_cc, item.title, item.filesize, item.format, item.filetype,
             item.downloading_path, item.duration, item.show_snapshot, item.download_url, item.source_url,
             item.is_batch, item.download_state, item.display_state});
    return query.isActive() ? query.lastInsertId().toInt() : 0;
}

void DownloaderDataBase::updateLibrary(const LibraryItem& item, int mask)
{
    const struct {
        LibraryField bit;
        const char* name;
        QVariant value;
    } columns[] = {
        {FIELD_DURATION, "duration", item.duration},
        {FIELD_DOWNLOAD_URL, "download_url", item.download_url},
        {FIELD_TITLE, "title", item.title},
        {FIELD_FILESIZE, "filesize", item.filesize},
        {FIELD_SNAPSHOT, "snapshot", item.snapshot},
        {FIELD_SHOW_SNAPSHOT, "show_snapshot", item.show_snapshot},
        {FIELD_FAVICON, "favicon", item.favicon},
        {FIELD_QUALITY, "quality", item.quality},
        {FIELD_SPEC_QUALITY, "spec_quality", item.spec_quality},
        {FIELD_HAS_CC, "has_cc", item.has_cc},
        {FIELD_FILETYPE, "filetype", item.filetype},
        {FIELD_DISPLAY_STATE, "display_state", item.display_state},
        {FIELD_DOWNLOAD_STATE, "download_state", item.download_state},
        {FIELD_DOWNLOADED_PATH, "downloaded_path", item.downloaded_path},
    };

    QStringList assignments;
    QVariantList values;
    for (const auto& column : columns) {
        if (mask & column.bit) {
            assignments << QString(column.name) + " = ?";
            values << column.value;
        }
    }
    const QMutexLocker lock(&m_mutex);
    run("UPDATE library SET " + assignments.join(',') + " WHERE fileId = ?", values << item.fileId);
}

void DownloaderDataBase::deleteLibrary(int fileId)
{
    const QMutexLocker lock(&m_mutex);
    run("DELETE FROM library WHERE fileId = ?", {fileId});
}

LibraryItemPtr DownloaderDataBase::selectLibraryItem(int fileId) const
{
    const QMutexLocker lock(&m_mutex);
    QSqlQuery query = run("SELECT * FROM library WHERE fileId = ?", {fileId});
    return query.next() ? readLibraryRow(query) : nullptr;
}

QVector<LibraryItemPtr> DownloaderDataBase::selectDownloading() const
{
    return selectByState(0);
}

QVector<LibraryItemPtr> DownloaderDataBase::selectDownloaded() const
{
    return selectByState(1);
}

QVector<LibraryItemPtr> DownloaderDataBase::selectByState(int downloadState) const
{
    const QMutexLocker lock(&m_mutex);
    QSqlQuery query =
        run("SELECT * FROM library WHERE download_state = ? AND filetype & ~? IN (?, ?) ORDER BY fileId DESC",
            {downloadState, FILE_DOWNLOADING_STREAM | FILE_DOWNLOADING_MPD, FILE_DOWNLOADING_MUSIC,
             FILE_DOWNLOADING_VIDEO});
    QVector<LibraryItemPtr> items;
    while (query.next())
        items << readLibraryRow(query);
    return items;
}

LibraryItemPtr DownloaderDataBase::readLibraryRow(const QSqlQuery& query)
{
    const auto item = LibraryItemPtr::create();
    item->fileId = query.value("fileId").toInt();
    item->title = query.value("title").toString();
    item->filesize = query.value("filesize").toLongLong();
    item->download_url = query.value("download_url").toString();
    item->source_url = query.value("source_url").toString();
    item->format = query.value("format").toString();
    item->duration = query.value("duration").toString();
    item->createtm = query.value("createtm").toDateTime().toString(LibraryItem::dateFormat);
    item->filetype = query.value("filetype").toUInt();
    item->download_state = query.value("download_state").toInt();
    item->downloading_path = query.value("downloading_path").toString();
    item->downloaded_path = query.value("downloaded_path").toString();
    item->display_state = query.value("display_state").toInt();
    item->snapshot = query.value("snapshot").toString();
    item->favicon = query.value("favicon").toString();
    item->quality = query.value("quality").toInt();
    item->spec_quality = query.value("spec_quality").toInt();
    item->has_cc = query.value("has_cc").toInt();
    item->show_snapshot = query.value("show_snapshot").toInt();
    item->is_batch = query.value("is_batch").toInt();
    return item;
}

void DownloaderDataBase::insertSubtitle(int fileId, const QString& path)
{
    run("INSERT INTO downloaded_subtitles (fileId, path) VALUES (?, ?)", {fileId, path});
}

void DownloaderDataBase::deleteSubtitles(int fileId)
{
    run("DELETE FROM downloaded_subtitles WHERE fileId = ?", {fileId});
}

QVector<QString> DownloaderDataBase::subtitlePaths(int fileId) const
{
    QSqlQuery query = run("SELECT path FROM downloaded_subtitles WHERE fileId = ?", {fileId});
    QVector<QString> paths;
    while (query.next())
        paths << query.value(0).toString();
    return paths;
}

void DownloaderDataBase::updateSubtitlePath(int fileId, const QString& path)
{
    run("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ?", {path, fileId});
}
