#include "downloader/core/CookieInfo.h"

#include "downloader/core/Veskmobileutil.h"

void CookieInfo::addCookie(const QString& name, const QString& value)
{
    signedIn = signedIn || isSignInCookie(name);
    const QMutexLocker lock(&m_mutex);
    m_cookies[name] = value;
}

void CookieInfo::removeCookie(const QString& name)
{
    signedIn = signedIn && !isSignInCookie(name);
    const QMutexLocker lock(&m_mutex);
    m_cookies.remove(name);
}

void CookieInfo::copyCookies(const CookieInfo& other)
{
    const QMap<QString, QString> copy = other.cookies();
    const QMutexLocker lock(&m_mutex);
    m_cookies = copy;
}

bool CookieInfo::cookieString(QString& text) const
{
    const QMap<QString, QString> all = cookies();
    QStringList items;
    for (auto cookie = all.begin(); cookie != all.end(); ++cookie)
        items << cookie.key() + '=' + cookie.value();
    text = items.join(';');
    return !text.isEmpty();
}

bool CookieInfo::isSignInCookie(const QString& name) const
{
    return Veskmobileutil::instance()->isLoginCookiesTagMatched(m_site, name);
}

QMap<QString, QString> CookieInfo::cookies() const
{
    const QMutexLocker lock(&m_mutex);
    return m_cookies;
}
