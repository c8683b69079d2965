// What the record manager does with the engine's reports and parse answers.

#include "downloader/core/DownloaderDataManage.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/ParseAnswer.h"
#include "downloader/core/SubtitleDownloader.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/core/downloader_utils.h"
#include "utils/download_constants.h"
#include "vesk_core/files.h"
#include "vesk_core/text_format.h"

#include <QDebug>
#include <QJsonDocument>

using namespace AVDownloader;

namespace {

// applyParseResult hands this mask to updateLibraryItem, so another field that describe() starts
// to fill needs its bit here to reach the table.
constexpr int parsedFields = FIELD_DURATION | FIELD_DOWNLOAD_URL | FIELD_TITLE | FIELD_FILESIZE | FIELD_SNAPSHOT |
                             FIELD_SHOW_SNAPSHOT | FIELD_FAVICON | FIELD_QUALITY | FIELD_HAS_CC | FIELD_FILETYPE;

QString temporaryPath(const QString& extension)
{
    return downloading_dir() + downloader::unique_file_name(extension);
}

// Compares the answer's own type with ==, because the record's filetype may also have stream or
// MPD bits and would then not be equal. Whatever is not plain video is saved as "lrc".
void downloadSubtitles(int fileId, const ParseAnswer& answer)
{
    const bool video = answer.fileType == FILE_DOWNLOADING_VIDEO;
    qDebug(video ? "[Download Subtitles]" : "[Download LRC]");
    SubtitleDownloader::instance()->download(fileId, answer.subtitleUrl,
                                             temporaryPath(video ? default_subtitle_format : "lrc"));
}

} // namespace

