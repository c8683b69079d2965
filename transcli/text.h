// Building and taking apart texts.
#pragma once

#include "transcli/av.h"

#include <cstdarg>
#include <optional>
#include <string_view>

namespace transcli {

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat_text(const char* format, va_list arguments);

inline const char* text_or(const char* text, const char* fallback)
{
    return text ? text : fallback;
}

inline bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

/// Takes `prefix` off the front of `text` when it is there.
bool strip_prefix(std::string& text, std::string_view prefix);

/// A text cut at the first separator; `tail` is absent when there was none.
struct Cut {
    std::string head;
    std::optional<std::string> tail;
};
Cut cut_at(std::string_view text, char separator);

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The texts that `describe` gives for the items, with `separator` between them.
template <class Items, class Describe>
std::string join(const Items& items, const char* separator, Describe describe)
{
    std::string text;
    const char* gap = "";
    for (const auto& item : items) {
        text.append(gap).append(describe(item));
        gap = separator;
    }
    return text;
}

/// The integer at the start of a text (0 when there is none), and what follows it.
struct LeadingNumber {
    int value;
    std::string rest;
};
/// Base 0 also reads "0x" as hexadecimal and a leading 0 as octal.
LeadingNumber leading_number(const std::string& text, int base = 0);

/// The libraries' text for one of their error codes.
std::string error_text(int code);
const char* media_type_name(AVMediaType type);
/// A timestamp in seconds, or "NOPTS".
std::string seconds_text(int64_t time, AVRational time_base);
/// "LABEL:ticks LABEL_time:seconds", the unit of the -debug_ts lines.
std::string stamp_text(const char* label, int64_t time, AVRational time_base);
/// stamp_text() of a packet's pts and dts.
std::string packet_stamps_text(const AVPacket& packet, AVRational time_base);

} // namespace transcli
