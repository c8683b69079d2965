/*
 * Formats, cuts and parses small texts, and turns error codes and timestamps into the wording used
 * in log lines; the stamp functions build on one another.
 */
#include "transcli/text.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace transcli {

std::string format_text(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return text;
}

std::string vformat_text(const char* format, va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A formatting error gives a negative length and thus an empty text.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

bool strip_prefix(std::string& text, std::string_view prefix)
{
    if (!starts_with(text, prefix))
        return false;
    text.erase(0, prefix.size());
    return true;
}

Cut cut_at(std::string_view text, char separator)
{
    const size_t position = text.find(separator);
    if (position == std::string_view::npos)
        return {std::string(text), std::nullopt};
    // Later separators stay in the tail: "a=b=c" gives "a" and "b=c", while "a=" gives an empty
    // tail, not an absent one.
    return {std::string(text.substr(0, position)), std::string(text.substr(position + 1))};
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // The remainder counts as a piece too, so an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

LeadingNumber leading_number(const std::string& text, int base)
{
    char* rest = nullptr;
    const long value = std::strtol(text.c_str(), &rest, base);
    // Values beyond int are clamped to its limits. "12k" gives 12 and "k"; without digits the
    // whole text is left over.
    return {int(std::clamp<long>(value, INT_MIN, INT_MAX)), rest};
}

std::string error_text(int code)
{
    char text[128];
    // Codes unknown to the library go to the system's error texts.
    return av_strerror(code, text, sizeof text) < 0 ? std::strerror(AVUNERROR(code)) : text;
}

const char* media_type_name(AVMediaType type)
{
    return text_or(av_get_media_type_string(type), "unknown");
}

std::string seconds_text(int64_t time, AVRational time_base)
{
    return time == AV_NOPTS_VALUE ? "NOPTS" : format_text("%.6g", double(time) * av_q2d(time_base));
}

std::string stamp_text(const char* label, int64_t time, AVRational time_base)
{
    const std::string ticks = time == AV_NOPTS_VALUE ? "NOPTS" : std::to_string(time);
    // For example, 90000 ticks of 1/90000 second labelled "pkt_pts" read "pkt_pts:90000
    // pkt_pts_time:1".
    return format_text("%s:%s %s_time:%s", label, ticks.c_str(), label, seconds_text(time, time_base).c_str());
}

std::string packet_stamps_text(const AVPacket& packet, AVRational time_base)
{
    return stamp_text("pkt_pts", packet.pts, time_base) + " " + stamp_text("pkt_dts", packet.dts, time_base);
}

} // namespace transcli
