/*
 * Passes the program's requests to the engine, a library loaded at run time, with text converted
 * to UTF-8. Parse and search requests first fetch cookies from CookiesManage and give it their
 * parameters as one text. Its signal toVeskMobileOpearate brings such a text back, and
 * onToVeskMobileOpearate splits it and repeats the request with the cookies supplied. Calls that
 * start work return an id by which later signals are matched. The constructor has to run first, as
 * it publishes the instance and loads the engine.
 */
#include "downloader/core/Veskmobileutil.h"

#include "downloader/core/AVDownloader.h"
#include "downloader/core/CookiesManage.h"
#include "downloader/core/EngineLibrary.h"
#include "platform/base/folders.h"

#include <QDebug>
#include <QUrl>

#include <atomic>

namespace {

// Size of the path buffer handed to the engine, counted in UTF-8 bytes with at least one closing
// zero: 2159 bytes fit, 2160 are refused.
constexpr int savePathBytes = 2160;
constexpr int rsaOutputBytes = 4096;
// A bit of the file type: 0x41 starts without high speed, 0x01 with it.
constexpr int noHighSpeedType = 0x40;

// Null until a bridge is constructed; a later one takes its place.
std::atomic<Veskmobileutil*> theBridge{nullptr};

// The order and number of the fields must match what onToVeskMobileOpearate expects for this kind,
// since it reads them by index after splitting at ";". A field must not contain that character, or
// the count no longer fits.
QByteArray cookiesFor(const QString& url, const QStringList& paramFields, VeskmobileOperate kind)
{
    QString cookies;
    CookiesManage::instance()->getCookies(url, cookies, paramFields.join(';'), kind);
    return cookies.toUtf8();
}

QString rsa(const EntryPoint<void(const char*, char*)>& operation, const QString& text)
{
    // Filled with zeros, so that the text read back ends where the operation stopped writing.
    QByteArray output(rsaOutputBytes, '\0');
    operation(text.toUtf8(), output.data());
    return QString::fromUtf8(output.constData());
}

} // namespace

Veskmobileutil::Veskmobileutil(QObject* parent)
    : Veskmobileutil(platform::program_folder() + "/libveskmobileutil.so", parent)
{
}

Veskmobileutil::Veskmobileutil(const QString& libraryPath, QObject* parent) : QObject(parent)
{
    // Set before the engine is loaded, so that instance() already answers while the callbacks are
    // being registered.
    theBridge = this;
    loadEngine(libraryPath);

    CookiesManage* cookies = CookiesManage::instance();
    connect(cookies, &CookiesManage::toVeskMobileOpearate, this, &Veskmobileutil::onToVeskMobileOpearate);
    connect(this, &Veskmobileutil::sSitesLoginUrlInfo, cookies, &CookiesManage::onSitesLoginUrlInfo);
}

// Defined here because destroying m_engine needs the complete EngineLibrary type.
Veskmobileutil::~Veskmobileutil() = default;

Veskmobileutil* Veskmobileutil::instance()
{
    return theBridge;
}

void Veskmobileutil::loadEngine(const QString& libraryPath)
{
    m_engine = std::make_unique<EngineLibrary>(libraryPath);
    // A failed load is only logged. m_engine is set all the same, so the other methods use it
    // without a null check.
    if (!m_engine->library.isLoaded())
        qWarning() << "load library veskmobileutil failed" << m_engine->library.errorString();
    registerDownloadCallbacks();
    registerAnswerCallbacks();
}

void Veskmobileutil::checkUpdateYoutbueDl(const QString& paths)
{
    m_engine->checkUpdateYoutbueDl(paths.toUtf8());
}

void Veskmobileutil::setProxyServer(const QString& server, const QString& credentials)
{
    m_engine->setProxyServer(server.toUtf8(), credentials.toUtf8());
}

void Veskmobileutil::setDownloadTask(int count)
{
    m_engine->setDownloadTask(count);
}

int Veskmobileutil::parseUrl(int type, const QString& url, int quality, const QString& subtitleFormat,
                             const QString& subtitleLanguage, const QString& savePath, bool flag, const QString& param)
{
    // Seven fields, read back by index when the request is repeated; the flag travels as "1" or
    // "0".
    const QByteArray cookies = cookiesFor(url,
                                          {QString::number(type), QString::number(quality), subtitleFormat,
                                           subtitleLanguage, savePath, QString::number(flag), param},
                                          OPERATE_PARSE_URL);
    return ensureAnswer(m_engine->parseUrl(type, url.toUtf8(), quality, subtitleFormat.toUtf8(),
                                           subtitleLanguage.toUtf8(), savePath.toUtf8(), cookies, flag, param.toUtf8()),
                        param);
}

