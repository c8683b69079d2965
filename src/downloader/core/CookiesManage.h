#pragma once

#include "downloader/core/CookieInfo.h"

#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>

class QNetworkCookie;

/// Gives the engine the web view's cookies for the sites at which the user is signed in. GUI thread only.
class CookiesManage : public QObject
{
    Q_OBJECT

public:
    static CookiesManage* instance();

    /// Fills the cookie text for a page. It is empty, and the result false, unless the site's sign-in cookie is there.
    /// `param` and `kind` describe the caller's request; only requestWebLogin() keeps such a description.
    bool getCookies(const QString& url, QString& cookies, const QString& param, VeskmobileOperate kind);

    /// The record of the site of a host, a cookie domain or an address.
    QSharedPointer<CookieInfo> getCookieInfo(const QString& hostOrAddress);

    /// Asks for a sign-in, after which the described request is repeated.
    void requestWebLogin(const QString& loginUrl, const QString& webUrl, const QString& param, VeskmobileOperate kind);

public slots:
    /// Takes the engine's JSON array of [site, sign-in address] pairs.
    void onSitesLoginUrlInfo(const QString& json);
    void onCookieAdded(const QNetworkCookie& cookie);
    void onCookieRemoved(const QNetworkCookie& cookie);

signals:
    void toWebLogin(const QString& url);
    void toPage(int page);
    void toVeskMobileOpearate(const QString& webUrl, const QString& cookies, VeskmobileOperate op,
                              const QString& param);
    void toDownloadingWindow(const QString& sourceUrl);

private:
    CookiesManage() = default;

    /// Adds the stored cookies of a host and its subdomains to `site`, and returns them as a cookie text.
    QString readCookieFile(const QString& host, CookieInfo& site);

    QSqlDatabase m_cookieFile;
    QMutex m_cacheMutex;
    QMap<QString, QSharedPointer<CookieInfo>> m_cache;
    QMap<QString, QString> m_loginUrls;
};
