#include "downloader/PictureCache.h"

#include "downloader/core/AVDownloader.h"
#include "downloader/core/Veskmobileutil.h"

namespace {

constexpr int mostAttempts = 3;

} // namespace

PictureCache::PictureCache()
{
    const Veskmobileutil* bridge = Veskmobileutil::instance();
    connect(bridge, &Veskmobileutil::sDownloadBegin, this, &PictureCache::onDownloadBegin);
    connect(bridge, &Veskmobileutil::sDownloadDone, this, &PictureCache::onDownloadDone);
    connect(bridge, &Veskmobileutil::sDownloadOperateState, this, &PictureCache::onSDownloadOperateState);
}

PictureCache* PictureCache::instance()
{
    static auto* const cache = new PictureCache;
    return cache;
}

void PictureCache::fetch(const QString& url, const QString& cacheFile)
{
    Picture& picture = m_pictures[cacheFile];
    if (picture.isPending || picture.attempts >= mostAttempts)
        return;
    picture = {url, picture.attempts + 1, true};
    m_fileByTask[Veskmobileutil::instance()->downloadFile(url, cacheFile)] = cacheFile;
}

void PictureCache::onDownloadBegin(int callbackId, int httpCode)
{
    if (httpCode != AVDownloader::STATUS_OK)
        retry(callbackId);
}

void PictureCache::onSDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == AVDownloader::PROGRESS_FAILED)
        retry(callbackId);
}

void PictureCache::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != AVDownloader::WHOLE_TASK || !m_fileByTask.contains(callbackId))
        return;
    const QString cacheFile = m_fileByTask.take(callbackId);
    m_pictures[cacheFile].isPending = false;
    emit sFetched(cacheFile);
}

void PictureCache::retry(int callbackId)
{
    if (!m_fileByTask.contains(callbackId))
        return;
    const QString cacheFile = m_fileByTask.take(callbackId);
    m_pictures[cacheFile].isPending = false;
    fetch(QString(m_pictures[cacheFile].url), cacheFile);
}
