/*
 * Starts a subtitle transfer in the engine and keeps a job for it under the task id until the file
 * is complete. That moment is the end of the whole task, or the end of the conversion for a format
 * other than the default. The job is then taken out and its path stored in the database; if the
 * media file is already archived, the subtitle moves beside it at once.
 */
#include "downloader/core/SubtitleDownloader.h"

#include "downloader/core/DownloaderDataBase.h"
#include "downloader/core/Veskmobileutil.h"
#include "utils/download_constants.h"

#include <QDebug>
#include <QDir>

SubtitleDownloader::SubtitleDownloader()
{
    // The bridge must exist before the first call of instance(): the connections are made only
    // here, and not tried again.
    const Veskmobileutil* bridge = Veskmobileutil::instance();
    connect(bridge, &Veskmobileutil::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
    connect(bridge, &Veskmobileutil::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
}

SubtitleDownloader* SubtitleDownloader::instance()
{
    static auto* const fetcher = new SubtitleDownloader;
    return fetcher;
}

void SubtitleDownloader::download(int fileId, const QString& url, const QString& savePath)
{
    qDebug() << "[SubtitleDownloader::download]" << savePath << fileId;
    const int id = Veskmobileutil::instance()->downloadFile(url, savePath);
    m_jobs[id] = {savePath, QFileInfo(savePath).suffix() != default_subtitle_format, fileId};
}

void SubtitleDownloader::moveSubtitles(int fileId, const QString& mediaPath)
{
    DownloaderDataBase* database = DownloaderDataBase::instance();
    const QFileInfo media(mediaPath);
    for (const QString& path : database->subtitlePaths(fileId)) {
        // "Song.live.mp4" and a subtitle "x.lrc" give "Song.live.lrc" in the folder of the media
        // file.
        const QString target = media.absoluteDir().filePath(media.completeBaseName() + '.' + QFileInfo(path).suffix());
        // rename() does not overwrite: if the target exists, the file stays where it is and its
        // row keeps the old path.
        if (QFile::rename(path, target))
            database->updateSubtitlePath(fileId, target);
    }
}

void SubtitleDownloader::removeSubtitles(int fileId)
{
    DownloaderDataBase* database = DownloaderDataBase::instance();
    for (const QString& path : database->subtitlePaths(fileId))
        QFile::remove(path);
    // Last, since the rows are what tells where the files are.
    database->deleteSubtitles(fileId);
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    // Other downloads are reported here too. An unknown id gives a default job, which passes this
    // test and is dropped in saveSubtitle by its fileId of -1.
    if (threadIdx == AVDownloader::WHOLE_TASK && !m_jobs.value(callbackId).awaitsConversion)
        saveSubtitle(callbackId);
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, const QString&)
{
    saveSubtitle(callbackId);
}

void SubtitleDownloader::saveSubtitle(int id)
{
    // Taking the job out makes a repeated signal for the same id harmless.
    const Job job = m_jobs.take(id);
    if (job.fileId == -1)
        return;

    // The record may have been removed or archived while its subtitle was on the way.
    DownloaderDataBase* database = DownloaderDataBase::instance();
    const LibraryItemPtr item = database->selectLibraryItem(job.fileId);
    if (!item) {
        QFile::remove(job.savePath);
        return;
    }
    database->insertSubtitle(job.fileId, job.savePath);
    if (!item->isDownloading())
        moveSubtitles(job.fileId, item->downloaded_path);
}
