#include "downloader/core/DownloaderDataManage.h"

#include "downloader/core/DownloaderConfig.h"
#include "downloader/core/DownloaderDataBase.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/SubtitleDownloader.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/core/downloader_utils.h"
#include "platform/download_engine/veskmobileutil.h"
#include "vesk_core/desktop.h"
#include "vesk_core/files.h"
#include "vesk_core/text_format.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

using namespace AVDownloader;

namespace {

constexpr int cleanIntervalMs = 1000;
constexpr int defaultVideoQuality = 1080;
constexpr int defaultAudioQuality = 128;
constexpr int archivedFields =
    FIELD_DURATION | FIELD_TITLE | FIELD_FILESIZE | FIELD_QUALITY | FIELD_DOWNLOAD_STATE | FIELD_DOWNLOADED_PATH;

QString archivedExtension(const LibraryItem& item)
{
    if (item.isMusic())
        return "mp3";
    if (item.isVideo())
        return "mp4";
    if (item.isPhoto())
        return "vtt";
    return item.filetype & FILE_DOWNLOADING_IMAGE ? "png" : "";
}

int engineFileType(const LibraryItem& item)
{
    using namespace veskmobileutil;
    const int source = item.isStream() ? SegmentedSource : item.isMpd() ? DashSource : PlainFile;
    return source + (item.isVideo() ? Video : Audio);
}

} // namespace

DownloaderDataManage::DownloaderDataManage() : m_database(DownloaderDataBase::instance())
{
    using Manage = DownloaderDataManage;
    const Veskmobileutil* bridge = Veskmobileutil::instance();
    connect(bridge, &Veskmobileutil::sDownloading, this, &Manage::onDownloading);
    connect(bridge, &Veskmobileutil::sDownloadBegin, this, &Manage::onDownloadBegin);
    connect(bridge, &Veskmobileutil::sDownloadDone, this, &Manage::onDownloadDone);
    connect(bridge, &Veskmobileutil::sDownloadOperateState, this, &Manage::onDownloadOperateState);
    connect(bridge, &Veskmobileutil::sConvertProgress, this, &Manage::onVeskConvertProgress);
    connect(bridge, &Veskmobileutil::sReparseDownloadItem, this, &Manage::onReparseDownloadItem);
    connect(bridge, &Veskmobileutil::sRequestFromRemoteWwebServer, this, &Manage::onVeskDllParseResultCallback);

    connect(&m_cleanTimer, &QTimer::timeout, this, &Manage::cleanAllDeletedFiles);
    m_cleanTimer.start(cleanIntervalMs);
}

DownloaderDataManage* DownloaderDataManage::instance()
{
    static auto* const manager = new DownloaderDataManage;
    return manager;
}

LibraryItemPtr DownloaderDataManage::insertLibrary(const LibraryItem& item)
{
    const auto record = LibraryItemPtr::create(item);
    if (record->filesize < 0) {
        qDebug("[Download insertLibrary] filesize(%lld) < 0", record->filesize);
        record->filesize = 0;
    }
    record->display_state = 1;

    const int rowId = m_database->insertLibrary(*record);
    record->fileId = rowId > 0 ? rowId : --m_lastUnstoredId;
    record->setProgressState(PROGRESS_WAITING);
    record->setRequested();
    cacheLibraryItem(record);
    emit sInsertLibraryItem(record);
    if (record->fileId < 0)
        markFailed(record, STATUS_INTERNAL_ERROR);
    return record;
}

LibraryItemPtr DownloaderDataManage::libraryItem(int fileId, bool cacheOnly)
{
    QMutexLocker lock(&m_mutex);
    LibraryItemPtr cached = m_byFileId.value(fileId);
    lock.unlock();
    return cached || cacheOnly ? cached : m_database->selectLibraryItem(fileId);
}

void DownloaderDataManage::cacheLibraryItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    const QMutexLocker lock(&m_mutex);
    m_byFileId[item->fileId] = item;
}

QVector<LibraryItemPtr> DownloaderDataManage::downloadingItems()
{
    // A record that is being worked on is handed out itself, so that every holder sees the engine's progress.
    QVector<LibraryItemPtr> items = m_database->selectDownloading();
    const QMutexLocker lock(&m_mutex);
    for (LibraryItemPtr& item : items)
        item = m_byFileId.value(item->fileId, item);
    return items;
}

