#include "downloader/core/CookiesManage.h"

#include "downloader/core/DownloaderStoragePath.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkCookie>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>

namespace {

constexpr int searchPage = 2;
constexpr int parsePage = 4;

QString hostOf(const QString& address)
{
    return QUrl(address).host().remove(QRegularExpression("^www\\."));
}

/// The registrable domain: "example.com" for "a.example.com", "example.co.uk" for ".example.co.uk".
QString siteKey(const QString& hostOrAddress)
{
    const QString host = hostOrAddress.contains("://") ? QUrl(hostOrAddress).host() : hostOrAddress.toLower();
    if (!QHostAddress(host).isNull())
        return host;

    QUrl url;
    url.setHost(host.section('.', 0, -1, QString::SectionSkipEmpty));
    // Qt 5 offers its list of public suffixes in no other way.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const int suffixLabels = std::max(1, url.topLevelDomain().count('.'));
    QT_WARNING_POP
    return url.host().section('.', -suffixLabels - 1);
}

} // namespace

CookiesManage* CookiesManage::instance()
{
    static auto* const manager = new CookiesManage;
    return manager;
}

bool CookiesManage::getCookies(const QString& url, QString& cookies, const QString&, VeskmobileOperate)
{
    cookies.clear();
    const QString host = hostOf(url);
    if (host.isEmpty())
        return false;

    const QSharedPointer<CookieInfo> site = getCookieInfo(host);
    QString text;
    if (!site->cookieString(text))
        text = readCookieFile(host, *site);
    if (site->signedIn)
        cookies = text;
    return !cookies.isEmpty();
}

QString CookiesManage::readCookieFile(const QString& host, CookieInfo& site)
{
    if (!m_cookieFile.isValid()) {
        m_cookieFile = QSqlDatabase::addDatabase("QSQLITE", "cookies");
        m_cookieFile.setDatabaseName(webengine_cookies_file());
        // The file is the web engine's: never create it, and don't wait for its lock.
        m_cookieFile.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0");
    }
    if (!m_cookieFile.isOpen() && !m_cookieFile.open())
        return {};

    const QString ending = '.' + host;
    QSqlQuery query(m_cookieFile);
    query.prepare("SELECT name, value FROM cookies WHERE substr('.' || lower(host_key), ?) = ?");
    query.addBindValue(-ending.size());
    query.addBindValue(ending);
    query.exec();

    QStringList items;
    while (query.next()) {
        const QString name = query.value(0).toString();
        const QString value = query.value(1).toString();
        site.addCookie(name, value);
        items << name + '=' + value;
    }
    return items.join(';');
}

QSharedPointer<CookieInfo> CookiesManage::getCookieInfo(const QString& hostOrAddress)
{
    const QString key = siteKey(hostOrAddress);
    const QMutexLocker lock(&m_cacheMutex);
    QSharedPointer<CookieInfo>& site = m_cache[key];
    if (!site)
        site = QSharedPointer<CookieInfo>::create(key);
    return site;
}

void CookiesManage::onSitesLoginUrlInfo(const QString& json)
{
    for (const QJsonValue element : QJsonDocument::fromJson(json.toUtf8()).array()) {
        if (const QJsonArray pair = element.toArray(); pair.size() == 2)
            m_loginUrls[pair[0].toString()] = pair[1].toString();
    }
}

void CookiesManage::requestWebLogin(const QString& loginUrl, const QString& webUrl, const QString& param,
                                    VeskmobileOperate kind)
{
    const QSharedPointer<CookieInfo> site = getCookieInfo(hostOf(loginUrl));
    site->pending = {webUrl, param, kind};
    site->signedIn = false;
    emit toWebLogin(loginUrl);
}

void CookiesManage::onCookieAdded(const QNetworkCookie& cookie)
{
    const QSharedPointer<CookieInfo> site = getCookieInfo(cookie.domain());
    site->addCookie(cookie.name(), cookie.value());
    if (!site->signedIn || site->pending.kind == OPERATE_NONE || site->pending.webUrl.isEmpty())
        return;

    const CookieInfo::PendingOperation operation = std::exchange(site->pending, {});
    QString cookies;
    site->cookieString(cookies);
    getCookieInfo(operation.webUrl)->copyCookies(*site);

    emit toVeskMobileOpearate(operation.webUrl, cookies, operation.kind, operation.param);
    if (operation.kind & (OPERATE_SEARCH | OPERATE_PARSE_URL))
        emit toPage(searchPage);
    else if (operation.kind & OPERATE_PARSE_FLAGGED)
        emit toPage(parsePage);
    else if (operation.kind & OPERATE_REPARSE_ITEM)
        emit toDownloadingWindow(operation.webUrl);
}

void CookiesManage::onCookieRemoved(const QNetworkCookie& cookie)
{
    getCookieInfo(cookie.domain())->removeCookie(cookie.name());
}
