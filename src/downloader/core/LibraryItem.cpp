/*
 * Keeps the live state of one download and turns it into the numbers and texts that are shown. The
 * record manager feeds in engine reports through the setters, and the getters combine whole-task
 * and per-thread figures on request. Setters here change memory only; markSeen is the one that
 * also asks the manager to store a field.
 */
#include "downloader/core/LibraryItem.h"

#include "downloader/core/DownloaderDataManage.h"
#include "downloader/core/FFProbe.h"
#include "utils/media_length.h"
#include "vesk_core/files.h"
#include "vesk_core/network_errors.h"
#include "vesk_core/text_format.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <limits>

using namespace AVDownloader;

namespace {

constexpr int probeLimitMs = 3000;

QString bytesText(qint64 bytes)
{
    return format_size_string(bytes, false);
}

// `whole` must not be zero, so callers check first. The fraction is cut off: 999 of 1000 gives 99.
int percentOf(qint64 part, qint64 whole)
{
    return static_cast<int>(100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace

LibraryItem::LibraryItem() : createtm(QDate::currentDate().toString(dateFormat)) {}

void LibraryItem::markSeen()
{
    display_state = 0;
    // Passes a copy, since a shared pointer made from `this` would delete the record a second
    // time.
    DownloaderDataManage::instance()->updateLibraryItem(LibraryItemPtr::create(*this), FIELD_DISPLAY_STATE);
}

void LibraryItem::setPaused(bool paused)
{
    // Resuming leads to waiting; the engine's next report sets downloading.
    m_progressState = paused ? PROGRESS_PAUSED : PROGRESS_WAITING;
}

bool LibraryItem::isHttpOk() const
{
    return m_httpCode == STATUS_OK || m_httpCode == STATUS_PARTIAL_CONTENT;
}

qint64 LibraryItem::downloadedSize() const
{
    qint64 sum = 0;
    for (const ThreadProgress& thread : m_threads)
        sum += thread.downloaded;
    // Threads at 300 and 200 with a task total of 450 give 500.
    return std::max(sum, m_downloadedSize);
}

void LibraryItem::setTotalSize(qint64 bytes)
{
    // Never shrinks, so a later report of 0 does not erase a known total.
    m_totalSize = std::max(m_totalSize, bytes);
}

void LibraryItem::setFileSize(qint64 total)
{
    // A video stream that is not live keeps its size until that much has arrived: with 5000 known
    // and 2000 downloaded, a new total of 800 is ignored.
    const bool keepsKnownSize = isStream() && !m_httpLive && isVideo() && filesize != 0 && m_downloadedSize < filesize;
    if (!keepsKnownSize)
        filesize = total;
}

void LibraryItem::setThreadProgress(int thread, qint64 block, qint64 downloaded)
{
    if (thread >= 0 && thread < threadCount)
        m_threads[thread] = {block, downloaded};
}

int LibraryItem::threadProgress(int thread) const
{
    if (m_taskId < 0 || thread < 0 || thread >= threadCount || m_threads[thread].block == 0)
        return 0;
    const int percent = percentOf(m_threads[thread].downloaded, m_threads[thread].block);
    return percent;
}

int LibraryItem::progressPercent() const
{
    // A conversion value of zero or more replaces the download figure; a negative one means there
    // is none.
    if (m_convertProgress >= 0)
        return m_convertProgress;
    if (m_downloadedSize == 0 || m_totalSize == 0)
        return 0;
    return percentOf(m_downloadedSize, filesize > 0 ? filesize : m_totalSize);
}

QString LibraryItem::sizeText() const
{
    if (!isDownloading() || m_progressState == PROGRESS_CONVERTING_MUSIC || m_progressState == PROGRESS_MERGING_VIDEO)
        return bytesText(filesize);
    return bytesText(m_httpLive ? filesize : downloadedSize()) + '/' + bytesText(filesize);
}

QString LibraryItem::speedText() const
{
    return bytesText(m_downloadSpeed) + "/s";
}

QString LibraryItem::speedOrErrorText() const
{
    return isHttpOk() ? speedText() : QCoreApplication::translate("LibraryItem", "Error Code: %1").arg(m_httpCode);
}

QString LibraryItem::statusText() const
{
    if (isHttpOk())
        return "success";
    return QCoreApplication::translate("LibraryItem", "Error Code(%1): %2")
        .arg(m_httpCode)
        .arg(translatedNetworkErrorCodeMessage(m_httpCode));
}

bool LibraryItem::downloadedFileExists() const
{
    return file_exists(downloaded_path);
}

void LibraryItem::probeMedia()
{
    FFProbe probe;
    if (!probe.run(downloaded_path, probeLimitMs))
        return;
    // Without a height, as for audio, the earlier quality stays. A failed probe changes nothing.
    if (probe.videoHeight() > 0)
        quality = probe.videoHeight();
    duration = duration_text(whole_seconds(probe.getMediaInfo().duration));
}

QString duration_text(qint64 seconds)
{
    // Capped before the cast, which could otherwise turn a huge length into a wrong number.
    return format_duration_string(static_cast<int>(std::min<qint64>(seconds, std::numeric_limits<int>::max())));
}