QVector<LibraryItemPtr> DownloaderDataManage::downloadedItems()
{
    return m_database->selectDownloaded();
}

void DownloaderDataManage::updateLibraryItem(const LibraryItemPtr& item, int fieldMask)
{
    if (item)
        m_database->updateLibrary(*item, fieldMask);
}

QString DownloaderDataManage::sourceUrl(int fileId) const
{
    const LibraryItemPtr item = m_database->selectLibraryItem(fileId);
    return item ? strip_parse_decoration(item->source_url) : QString();
}

void DownloaderDataManage::openSourceUrlInBrowser(int fileId)
{
    if (const QString url = sourceUrl(fileId); !url.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void DownloaderDataManage::copySourceUrl(int fileId)
{
    if (const QString url = sourceUrl(fileId); !url.isEmpty())
        clipboard_set_text(url);
}

void DownloaderDataManage::requestParse(const LibraryItemPtr& item)
{
    if (!item)
        return;
    Veskmobileutil* bridge = Veskmobileutil::instance();
    const QString param = QString::number(item->fileId);

    if (strip_parse_decoration(item->source_url) != item->source_url) {
        addParseRequest(item, bridge->requestFromRemoteWwebServer(item->source_url + param));
    } else {
        const DownloaderConfig* config = DownloaderConfig::instance();
        const bool subtitles = item->has_cc == 1;
        addParseRequest(item, bridge->parseUrl(item->isMusic() ? veskmobileutil::Audio : veskmobileutil::Video,
                                               item->source_url, item->quality,
                                               subtitles ? config->settingsSubtitleFormat() : QString(),
                                               subtitles ? config->settingsSubtitleLanguage() : QString(),
                                               item->downloading_path, false, param));
    }
    item->setProgressState(PROGRESS_WAITING);
    emit sInsertLibraryItem(item);
}

void DownloaderDataManage::addParseRequest(const LibraryItemPtr& item, int parseId)
{
    item->setParseId(parseId);
    const QMutexLocker lock(&m_mutex);
    if (parseId >= 0)
        m_byParseId[parseId] = item;
}

void DownloaderDataManage::removeParseRequest(int parseId)
{
    const QMutexLocker lock(&m_mutex);
    if (const LibraryItemPtr item = m_byParseId.take(parseId))
        item->setParseId(-1);
}

void DownloaderDataManage::reparseLibraryItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    item->setRequested();
    const bool music = item->isDownloadingMusic();
    const int quality = item->quality > 0 ? item->quality : music ? defaultAudioQuality : defaultVideoQuality;
    const QString address = decorate_parse_url(item->source_url, QString::number(quality) + (music ? 'k' : 'p'),
                                               music ? "music" : "video", "auto");

    releaseTask(item);
    addParseRequest(item,
                    Veskmobileutil::instance()->requestFromRemoteWwebServer(address + QString::number(item->fileId)));
    item->setProgressState(PROGRESS_REPARSING);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::startDownload(const LibraryItemPtr& item)
{
    if (!item)
        return;
    const ProgressState state = item->progressState();
    if (state == PROGRESS_DOWNLOADING || state == PROGRESS_CONVERTING_MUSIC || state == PROGRESS_MERGING_VIDEO)
        return;

    item->setProgressState(PROGRESS_WAITING);
    if (item->fileId < 0) {
        markFailed(item, STATUS_INTERNAL_ERROR);
    } else if (item->taskId() >= 0) {
        Veskmobileutil::instance()->goonDownload(item->taskId());
    } else if (item->download_url.isEmpty()) {
        if (!item->hasParseId())
            requestParse(item);
        emit sUpdateLibraryItem(item);
    } else if (item->httpCode() == STATUS_WRITE_ERROR && file_exists(item->downloading_path)) {
        // The file is whole; only moving it failed.
        archiveLibraryItem(item->fileId);
    } else {
        startEngineTask(item);
    }
}

void DownloaderDataManage::startEngineTask(const LibraryItemPtr& item)
{
    QString savePath = item->downloading_path;
    if (item->download_url.contains(';') && !item->download_url.contains("&ostreltype="))
        savePath += ';' + item->downloading_path + ".mp3";

    Veskmobileutil* bridge = Veskmobileutil::instance();
    const int taskId = item->isPhoto() ? bridge->downloadFile(item->download_url, savePath)
                                       : bridge->downloadFile(item->download_url, savePath, item->standbyUrls, true,
                                                              engineFileType(*item), item->quality);
    if (taskId < 0) {
        markFailed(item, STATUS_INTERNAL_ERROR);
        return;
    }
    item->setTaskId(taskId);
    {
        const QMutexLocker lock(&m_mutex);
        m_byTaskId[taskId] = item;
    }
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

void DownloaderDataManage::pauseDownload(const LibraryItemPtr& item)
{
    if (!item || item->isHttpLive())
        return;
    item->setPaused(true);
    Veskmobileutil::instance()->pauseDownload(item->taskId());
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::removeLibraryItem(int fileId, bool deleteDownloadedFile)
{
    const LibraryItemPtr item = libraryItem(fileId, false);
    if (!item)
        return;
    if (const int id = item->taskId() >= 0 ? item->taskId() : item->parseId(); id >= 0)
        Veskmobileutil::instance()->cancelDownoad(id);

    m_database->deleteLibrary(fileId);
    // A row of an earlier run has no ids in this one, and leaves parts whatever its state.
    if (!item->downloading_path.isEmpty())
        Veskmobileutil::instance()->removeDownloadParts(item->downloading_path);
    // The record may name any file; one under way has the name that the downloader gave it.
    if (item->isDownloading() && downloader::is_unique_file_name(QFileInfo(item->downloading_path).fileName()))
        QFile::remove(item->downloading_path);
    else if (deleteDownloadedFile)
        QFile::remove(item->downloaded_path);
    SubtitleDownloader::instance()->removeSubtitles(fileId);

    emit sRemoveLibraryItem(item);
    forget(item);
}

LibraryItemPtr DownloaderDataManage::archiveLibraryItem(int fileId)
{
    LibraryItemPtr item = libraryItem(fileId, true);
    if (!item || item->filetype == 0 || !item->isDownloading())
        return item;

    item->downloaded_path =
        download_media_path(item->isMusic(), format_path_name_string(item->title) + '.' + archivedExtension(*item));
    item->duration = format_duration_string(Veskmobileutil::instance()->getMediaDuration(item->downloading_path));
    if (!moveToStorage(item)) {
        item->downloaded_path.clear();
        item->setHttpLive(false);
        releaseTask(item);
        markFailed(item, STATUS_WRITE_ERROR);
        return item;
    }

    if (item->title.isEmpty())
        item->title = "unknown";
    item->filesize = QFileInfo(item->downloaded_path).size();
    item->probeMedia();
    item->download_state = 1;
    item->setProgressState(PROGRESS_NONE);
    updateLibraryItem(item, archivedFields);
    forget(item);

    if (!item->isPhoto()) {
        emit sArchivesLibraryItem(item);
        emit sDownloadComplete(item);
    }
    return item;
}

bool DownloaderDataManage::moveToStorage(const LibraryItemPtr& item)
{
    item->downloaded_path = generate_not_duplication_filename(item->downloaded_path);
    check_and_makedir(file_dir(item->downloaded_path));
    if (!QFile::rename(item->downloading_path, item->downloaded_path))
        return false;
    SubtitleDownloader::instance()->moveSubtitles(item->fileId, item->downloaded_path);
    return true;
}

LibraryItemPtr DownloaderDataManage::itemByCallbackId(int id)
{
    const QMutexLocker lock(&m_mutex);
    return m_byTaskId.value(id, m_byParseId.value(id));
}

void DownloaderDataManage::releaseTask(const LibraryItemPtr& item)
{
    const QMutexLocker lock(&m_mutex);
    m_byTaskId.remove(item->taskId());
    item->setTaskId(-1);
}

void DownloaderDataManage::forget(const LibraryItemPtr& item)
{
    const QMutexLocker lock(&m_mutex);
    m_byParseId.remove(item->parseId());
    m_byTaskId.remove(item->taskId());
    m_byFileId.remove(item->fileId);
}

void DownloaderDataManage::markFailed(const LibraryItemPtr& item, int code)
{
    item->setHttpCode(code);
    item->setProgressState(PROGRESS_FAILED);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::cleanAllDeletedFiles()
{
    for (const LibraryItemPtr& item : downloadedItems()) {
        if (!item->downloadedFileExists())
            removeLibraryItem(item->fileId, true);
    }
}
