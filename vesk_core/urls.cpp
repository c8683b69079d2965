#include "vesk_core/urls.h"

#include <QRegularExpression>

bool is_url(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.contains('\n') && !trimmed.contains(' ') && contains_url(trimmed);
}

bool contains_url(const QString& text)
{
    static const QRegularExpression start(R"(^((http|https|ftp)://|www\.)\w)",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    return start.match(text).hasMatch();
}

bool is_instagram_url(const QString& text)
{
    return text.contains("www.instagram.com");
}

QString favicon_url(const QString& url)
{
    constexpr int longest_scheme = 8; // "https://"
    if (!is_url(url))
        return {};
    return url.left(url.indexOf('/', longest_scheme)) + "/favicon.ico";
}
