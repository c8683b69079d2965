/*
 * Formats sizes, durations, names and paths as text, and reads a duration back. The functions keep
 * no state and answer new strings, leaving their arguments alone. Both duration formats share
 * format_clock() and differ only in their patterns.
 */
#include "vesk_core/text_format.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

constexpr int seconds_per_minute = 60;
constexpr int seconds_per_hour = 3600;
constexpr int max_name_length = 128;
// A character can take three bytes in UTF-8, so 128 of them may need 384. The 25 bytes left over
// give room for an ending.
constexpr int max_name_bytes = 230; // Of the 255 that file systems allow.

/// Fills a pattern of two numbers below an hour, and one of three from then on.
QString format_clock(int seconds, const QString& short_pattern, const QString& long_pattern)
{
    const auto two_digits = [](int number) { return QString::number(number).rightJustified(2, '0'); };
    seconds = std::max(seconds, 0);
    // 3725 seconds leave 125 after the full hour, which is 2 minutes and 5 seconds: "01:02:05".
    const QString minutes = two_digits(seconds % seconds_per_hour / seconds_per_minute);
    const QString rest = two_digits(seconds % seconds_per_minute);
    if (seconds < seconds_per_hour)
        return short_pattern.arg(minutes, rest);
    return long_pattern.arg(two_digits(seconds / seconds_per_hour), minutes, rest);
}

} // namespace

QString format_size_string(qint64 size, bool dash_when_empty)
{
    constexpr qint64 kilo = 1024;
    constexpr qint64 mega = kilo * kilo;
    constexpr qint64 giga = mega * kilo;
    const auto in = [size](qint64 unit) { return QString::number(double(size) / double(unit), 'f', 2); };

    if (size <= 0 && dash_when_empty)
        return "--";
    // A size of 0 gets here only without the dash and gives "0B"; 1536 goes on to "1.50KB".
    if (size < kilo)
        return QString("%1B").arg(size);
    if (size < mega)
        return in(kilo) + "KB";
    if (size < giga)
        return in(mega) + "MB";
    return in(giga) + "GB";
}

QString format_duration_string(int seconds)
{
    return format_clock(seconds, "%1:%2", "%1:%2:%3");
}

QString format_duration_string_use_hms(int seconds)
{
    return format_clock(seconds, "%1m%2s", "%1h%2m%3s");
}

int str_to_time(const QString& text)
{
    using limits = std::numeric_limits<int>;
    qint64 seconds = 0;
    // "1:02:03" runs through 1, 62 and 3723. A part that is no number counts as 0. Clamping at
    // each step keeps the next product within 64 bits.
    for (const QString& part : text.split(':'))
        seconds = std::clamp<qint64>(seconds * seconds_per_minute + part.toInt(), limits::min(), limits::max());
    return int(seconds);
}

QString format_path_name_string(const QString& name)
{
    QString result = name.simplified();
    for (const QChar unwanted : QStringLiteral("\\/:*?\"<>|'%_#"))
        result.replace(unwanted, ' ');

    result.truncate(max_name_length);
    // Cutting may split a surrogate pair, so a high half left at the end is dropped as well. The
    // bytes are counted anew after each cut.
    while (!result.isEmpty() && (QChar(result.back()).isHighSurrogate() || result.toUtf8().size() > max_name_bytes))
        result.chop(1);
    return result;
}

QString format_dir_path(const QString& path)
{
    const QString result = QString(path).replace('\\', '/');
    // An empty path stays empty, as a slash alone would mean the root.
    return result.isEmpty() || result.endsWith('/') ? result : result + '/';
}

QString format_windows_dir_path(const QString& path)
{
    return QString(path).replace('/', '\\');
}

QString file_seperator()
{
    return "/";
}

QString format_sqlite_text(const QString& text)
{
    // "it's" becomes "it''s", which suits only text placed between single quotes.
    return QString(text).replace('\'', "''");
}

QString format_search_text(const QString& text)
{
    QString result = text.simplified();
    // These are removed without a blank in their place: "a|b" becomes "ab".
    for (const QChar unwanted : QStringLiteral("\\*\"<>|'"))
        result.remove(unwanted);
    return result;
}

QString format_tooltip_text(const QString& text)
{
    // Only the text is escaped, so "<b>" in it shows as typed.
    return "<html><head/><body><p><span style=\"font-size:8pt; color:#333333; background-color:white\">" +
           text.toHtmlEscaped() + "</span></p></body></html>";
}

QString tooltip_stylesheet()
{
    return "QToolTip {background: white;color: #5C5C5C;font-size: 8pt;border: 0.5px solid #5C5C55;border-radius: 0px;}";
}
