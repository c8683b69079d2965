/*
 * Cleans and classifies addresses by their text alone. pageAddress() writes double quotes as %22,
 * which leaves the bare quote free as a mark: linkFromPage() hides semicolons behind it, and
 * readDecoratedAddress() finds its fields by it. The checks for list pages and sign-in cookies
 * each search a table of rules by host.
 */
#include "platform/download_engine/addresses.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

namespace veskmobileutil {
namespace {

// A page address never holds a bare double quote, so this cannot be mistaken for a part of one.
const QString hiddenSemicolon = QStringLiteral("\"3B");

// The text is a path pattern in one table and an exact cookie name in the other.
struct SiteRule {
    const char* site;
    const char* text;
};

// Patterns for the path of a list page.
constexpr SiteRule listPaths[] = {
    {"youtube.com", "^/(playlist|results|feed/|hashtag/|(channel/|c/|user/|@)(?!.*/live/?$))"},
    {"tiktok.com", "^/(@[^/]+/?$|search|tag/|music/)"},
    {"vimeo.com", "^/(search|(channels|showcase|album|groups)/[^/]+/?$)"},
    {"dailymotion.com", "^/(playlist/|search/)"},
    {"twitch.tv", "^/(search|directory|collections/|[^/]+/(videos|clips)/?$)"},
    {"reddit.com", "^/(search|(r|user)/[^/]+/?$)"},
    {"twitter.com", "^/search"},
    {"x.com", "^/search"},
    {"soundcloud.com", "^/(search|[^/]+/sets/)"},
};

constexpr SiteRule signInCookies[] = {
    {"youtube.com", "LOGIN_INFO"}, {"facebook.com", "c_user"},       {"instagram.com", "sessionid"},
    {"tiktok.com", "sessionid"},   {"twitter.com", "auth_token"},    {"x.com", "auth_token"},
    {"twitch.tv", "auth-token"},   {"reddit.com", "reddit_session"}, {"vimeo.com", "is_logged_in"},
};

bool belongsTo(const QString& host, const QString& site)
{
    // The added dot accepts "m.youtube.com" for "youtube.com" but not "notyoutube.com".
    return host == site || host.endsWith('.' + site);
}

} // namespace

QString pageAddress(const QString& text)
{
    const QString address = text.trimmed().replace('"', "%22");
    return address.startsWith("www.", Qt::CaseInsensitive) ? "http://" + address : address;
}

QString linkFromPage(const QString& page)
{
    return QString(page).replace(';', hiddenSemicolon);
}

QString pageFromLink(const QString& link)
{
    // The semicolons must come back first, since pageAddress() would turn the quote of the mark
    // into %22.
    return pageAddress(QString(link).replace(hiddenSemicolon, ";"));
}

ParseRequest readDecoratedAddress(const QString& text)
{
    // Without the mark the fields stay empty, and left(-1) below returns the whole text as the
    // address.
    const int start = text.indexOf("\"quality*");
    const QString fields = start < 0 ? QString() : text.mid(start);
    const auto field = [&fields](const QString& tag) { return fields.section('"' + tag + '*', 1).section('"', 0, 0); };

    QString quality = field("quality");
    // "720p" becomes 720; a missing field becomes 0, which sets no limit.
    quality.chop(1); // "p" or "k"
    return {{pageAddress(text.left(start)), field("type") == "music", quality.toInt()},
            field("subtitleLan"),
            field("param")};
}

QUrl proxyAddress(const QString& server, const QString& credentials)
{
    if (server.isEmpty())
        return {};
    QUrl proxy(server.contains("://") ? server : "http://" + server);
    if (!credentials.isEmpty()) {
        proxy.setUserName(credentials.section(':', 0, 0));
        // Takes all after the first colon, so a password may contain colons.
        proxy.setPassword(credentials.section(':', 1));
    }
    return proxy;
}

bool isLocalAddress(const QString& address)
{
    const QString host = QUrl(address).host();
    // A host name that is no IP literal gives a null QHostAddress, which is not a loopback. The
    // address needs its scheme, or QUrl finds no host.
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool isListAddress(const QString& address)
{
    const QUrl url(pageAddress(address));
    return std::any_of(std::begin(listPaths), std::end(listPaths), [&url](const SiteRule& rule) {
        // The path excludes the query, so a watch page with a list parameter is no list.
        // "/@name/videos" is one, while "/@name/live" is exempted by its pattern.
        return belongsTo(url.host(), rule.site) && url.path().contains(QRegularExpression(rule.text));
    });
}

bool isSignInCookie(const QString& site, const QString& name)
{
    return std::any_of(std::begin(signInCookies), std::end(signInCookies),
                       [&](const SiteRule& rule) { return belongsTo(site, rule.site) && name == rule.text; });
}

} // namespace veskmobileutil
