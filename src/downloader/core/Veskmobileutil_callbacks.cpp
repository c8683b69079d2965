// The side of the bridge that runs on the engine's threads: callbacks, and the tables that they consult.

#include "downloader/core/EngineLibrary.h"
#include "downloader/core/Veskmobileutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Registers the callbacks that carry progress and state, each passing its event on as a signal of
// the bridge. The lambdas capture nothing and reach the bridge through instance(), so the bridge
// must stay reachable there for as long as the engine may call.
void Veskmobileutil::registerDownloadCallbacks()
{
    m_engine->setDownloadingCallback(
        [](int id, int threadIdx, int64_t total, int64_t block, int64_t downloaded, int speed) {
            // Gives the index as a single bit: 3 becomes 8, 33 wraps round to 2, and 0 or less
            // gives 0. The shift is unsigned so that index 31 can use the top bit.
            const int threadbits = threadIdx > 0 ? static_cast<int>(1U << (threadIdx % 32)) : 0;
            emit instance()->sDownloading(id, threadbits, threadIdx, total, block, downloaded, speed);
        });
    m_engine->setDownloadBeginCallback([](int id, int code, int64_t total) {
        // The engine marks a live stream by adding liveOffset to the HTTP status. While the offset
        // is larger than any status, liveOffset + 200 is split into live and 200.
        const bool live = code > veskmobileutil::liveOffset;
        emit instance()->sDownloadBegin(id, live ? code % veskmobileutil::liveOffset : code, total, live);
    });
    m_engine->setDownloadDoneCallback([](int id, int threadIdx) { emit instance()->sDownloadDone(id, threadIdx); });
    m_engine->setDownloadOperateStateCallback(
        [](int id, int code) { emit instance()->sDownloadOperateState(id, code); });
    m_engine->setConvertProgressCallback(
        [](int id, int filetype, int percent) { emit instance()->sConvertProgress(id, filetype, percent); });
    m_engine->setConvertSubtitleToLyricsCallback(
        [](int id, const char* file) { emit instance()->sConvertSubtitleToLyric(id, file); });
    m_engine->setConvertVideoToMp3Callback(
        [](int id, const char* file) { emit instance()->sConvertVideoToMp3(id, file); });
}

void Veskmobileutil::registerAnswerCallbacks()
{
    // The engine hands back only the id, so the page and the download index come from the
    // remembered request. Taking the request also removes it: a repeated or unknown id raises no
    // signal and stores nothing.
    m_engine->setParseUtubedlUrlCallback([](int id, int status, const char* response) {
        if (const auto request = instance()->takeParseRequest(id)) {
            emit instance()->sParseUtubedlUrl(id, status, response, request->page, request->downloadIdx);
            instance()->storeParseFormats(request->url, response);
        }
    });
    m_engine->setRequestFromRemoteWwebServerCallback([](int id, int status, const char* response) {
        emit instance()->sRequestFromRemoteWwebServer(id, status, response);
    });
    // An answer whose search index has since gone to a later request finds no entry here and is
    // dropped, so old results cannot replace newer ones.
    m_engine->setSearchResultCallback([](int id, int status, const char* response) {
        if (const auto request = instance()->takeSearchRequest(id))
            emit instance()->sSearchResult(request->searchIndxId, request->datetime, request->searchSiteType, status,
                                           response);
    });
    m_engine->setAssociateCallback([](int id, const char* json) { emit instance()->sAssociate(id, json); });
    m_engine->setAssociateHistoryCallback(
        [](int id, const char* json) { emit instance()->sAssociateHistory(id, json); });
    m_engine->setPerformRemoteUrlCallback(
        [](int id, int status, const char* response) { emit instance()->sPerformRemoteUrl(id, status, response); });
    m_engine->setSitesLoginUrlInfoCallback([](const char* json) { emit instance()->sSitesLoginUrlInfo(json); });
}

int Veskmobileutil::nextSearchId()
{
    const QMutexLocker lock(&m_idMutex);
    return ++m_searchIndexCounter;
}

void Veskmobileutil::rememberParseRequest(int callbackId, int page, int downloadIdx, const QString& url)
{
    const QMutexLocker lock(&m_parseMutex);
    m_parseRequests[callbackId] = {page, downloadIdx, url};
}

// The check and the removal share one lock, so two threads cannot both take the same request.
// Without the check, take() would give a default-made value for an unknown id, which looks like a
// real request for page 0.
std::optional<Veskmobileutil::ParseRequestInfo> Veskmobileutil::takeParseRequest(int callbackId)
{
    const QMutexLocker lock(&m_parseMutex);
    if (!m_parseRequests.contains(callbackId))
        return std::nullopt;
    return m_parseRequests.take(callbackId);
}

void Veskmobileutil::rememberSearchRequest(int callbackId, int searchIndxId, int datetime, int searchSiteType)
{
    const QMutexLocker lock(&m_searchMutex);
    // Keyed by search index, not by callback id: if index 4 is stored with callback 10 and then
    // with callback 12, only the answer to 12 is still matched.
    m_searchRequestsByIndex[searchIndxId] = {searchIndxId, datetime, callbackId, searchSiteType};
}

std::optional<Veskmobileutil::SearchRequestInfo> Veskmobileutil::takeSearchRequest(int callbackId)
{
    const QMutexLocker lock(&m_searchMutex);
    // The key is the search index, so finding a callback id needs a scan. The loop must end with
    // the take(), which invalidates the iterator.
    for (auto request = m_searchRequestsByIndex.begin(); request != m_searchRequestsByIndex.end(); ++request) {
        if (request->callbackId == callbackId)
            return m_searchRequestsByIndex.take(request.key());
    }
    return std::nullopt;
}

void Veskmobileutil::StandbyFormats::addUrl(int quality, const QString& url)
{
    QString& urls = urlsByQuality[quality];
    urls += urls.isEmpty() ? url : ';' + url;
}

void Veskmobileutil::storeParseFormats(const QString& url, const QString& answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8());
    // Malformed JSON has no such field and fails this test too. An earlier entry for the page then
    // stays as it was.
    if (document["code"]["error"] != "0000")
        return;

    StandbyFormats formats;
    for (const QJsonValue video : document["data"]["videos"].toArray()) {
        QString note = video["formatNote"].toString();
        note.chop(1); // The unit of "1080p" or "128k".
        // "1080p" is filed under 1080, and a note that is no number after the cut under 0. Entries
        // with the same number share one list.
        for (const QJsonValue item : video["standby_items"].toArray())
            formats.addUrl(note.toInt(), item["url"].toString());
    }
    // Parsing needs no lock, as it fills a local object. The page's entry is then replaced whole,
    // so addresses of an older answer do not mix with new ones.
    const QMutexLocker lock(&m_standbyMutex);
    m_standbyTable[url] = formats;
}

QString Veskmobileutil::standbyUrls(int kind, const QString& url, int quality)
{
    const QMutexLocker lock(&m_standbyMutex);
    return kind == AudioStandby ? QString() : m_standbyTable.value(url).urlsByQuality.value(quality);
}