int Veskmobileutil::requestFromRemoteWwebServer(const QString& url)
{
    // The cookies belong to the bare address, while the engine gets the text with its decoration.
    const QByteArray cookies = cookiesFor(strip_parse_decoration(url), {url}, OPERATE_PARSE_URL);
    // The part after the last "param*" mark is what a failure reports back: a text ending in
    // "param*7 gives "7". Without the mark it is the whole text.
    return ensureAnswer(m_engine->requestFromRemoteWwebServer(url.toUtf8(), cookies), url.section("\"param*", -1));
}

int Veskmobileutil::ensureAnswer(int callbackId, const QString& param)
{
    // A negative id means that the engine did not take the request, so the failure is signalled
    // from here. It is queued because the caller must first receive the id to recognise the
    // signal; emitted directly, it would arrive before this call returns.
    if (callbackId < 0) {
        const auto fail = [=] {
            emit sRequestFromRemoteWwebServer(callbackId, AVDownloader::STATUS_INTERNAL_ERROR, param);
        };
        QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
    }
    return callbackId;
}

int Veskmobileutil::downloadFile(const QString& url, const QString& savePath, const QString& standbyUrls, bool flag,
                                 int fileType, int quality)
{
    const QByteArray path = savePath.toUtf8();
    if (path.size() >= savePathBytes) {
        qDebug() << "Veskmobileutil::downloadFile: the save path is too long";
        return -1;
    }
    // Cuts off the quality that ParseAnswer appends to an audio address: "V;A", marker, "128"
    // becomes "V;A". A marker at position 0 is left in, as cutting there would leave no address.
    const int marker = url.lastIndexOf(audio_quality_marker);
    const QString address = marker > 0 ? url.left(marker) : url;
    const int taskId = m_engine->downloadFile(address.toUtf8(), path.leftJustified(savePathBytes, '\0'), flag, fileType,
                                              quality, standbyUrls.toUtf8());

    const bool isProgramData = savePath.endsWith(".exe") || savePath.endsWith(".dmg") || savePath.endsWith(".json");
    // High speed is for typed media only: type 0, types with the excluded bit and files with these
    // three endings start without it.
    if (fileType != 0 && !(fileType & noHighSpeedType) && !isProgramData)
        setHightSpeedDownload(taskId, true);
    return taskId;
}

void Veskmobileutil::pauseDownload(int taskId)
{
    m_engine->pauseDownload(taskId);
}

void Veskmobileutil::goonDownload(int taskId)
{
    m_engine->goonDownload(taskId);
    // Asked for again after resuming, here whatever the file type.
    setHightSpeedDownload(taskId, true);
}

void Veskmobileutil::stopDownload(int taskId)
{
    m_engine->stopDownload(taskId);
}

void Veskmobileutil::cancelDownoad(int id)
{
    m_engine->cancelDownoad(id);
}

void Veskmobileutil::removeDownloadParts(const QString& savePath)
{
    m_engine->removeDownloadParts(savePath.toUtf8().constData());
}

void Veskmobileutil::setHightSpeedDownload(int taskId, bool on)
{
    m_engine->setHightSpeedDownload(taskId, on);
}

void Veskmobileutil::terminationAll()
{
    m_engine->terminationAll();
}

int Veskmobileutil::getMediaDuration(const QString& path)
{
    return m_engine->getMediaDuration(path.toUtf8());
}

bool Veskmobileutil::isSearchlistUrl(const QString& url)
{
    return m_engine->isSearchlistUrl(url.toUtf8());
}

bool Veskmobileutil::isPageReaderInstalled()
{
    return m_engine->isPageReaderInstalled();
}

bool Veskmobileutil::isSearchMixedUlr(const QString& url)
{
    return m_engine->isSearchMixedUlr(url.toUtf8());
}

bool Veskmobileutil::isUrlInSupportedSites(const QString& url)
{
    return m_engine->isUrlInSupportedSites(url.toUtf8());
}

bool Veskmobileutil::isLoginCookiesTagMatched(const QString& site, const QString& cookieName)
{
    return m_engine->isLoginCookiesTagMatched(site.toUtf8(), cookieName.toUtf8());
}

int Veskmobileutil::parseUtubedlUrl(const QString& url, int page, int downloadIdx, bool flag)
{
    const QByteArray cookies = cookiesFor(url, {QString::number(page), QString::number(downloadIdx)},
                                          flag ? OPERATE_PARSE_FLAGGED : OPERATE_PARSE_UTUBEDL);
    const int callbackId = m_engine->parseUtubedlUrl(url.toUtf8(), cookies);
    // Ties the engine's id to the page and index; a repeated request gets a new id and is tied to
    // the same two.
    rememberParseRequest(callbackId, page, downloadIdx, url);
    return callbackId;
}

