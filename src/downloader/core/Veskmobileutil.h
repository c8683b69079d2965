#pragma once

#include "downloader/core/VeskmobileOperate.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <optional>

struct EngineLibrary;

/// The bridge to the download engine library. Operations are called on the GUI thread and never wait for an answer;
/// the signals come from the engine's threads. Without the library, an operation that gives an id gives -1.
class Veskmobileutil : public QObject
{
    Q_OBJECT

public:
    /// The `kind` of standbyUrls().
    enum StandbyKind { AudioStandby = 32, VideoStandby = 64 };

    explicit Veskmobileutil(QObject* parent = nullptr);
    Veskmobileutil(const QString& libraryPath, QObject* parent);
    ~Veskmobileutil() override;

    /// Null until start-up has made the bridge.
    static Veskmobileutil* instance();

    void checkUpdateYoutbueDl(const QString& paths);
    void setProxyServer(const QString& server, const QString& credentials);
    void setDownloadTask(int count);

    /// Both are answered by sRequestFromRemoteWwebServer, also when there is no engine.
    int parseUrl(int type, const QString& url, int quality, const QString& subtitleFormat,
                 const QString& subtitleLanguage, const QString& savePath, bool flag, const QString& param);
    int requestFromRemoteWwebServer(const QString& url);

    /// Returns the task id that the download signals carry. With the defaults it fetches a plain file.
    int downloadFile(const QString& url, const QString& savePath, const QString& standbyUrls = {}, bool flag = false,
                     int fileType = 0, int quality = 0);
    void pauseDownload(int taskId);
    void goonDownload(int taskId);
    void stopDownload(int taskId);
    /// Takes a task id or a parse id.
    void cancelDownoad(int id);
    /// Removes what was fetched for a save path, whichever run fetched it.
    void removeDownloadParts(const QString& savePath);
    void setHightSpeedDownload(int taskId, bool on);
    void terminationAll();

    int getMediaDuration(const QString& path);
    bool isSearchlistUrl(const QString& url);
    /// False also without the engine library.
    bool isPageReaderInstalled();
    bool isSearchMixedUlr(const QString& url);
    bool isUrlInSupportedSites(const QString& url);
    bool isLoginCookiesTagMatched(const QString& site, const QString& cookieName);

    int parseUtubedlUrl(const QString& url, int page, int downloadIdx, bool flag);
    /// Returns the search index that sSearchResult will carry.
    int search(const QString& url, int searchSiteType, int datetime);
    int associate(const QString& text);
    int associateHistory();
    void saveAssociateHistory(const QString& text);
    void eraseAssociateHistory(const QString& text);
    void unzipfile(const QString& path);
    QString rsaEncrypt(const QString& text);
    QString rsaDecrypt(const QString& text);
    int performRemoteUrl(const QString& first, const QString& second, bool flag);
    int convertSubtitleToLyrics(const QString& path);
    int convertVideoToMp3(const QString& path, int first, int second);
    bool setMediaMetadatas(const QString& first, const QString& second);

    /// Keeps the standby addresses of an answer to parseUtubedlUrl().
    void storeParseFormats(const QString& url, const QString& answer);
    /// The standby addresses of a page for one quality, joined by ";".
    QString standbyUrls(int kind, const QString& url, int quality);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                      qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, const QString& response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, const QString& response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString& response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAllTaskFinished();
    void sAssociate(int callbackId, const QString& arrayJson);
    void sAssociateHistory(int callbackId, const QString& historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void sConvertSubtitleToLyric(int callbackId, const QString& resultLyricFile);
    void sConvertVideoToMp3(int callbackId, const QString& resultMp3File);
    void sSitesLoginUrlInfo(const QString& json);
    void sReparseDownloadItem(int fileId);

public slots:
    /// Repeats a request with the cookies of a fresh sign-in. `op` is a VeskmobileOperate.
    void onToVeskMobileOpearate(const QString& webUrl, const QString& cookies, int op, const QString& param);

private:
    struct ParseRequestInfo {
        int page;
        int downloadIdx;
        QString url;
    };
    struct SearchRequestInfo {
        int searchIndxId;
        int datetime;
        int callbackId;
        int searchSiteType;
    };
    struct StandbyFormats {
        void addUrl(int quality, const QString& url);
        QMap<int, QString> urlsByQuality;
    };

    void loadEngine(const QString& libraryPath);
    void registerDownloadCallbacks();
    void registerAnswerCallbacks();
    /// Returns `callbackId`. When the request never reached an engine, answers it with a failure.
    int ensureAnswer(int callbackId, const QString& param);

    int nextSearchId();
    void rememberParseRequest(int callbackId, int page, int downloadIdx, const QString& url);
    std::optional<ParseRequestInfo> takeParseRequest(int callbackId);
    void rememberSearchRequest(int callbackId, int searchIndxId, int datetime, int searchSiteType);
    /// Nothing when a later request has taken the search index over.
    std::optional<SearchRequestInfo> takeSearchRequest(int callbackId);

    std::unique_ptr<EngineLibrary> m_engine;
    QMutex m_idMutex;
    int m_searchIndexCounter = 0;
    QMutex m_parseMutex;
    QMap<int, ParseRequestInfo> m_parseRequests;
    QMutex m_searchMutex;
    QMap<int, SearchRequestInfo> m_searchRequestsByIndex;
    QMutex m_standbyMutex;
    QMap<QString, StandbyFormats> m_standbyTable;
};

/// Follows the audio address in a record's download_url, with the audio quality behind it.
inline constexpr char audio_quality_marker[] = "&trovesk_quality=";

/// The address for requestFromRemoteWwebServer(); the caller appends the param.
QString decorate_parse_url(const QString& url, const QString& quality, const QString& type, const QString& subtitleLan);
QString strip_parse_decoration(const QString& text);
