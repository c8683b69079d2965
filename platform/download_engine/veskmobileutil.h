#pragma once

#include <cstdint>

#define VESKMOBILEUTIL_API __attribute__((visibility("default")))

/// The C interface of the download engine. All texts are UTF-8.
///
/// Requests and tasks get positive ids from one counter; an unknown id is ignored. Callbacks come in order from a
/// thread of the engine, never from inside a call.
namespace veskmobileutil {

/// The `fileType` of downloadFile() and of the conversion callback, and the `type` of parseUrl().
enum MediaType { PlainFile = 0, Audio = 1, Video = 2, SegmentedSource = 4, DashSource = 8 };

/// The codes that the engine reports besides HTTP statuses.
enum Status { Ok = 200, InternalError = 3006, DownloadError = 3007, ParseError = 3008 };

/// Added to the status in the begin report of a live stream.
constexpr int liveOffset = 10000;

/// The thread index of a report about the whole task.
constexpr int wholeTask = -1;

enum OperateState { Paused = 2, Waiting = 8 };

using ProgressCallback = void (*)(int id, int threadIdx, int64_t totalSize, int64_t threadBlocksize,
                                  int64_t downloadedSize, int downloadSpeed);
using BeginCallback = void (*)(int id, int code, int64_t totalSize);
using NumberCallback = void (*)(int id, int value);
using AnswerCallback = void (*)(int id, int status, const char* response);
using ConvertCallback = void (*)(int id, int fileType, int percent);
using TextCallback = void (*)(int id, const char* text);
using JsonCallback = void (*)(const char* json);

extern "C" {

/// Names the data folder: the text before the first double quote. Downloads no code.
VESKMOBILEUTIL_API void checkUpdateYoutbueDl(const char* paths);
/// `server` is "[scheme://]host[:port]", `credentials` is "user:password" or empty.
VESKMOBILEUTIL_API void setProxyServer(const char* server, const char* credentials);
/// Limits the number of media downloads that run at once.
VESKMOBILEUTIL_API void setDownloadTask(int count);

/// Describes the media of a page as JSON, through the callback of requestFromRemoteWwebServer(). `quality` is an upper
/// limit. A failure is answered with its status and the bare `param`.
VESKMOBILEUTIL_API int parseUrl(int type, const char* url, int quality, const char* subtitleFormat,
                                const char* subtitleLanguage, const char* savePath, const char* cookies, bool flag,
                                const char* param);
/// The same for an address followed by the fields `"quality*`, `"type*`, `"subtitleLan*` and `"param*`.
VESKMOBILEUTIL_API int requestFromRemoteWwebServer(const char* decoratedUrl, const char* cookies);

/// Leaves an MP3 or MP4 at `savePath` for the link of a parse answer, or fetches a plain file. A failure is a begin
/// report with its status.
VESKMOBILEUTIL_API int downloadFile(const char* url, const char* savePath, bool flag, int fileType, int quality,
                                    const char* standbyUrls);
/// Stops a task and keeps what it has.
VESKMOBILEUTIL_API void pauseDownload(int id);
/// Resumes a paused or failed task.
VESKMOBILEUTIL_API void goonDownload(int id);
/// Ends the recording of a live stream and finishes its file.
VESKMOBILEUTIL_API void stopDownload(int id);
/// Stops a task or a parse request and removes its files.
VESKMOBILEUTIL_API void cancelDownoad(int id);
/// Stops the task for a save path, if one runs, and removes what was fetched for it, by this run or an earlier one.
VESKMOBILEUTIL_API void removeDownloadParts(const char* savePath);

/// In seconds; 0 when the file cannot be read.
VESKMOBILEUTIL_API int getMediaDuration(const char* path);
/// Whether the address names a playlist, a channel or a search.
VESKMOBILEUTIL_API bool isSearchlistUrl(const char* url);
/// Whether the program that reads pages and fetches their media, yt-dlp, is installed. Without it nothing can be
/// downloaded.
VESKMOBILEUTIL_API bool isPageReaderInstalled();
/// Whether a site sets this cookie for a signed-in visitor.
VESKMOBILEUTIL_API bool isLoginCookiesTagMatched(const char* site, const char* cookieName);

VESKMOBILEUTIL_API void setDownloadingCallback(ProgressCallback callback);
VESKMOBILEUTIL_API void setDownloadBeginCallback(BeginCallback callback);
VESKMOBILEUTIL_API void setDownloadDoneCallback(NumberCallback callback);
VESKMOBILEUTIL_API void setDownloadOperateStateCallback(NumberCallback callback);
VESKMOBILEUTIL_API void setRequestFromRemoteWwebServerCallback(AnswerCallback callback);
VESKMOBILEUTIL_API void setConvertProgressCallback(ConvertCallback callback);
VESKMOBILEUTIL_API void setConvertSubtitleToLyricsCallback(TextCallback callback);

// This engine does not offer the rest: they return -1, false or nothing, and these callbacks never come.
VESKMOBILEUTIL_API void setHightSpeedDownload(int id, bool on);
VESKMOBILEUTIL_API void terminationAll();
VESKMOBILEUTIL_API void unzipfile(const char* path);
VESKMOBILEUTIL_API int parseUtubedlUrl(const char* url, const char* cookies);
VESKMOBILEUTIL_API int search(const char* url, const char* cookies);
VESKMOBILEUTIL_API int associate(const char* text);
VESKMOBILEUTIL_API int associateHistory();
VESKMOBILEUTIL_API void saveAssociateHistory(const char* text);
VESKMOBILEUTIL_API void eraseAssociateHistory(const char* text);
VESKMOBILEUTIL_API void rsaEncrypt(const char* text, char* output);
VESKMOBILEUTIL_API void rsaDecrypt(const char* text, char* output);
VESKMOBILEUTIL_API int performRemoteUrl(const char* first, const char* second, bool flag);
VESKMOBILEUTIL_API bool isSearchMixedUlr(const char* url);
VESKMOBILEUTIL_API bool isUrlInSupportedSites(const char* url);
VESKMOBILEUTIL_API int convertSubtitleToLyrics(const char* path);
VESKMOBILEUTIL_API int convertVideoToMp3(int second, const char* path, int first);
VESKMOBILEUTIL_API bool setMediaMetadatas(const char* first, const char* second);
VESKMOBILEUTIL_API void setParseUtubedlUrlCallback(AnswerCallback callback);
VESKMOBILEUTIL_API void setSearchResultCallback(AnswerCallback callback);
VESKMOBILEUTIL_API void setAssociateCallback(TextCallback callback);
VESKMOBILEUTIL_API void setAssociateHistoryCallback(TextCallback callback);
VESKMOBILEUTIL_API void setPerformRemoteUrlCallback(AnswerCallback callback);
VESKMOBILEUTIL_API void setConvertVideoToMp3Callback(TextCallback callback);
VESKMOBILEUTIL_API void setSitesLoginUrlInfoCallback(JsonCallback callback);

} // extern "C"
} // namespace veskmobileutil
