/*
 * Passes C calls on to the one shared Engine or to a helper, after turning raw texts and flags
 * into the engine's own types. Nothing is kept here: settings, tasks and callbacks live in the
 * Engine, so all callers share them. The ids that the parse and download calls return are what the
 * pause, resume, stop and cancel calls take. The queries about media, addresses and cookies bypass
 * the Engine. The last block holds stubs that ignore their arguments.
 */
#include "platform/download_engine/veskmobileutil.h"

#include "platform/download_engine/Engine.h"
#include "platform/download_engine/YtDlp.h"
#include "platform/download_engine/addresses.h"
#include "platform/download_engine/conversion.h"

namespace veskmobileutil {

void checkUpdateYoutbueDl(const char* paths)
{
    // Without a quote section() gives the whole text, so both /data and /data"/other name /data.
    Engine::instance().setDataFolder(QString(paths).section('"', 0, 0));
}

void setProxyServer(const char* server, const char* credentials)
{
    Engine::instance().setProxy(proxyAddress(server, credentials));
}

void setDownloadTask(int count)
{
    Engine::instance().setTaskLimit(count);
}

int parseUrl(int type, const char* url, int quality, const char*, const char* subtitleLanguage, const char*,
             const char* cookies, bool, const char* param)
{
    // The type is compared as a whole, unlike the bit test in downloadFile(): 1 asks for audio
    // only, but 5 (Audio with SegmentedSource) does not.
    return Engine::instance().parse({{pageAddress(url), type == Audio, quality}, subtitleLanguage, param}, cookies);
}

int requestFromRemoteWwebServer(const char* decoratedUrl, const char* cookies)
{
    return Engine::instance().parse(readDecoratedAddress(decoratedUrl), cookies);
}

int downloadFile(const char* url, const char* savePath, bool, int fileType, int quality, const char*)
{
    // PlainFile is 0 and has no bit to test, so it must be caught before the test below, which
    // would take it for video. The quality plays no part here.
    if (fileType == PlainFile)
        return Engine::instance().fetch(pageAddress(url), savePath);
    // The type is a set of bits: 5 (Audio and SegmentedSource) gives audio, 10 (Video and
    // DashSource) gives video.
    return Engine::instance().download({pageFromLink(url), (fileType & Audio) != 0, quality}, savePath);
}

void pauseDownload(int id)
{
    Engine::instance().pause(id);
}

void goonDownload(int id)
{
    Engine::instance().resume(id);
}

void stopDownload(int id)
{
    Engine::instance().endLive(id);
}

void cancelDownoad(int id)
{
    Engine::instance().cancel(id);
}

void removeDownloadParts(const char* savePath)
{
    // Found by path, not by id, because parts left by an earlier run belong to no task of this
    // one.
    Engine::instance().removeParts(QString::fromUtf8(savePath));
}

int getMediaDuration(const char* path)
{
    // The cast drops the fraction: 59.9 becomes 59, and a clip of 0.8 seconds gives 0, just like
    // an unreadable file.
    return static_cast<int>(inspectMedia(path).seconds);
}

bool isSearchlistUrl(const char* url)
{
    return isListAddress(url);
}

bool isPageReaderInstalled()
{
    return !YtDlp::program().isEmpty();
}

bool isLoginCookiesTagMatched(const char* site, const char* cookieName)
{
    return isSignInCookie(site, cookieName);
}

void setDownloadingCallback(ProgressCallback callback)
{
    Engine::instance().callbacks.progress = callback;
}

void setDownloadBeginCallback(BeginCallback callback)
{
    Engine::instance().callbacks.begin = callback;
}

void setDownloadDoneCallback(NumberCallback callback)
{
    Engine::instance().callbacks.done = callback;
}

void setDownloadOperateStateCallback(NumberCallback callback)
{
    Engine::instance().callbacks.state = callback;
}

void setRequestFromRemoteWwebServerCallback(AnswerCallback callback)
{
    Engine::instance().callbacks.answer = callback;
}

void setConvertProgressCallback(ConvertCallback callback)
{
    Engine::instance().callbacks.conversion = callback;
}

void setConvertSubtitleToLyricsCallback(TextCallback callback)
{
    Engine::instance().callbacks.lyrics = callback;
}

// clang-format off
void setHightSpeedDownload(int, bool) {}
void terminationAll() {}
void unzipfile(const char*) {}
// Real ids are positive, so -1 cannot be mistaken for a request that was started.
int parseUtubedlUrl(const char*, const char*) { return -1; }
int search(const char*, const char*) { return -1; }
int associate(const char*) { return -1; }
int associateHistory() { return -1; }
void saveAssociateHistory(const char*) {}
void eraseAssociateHistory(const char*) {}
// The output buffer is left untouched, so it holds whatever the caller put there.
void rsaEncrypt(const char*, char*) {}
void rsaDecrypt(const char*, char*) {}
int performRemoteUrl(const char*, const char*, bool) { return -1; }
bool isSearchMixedUlr(const char*) { return false; }
// False for every address, so it tells nothing about the site.
bool isUrlInSupportedSites(const char*) { return false; }
int convertSubtitleToLyrics(const char*) { return -1; }
int convertVideoToMp3(int, const char*, int) { return -1; }
bool setMediaMetadatas(const char*, const char*) { return false; }
void setParseUtubedlUrlCallback(AnswerCallback) {}
void setSearchResultCallback(AnswerCallback) {}
void setAssociateCallback(TextCallback) {}
void setAssociateHistoryCallback(TextCallback) {}
void setPerformRemoteUrlCallback(AnswerCallback) {}
void setConvertVideoToMp3Callback(TextCallback) {}
void setSitesLoginUrlInfoCallback(JsonCallback) {}
// clang-format on

} // namespace veskmobileutil