int Veskmobileutil::search(const QString& url, int searchSiteType, int datetime)
{
    // The words searched for are the user's and stay out of the log.
    qDebug("search on: %s", qUtf8Printable(QUrl(url).host()));
    // The caller gets this number and not the engine's id. A search repeated after a sign-in has a
    // new engine id, but its param text, say "5;0;2", files it under search 5 again.
    const int searchIndxId = nextSearchId();

    QByteArray cookies;
    // Only an address with this ending, in either spelling, is searched with cookies; others go
    // out with none.
    if (url.endsWith("&OstrelSearch = 1") || url.endsWith("&OstrelSearch=1")) {
        cookies =
            cookiesFor(url, {QString::number(searchIndxId), QString::number(datetime), QString::number(searchSiteType)},
                       OPERATE_SEARCH);
    } else {
        qDebug("[Cookies check failed]");
    }
    rememberSearchRequest(m_engine->search(url.toUtf8(), cookies), searchIndxId, datetime, searchSiteType);
    return searchIndxId;
}

int Veskmobileutil::associate(const QString& text)
{
    return m_engine->associate(text.toUtf8());
}

int Veskmobileutil::associateHistory()
{
    return m_engine->associateHistory();
}

void Veskmobileutil::saveAssociateHistory(const QString& text)
{
    m_engine->saveAssociateHistory(text.toUtf8());
}

void Veskmobileutil::eraseAssociateHistory(const QString& text)
{
    m_engine->eraseAssociateHistory(text.toUtf8());
}

void Veskmobileutil::unzipfile(const QString& path)
{
    m_engine->unzipfile(path.toUtf8());
}

QString Veskmobileutil::rsaEncrypt(const QString& text)
{
    return rsa(m_engine->rsaEncrypt, text);
}

QString Veskmobileutil::rsaDecrypt(const QString& text)
{
    return rsa(m_engine->rsaDecrypt, text);
}

int Veskmobileutil::performRemoteUrl(const QString& first, const QString& second, bool flag)
{
    return m_engine->performRemoteUrl(first.toUtf8(), second.toUtf8(), flag);
}

int Veskmobileutil::convertSubtitleToLyrics(const QString& path)
{
    return m_engine->convertSubtitleToLyrics(path.toUtf8());
}

int Veskmobileutil::convertVideoToMp3(const QString& path, int first, int second)
{
    // The engine takes `second` before the path and `first` after it. Both are ints, so the
    // compiler would not notice a swap.
    return m_engine->convertVideoToMp3(second, path.toUtf8(), first);
}

bool Veskmobileutil::setMediaMetadatas(const QString& first, const QString& second)
{
    return m_engine->setMediaMetadatas(first.toUtf8(), second.toUtf8());
}

void Veskmobileutil::onToVeskMobileOpearate(const QString& webUrl, const QString& cookies, int op, const QString& param)
{
    // The number of fields is checked before any is read by index, which keeps the indexes in
    // range. A text with another count is dropped without a signal.
    const QStringList fields = param.split(';');
    const auto number = [&fields](int index) { return fields[index].toInt(); };
    const QByteArray url = webUrl.toUtf8();

    if (op == OPERATE_SEARCH && fields.size() == 3) {
        rememberSearchRequest(m_engine->search(url, cookies.toUtf8()), number(0), number(1), number(2));
    } else if ((op == OPERATE_PARSE_UTUBEDL || op == OPERATE_PARSE_FLAGGED) && fields.size() == 2) {
        rememberParseRequest(m_engine->parseUtubedlUrl(url, cookies.toUtf8()), number(0), number(1), webUrl);
    } else if (op == OPERATE_PARSE_URL && fields.size() == 7) {
        m_engine->parseUrl(number(0), url, number(1), fields[2].toUtf8(), fields[3].toUtf8(), fields[4].toUtf8(),
                           cookies.toUtf8(), number(5) != 0, fields[6].toUtf8());
    } else if (op == OPERATE_REPARSE_ITEM) {
        // Here the whole text is the file id, and the repetition is left to whoever receives the
        // signal.
        emit sReparseDownloadItem(param.toInt());
    }
}

QString decorate_parse_url(const QString& url, const QString& quality, const QString& type, const QString& subtitleLan)
{
    // All four values go in with one arg() call: an address may contain codes such as %1F, which a
    // chained call would take for a place marker. X, 720, 2 and en give
    // X"quality*720"type*2"subtitleLan*en"param*, open at the end for the param.
    return QString(R"(%1"quality*%2"type*%3"subtitleLan*%4"param*)").arg(url, quality, type, subtitleLan);
}

QString strip_parse_decoration(const QString& text)
{
    // Text without decoration comes back whole, since indexOf() gives -1 and left() then returns
    // everything.
    return text.left(text.indexOf("\"quality"));
}