// A code of 200 or 206 moves the record to downloading and any other fails it, apart from the
// expired address handled below.
void DownloaderDataManage::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    item->setHttpLive(isHttpLive);

    // An address stored by an earlier run may have expired.
    if (httpCode == STATUS_FORBIDDEN && item->isRequested()) {
        // Returns before the code and state are set, so the refused address does not show the
        // record as failed.
        reparseLibraryItem(item);
        return;
    }
    item->setHttpCode(httpCode);
    item->setProgressState(item->isHttpOk() ? PROGRESS_DOWNLOADING : PROGRESS_FAILED);
    // A total of zero or below leaves the stored size alone. setFileSize may also keep the known
    // size of a stream.
    if (item->isHttpOk() && totoalSize > 0) {
        item->setFileSize(totoalSize);
        updateLibraryItem(item, FIELD_FILESIZE);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totalSize,
                                         qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    item->setHttpCode(STATUS_OK);
    item->setThreadBits(threadbits);
    item->setProgressState(PROGRESS_DOWNLOADING);
    item->setTotalSize(totalSize);
    // Reports come in two kinds: one for the whole task, with its total and speed, and one for a
    // single thread, with that thread's block. The record keeps both, and downloadedSize() returns
    // the larger result.
    if (threadIdx == WHOLE_TASK) {
        item->setDownloadedSize(downloadedSize);
        item->setDownloadSpeed(downloadSpeed);
    } else {
        item->setThreadProgress(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadDone(int callbackId, int threadIdx)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item || threadIdx != WHOLE_TASK)
        return;
    // The task is let go before the file is archived. From here on, work with `item`, which keeps
    // the record alive, and not with the callback id.
    releaseTask(item);
    archiveLibraryItem(item->fileId);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadOperateState(int callbackId, int operatecode)
{
    if (const LibraryItemPtr item = itemByCallbackId(callbackId)) {
        // The engine's number is used as a ProgressState without translation, so both sets of
        // numbers must stay equal.
        item->setProgressState(static_cast<ProgressState>(operatecode));
        emit sUpdateLibraryItem(item);
    }
}

void DownloaderDataManage::onVeskConvertProgress(int callbackId, int filetype, int progress)
{
    if (const LibraryItemPtr item = itemByCallbackId(callbackId)) {
        // Tests a single bit, so music with further type bits still counts as converting;
        // everything else is shown as merging.
        item->setProgressState(filetype & FILE_DOWNLOADING_MUSIC ? PROGRESS_CONVERTING_MUSIC : PROGRESS_MERGING_VIDEO);
        item->setConvertProgress(progress);
        emit sUpdateLibraryItem(item);
    }
}

void DownloaderDataManage::onReparseDownloadItem(int fileId)
{
    reparseLibraryItem(libraryItem(fileId, false));
}

void DownloaderDataManage::onVeskDllParseResultCallback(int callbackId, int httperror, const QString& response)
{
    // Must be looked up first, since the next call drops the entry that ties this id to its
    // record.
    const LibraryItemPtr requester = itemByCallbackId(callbackId);
    removeParseRequest(callbackId);
    // Zero, or text that is not a number, falls back to the record that asked. "42" gives 42; ""
    // gives 7 when the requester's fileId is 7, and 0 when there is no requester.
    const auto recordOf = [&requester](const QString& param) {
        return param.toInt() == 0 && requester ? requester->fileId : param.toInt();
    };
    // On this path the response is read as the record id itself, not as JSON.
    if (httperror != STATUS_OK) {
        markParseFailed(recordOf(response), httperror);
        return;
    }

    // Text that is not a JSON object gives an empty one. That does not count as an error answer,
    // so it reaches the last check and fails with STATUS_PARSE_ERROR.
    const QJsonObject answer = QJsonDocument::fromJson(response.toUtf8()).object();
    const int fileId = recordOf(answer["param"].toString());
    const bool isError = !answer.isEmpty() && answer["ext"].toString().isEmpty();
    if (isError) {
        const QJsonValue code = answer["downloadInfo"]["code"];
        const int error = code["error"].toString().toInt();
        if (error == STATUS_REDIRECTED)
            markRedirected(fileId, error, code["redirect_url"].toString());
        else
            markParseError(fileId, error);
    }
    // An error answer is applied as well, but isError keeps a false result from replacing the code
    // that was set above.
    if (!applyParseResult(answer) && !isError)
        markParseFailed(fileId, STATUS_PARSE_ERROR);
}

bool DownloaderDataManage::applyParseResult(const QJsonObject& answer)
{
    ParseAnswer parsed(answer);
    if (parsed.saveLocation.isEmpty())
        parsed.saveLocation = temporaryPath(parsed.ext);

    if (!parsed.imageUrl.isEmpty()) {
        downloadImage(parsed.saveLocation, parsed.name, parsed.ext, parsed.imageUrl);
        return true;
    }
    if (parsed.downloadUrl.isEmpty())
        return false;

    const LibraryItemPtr item = parsed.fileId != 0 ? updateFromAnswer(parsed) : insertFromAnswer(parsed);
    // Null when updateFromAnswer finds no cached record, for example after its removal. This
    // counts as handled, so the caller marks no failure.
    if (!item)
        return true;
    updateLibraryItem(item, parsedFields);
    // A record paused during its parse takes the new details but does not start.
    if (item->isPaused())
        emit sUpdateLibraryItem(item);
    else
        startDownload(item);
    if (item->has_cc)
        downloadSubtitles(item->fileId, parsed);
    return true;
}

// Looks only in the cache, so a late answer does not bring back a record that was dropped. Type
// bits are added to those present, never cleared.
LibraryItemPtr DownloaderDataManage::updateFromAnswer(const ParseAnswer& answer)
{
    LibraryItemPtr item = libraryItem(answer.fileId, true);
    if (!item)
        return nullptr;
    answer.describe(*item);
    if (answer.isStream)
        item->filetype |= FILE_DOWNLOADING_STREAM;
    if (answer.isMpd)
        item->filetype |= FILE_DOWNLOADING_MPD;
    return item;
}

// An MPD answer gets the stream bit as well as its own. The shared copy from insertLibrary is
// returned and the local item ends here, so later changes belong on the returned one.
LibraryItemPtr DownloaderDataManage::insertFromAnswer(const ParseAnswer& answer)
{
    LibraryItem item;
    answer.describe(item);
    // Nobody chose a quality for a download that a page started; the one that it offers is all there is.
    item.spec_quality = answer.quality;
    item.filetype = answer.fileType;
    if (answer.isStream || answer.isMpd)
        item.filetype |= FILE_DOWNLOADING_STREAM;
    if (answer.isMpd)
        item.filetype |= FILE_DOWNLOADING_MPD;
    item.downloading_path = answer.saveLocation;
    item.source_url = answer.pageUrl;
    item.format = answer.ext;
    return insertLibrary(item);
}

void DownloaderDataManage::downloadImage(const QString& folder, const QString& name, const QString& ext,
                                         const QString& url)
{
    const QString base = folder + format_path_name_string(name);
    QString path = base + '.' + ext;
    // Counts up until a name is free: with "a.jpg" and "a(1).jpg" present, the image becomes
    // "a(2).jpg".
    for (int number = 1; file_exists(path); ++number)
        path = base + '(' + QString::number(number) + ")." + ext;
    qDebug("[Download Image] %s", qUtf8Printable(path));
    Veskmobileutil::instance()->downloadFile(url, path);
}

// The redirect and error variants end here too. A record that is not cached is read from the
// table, and an id without a record is ignored.
void DownloaderDataManage::markParseFailed(int fileId, int httpCode)
{
    if (const LibraryItemPtr item = libraryItem(fileId, false)) {
        item->setParseId(-1);
        markFailed(item, httpCode);
    }
}

void DownloaderDataManage::markRedirected(int fileId, int errorCode, const QString& redirectUrl)
{
    // Set before the failure is marked, so whatever reacts to the failure already finds the
    // address.
    if (const LibraryItemPtr item = libraryItem(fileId, false))
        item->redirectUrl = redirectUrl;
    markParseFailed(fileId, errorCode);
}

void DownloaderDataManage::markParseError(int fileId, int errorCode)
{
    markParseFailed(fileId, errorCode);
}
