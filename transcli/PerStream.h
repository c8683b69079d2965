#pragma once

#include "transcli/codec_options.h"
#include "transcli/text.h"

namespace transcli {

/// Every occurrence of an option that takes a stream specifier, in command-line order.
template <class T>
class PerStream
{
public:
    struct SpecifierOpt {
        std::string specifier;
        T value;
    };

    /// `names` is how a warning calls the option, such as "-q or -qscale".
    explicit PerStream(const char* names) : m_names(names) {}

    const std::vector<SpecifierOpt>& entries() const { return m_entries; }
    void append(std::string specifier, T value) { m_entries.push_back({std::move(specifier), std::move(value)}); }

    /// The last value whose specifier selects the stream. An invalid specifier ends the run.
    std::optional<T> match_per_stream_opt(AVFormatContext* context, AVStream* stream) const
    {
        const SpecifierOpt* last = nullptr;
        int matches = 0;
        for (const SpecifierOpt& entry : m_entries) {
            if (stream_matches(context, stream, entry.specifier)) {
                last = &entry;
                ++matches;
            }
        }
        if (matches > 1)
            warn_of_repetition(*last, stream->index);
        return last ? std::optional(last->value) : std::nullopt;
    }

    /// The last value whose specifier is exactly this one, such as "v".
    std::optional<T> match_per_type_opt(const std::string& specifier) const
    {
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
            if (entry->specifier == specifier)
                return entry->value;
        }
        return std::nullopt;
    }

private:
    void warn_of_repetition(const SpecifierOpt& used, int stream_index) const
    {
        std::string value;
        if constexpr (std::is_arithmetic_v<T>)
            value = std::to_string(used.value);
        else
            value = used.value;
        const std::string first_name(m_names.substr(0, m_names.find_first_of(", ")));
        av_log(nullptr, AV_LOG_WARNING,
               "Multiple %s options specified for stream %d, only the last option '%s%s%s %s' will be used.\n",
               m_names.data(), stream_index, first_name.c_str(), used.specifier.empty() ? "" : ":",
               used.specifier.c_str(), value.c_str());
    }

    std::string_view m_names;
    std::vector<SpecifierOpt> m_entries;
};

} // namespace transcli
