#pragma once

#include "downloader/core/VeskmobileOperate.h"

#include <QMap>
#include <QMutex>
#include <QString>

/// The cookies of one site, and the engine request that waits for a sign-in there.
class CookieInfo
{
public:
    struct PendingOperation {
        QString webUrl;
        QString param;
        VeskmobileOperate kind = OPERATE_NONE;
    };

    explicit CookieInfo(QString site) : m_site(std::move(site)) {}

    void addCookie(const QString& name, const QString& value);
    void removeCookie(const QString& name);
    /// Takes another site's cookies, without counting as signed in for it.
    void copyCookies(const CookieInfo& other);

    /// Fills "name=value;name=value" in name order; false when there are no cookies.
    bool cookieString(QString& text) const;

    bool signedIn = false;
    PendingOperation pending;

private:
    bool isSignInCookie(const QString& name) const;
    QMap<QString, QString> cookies() const;

    QString m_site;
    mutable QMutex m_mutex;
    QMap<QString, QString> m_cookies;
};
