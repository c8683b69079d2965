/*
 * Sets the process-wide log level and flags and can copy messages to a report file. parse_loglevel
 * searches the raw words for the logging options, while opt_loglevel and opt_report handle the
 * same options when called one by one. Both ways end in set_loglevel and init_report. init_report
 * opens the file once and then installs a callback that feeds both the library's default output
 * and the file. What threads write to the file is serialized by report_mutex.
 */
#include "transcli/logging.h"

#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace transcli {
namespace {

constexpr std::pair<const char*, int> log_levels[] = {
    {"quiet", AV_LOG_QUIET},     {"panic", AV_LOG_PANIC},     {"fatal", AV_LOG_FATAL},
    {"error", AV_LOG_ERROR},     {"warning", AV_LOG_WARNING}, {"info", AV_LOG_INFO},
    {"verbose", AV_LOG_VERBOSE}, {"debug", AV_LOG_DEBUG},     {"trace", AV_LOG_TRACE}};

// Never closed: any thread of the host may log for as long as the process lives.
std::FILE* report_file = nullptr;
// Filters the file alone; the level for the default output is set separately.
int report_file_level = AV_LOG_DEBUG;
// Guards writing to the report and the line state that log_callback_report keeps between calls.
std::mutex report_mutex;

/// Takes words such as "repeat" and "+level" off the front of `text`, and returns the log flags that result.
int take_log_flags(std::string& text)
{
    int flags = av_log_get_flags();
    for (bool first = true;; first = false) {
        // A trial copy, so that a sign not followed by a flag word stays in `text`. From
        // "repeat+debug" the first turn takes "repeat", the second finds no flag after the plus,
        // and "+debug" is left for set_loglevel.
        std::string rest = text;
        const bool minus = strip_prefix(rest, "-");
        const bool relative = minus || strip_prefix(rest, "+");
        const bool repeat = strip_prefix(rest, "repeat");
        if (!repeat && !strip_prefix(rest, "level"))
            return flags;
        // A first word without a sign replaces the current flags; with a sign it amends them.
        if (first && !relative)
            flags = 0;
        // The library's flag says the opposite of "repeat".
        const int flag = repeat ? AV_LOG_SKIP_REPEATED : AV_LOG_PRINT_LEVEL;
        // Sets the flag for "level" and "-repeat", and clears it for "-level" and "repeat".
        flags = repeat == minus ? flags | flag : flags & ~flag;
        text = rest;
    }
}

int parse_level(const std::string& text)
{
    for (const auto& [name, level] : log_levels) {
        if (text == name)
            return level;
    }
    // Tried after the names. "32" is taken as a number, while "32x" leaves "x" over and is
    // refused.
    const auto [level, rest] = leading_number(text, 10);
    if (!rest.empty()) {
        const std::string names = join(log_levels, "\"\n\"", [](const auto& entry) { return entry.first; });
        fatal("Invalid loglevel \"%s\". Possible levels are numbers or:\n\"%s\"\n", text.c_str(), names.c_str());
    }
    return level;
}

void set_loglevel(std::string text)
{
    const int flags = take_log_flags(text);
    // Nothing is left when the argument held flags alone, and the level then stays as it was.
    if (!text.empty()) {
        strip_prefix(text, "+");
        av_log_set_level(parse_level(text));
    }
    av_log_set_flags(flags);
}

void log_callback_report(void* context, int level, const char* format, va_list arguments)
{
    va_list copy;
    // A va_list can be walked only once, so the default callback gets a copy and the original is
    // kept for the report.
    va_copy(copy, arguments);
    av_log_default_callback(context, level, format, copy);
    va_end(copy);

    const std::lock_guard lock(report_mutex);
    static int at_line_start = 1;
    char line[1024];
    // Formats even the messages that the file will not get, because at_line_start has to follow
    // every piece of a line for the next prefix to come out right. Text beyond the buffer is cut
    // off.
    av_log_format_line(context, level, format, arguments, line, sizeof line, &at_line_start);
    if (level <= report_file_level) {
        std::fputs(line, report_file);
        // Keeps the file complete up to the last message should the process die.
        std::fflush(report_file);
    }
}

/// What the variable FFREPORT asks for.
struct ReportRequest {
    std::string name_template = "%p-%t.log";
    // Empty unless FFREPORT gives a level; init_report then chooses one.
    std::optional<int> level;
};

ReportRequest parse_report_request(const char* text)
{
    ReportRequest request;
    for (bool first = true; *text; first = false) {
        AvMemory<char> key;
        AvMemory<char> value;
        const int result = av_opt_get_key_value(&text, "=", ":", 0, Out(key), Out(value));
        if (result < 0) {
            // A value with no key at the very front is no error: FFREPORT=1 just asks for a report
            // with the defaults.
            if (!first) {
                av_log(nullptr, AV_LOG_ERROR, "Failed to parse FFREPORT environment variable: %s\n",
                       error_text(result).c_str());
            }
            break;
        }
        // Steps over the ':' at which the parser stopped, as in "file=a.log:level=32".
        if (*text)
            ++text;
        if (key.get() == std::string_view("file")) {
            request.name_template = value.get();
        } else if (key.get() == std::string_view("level")) {
            const auto [level, rest] = leading_number(value.get(), 10);
            if (!rest.empty())
                fatal("Invalid report file level\n");
            request.level = level;
        } else {
            av_log(nullptr, AV_LOG_ERROR, "Unknown key '%s' in FFREPORT\n", key.get());
        }
    }
    return request;
}

std::string time_text(const char* pattern, const std::tm& time)
{
    char text[64];
    // strftime returns 0 when the text does not fit and leaves the buffer undefined; the explicit
    // length then gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &time)};
}

std::string expand_report_name(const std::string& name_template, const std::tm& now)
{
    std::string name;
    for (size_t i = 0; i < name_template.size(); ++i) {
        if (name_template[i] != '%') {
            name += name_template[i];
            continue;
        }
        // A '%' at the very end reads the null that std::string keeps at size(), which matches no
        // code. Unknown codes vanish together with their '%'.
        const char code = name_template[++i];
        if (code == 'p')
            name += program_name;
        else if (code == 't')
            name += time_text("%Y%m%d-%H%M%S", now);
        else if (code == '%')
            name += '%';
    }
    return name;
}

/// Opens the report file unless one is open. Throws AvError.
void init_report(const char* variable)
{
    // The first request wins, so -report changes nothing once FFREPORT has opened a file.
    if (report_file)
        return;
    const std::tm now = local_time();
    const ReportRequest request = parse_report_request(text_or(variable, ""));
    const std::string name = expand_report_name(request.name_template, now);
    // Without a level of its own the report takes the more talkative of the two: debug (48)
    // normally, trace (56) when the log level is trace.
    report_file_level = request.level.value_or(std::max(report_file_level, av_log_get_level()));
    report_file = std::fopen(name.c_str(), "we");
    if (!report_file) {
        // Saved at once, before another call can overwrite errno.
        const int reason = errno;
        raise_error(AVERROR(reason), "Failed to open report \"%s\": %s\n", name.c_str(), std::strerror(reason));
    }
    // Installed only after the file is open, because the callback writes to report_file without
    // testing it.
    av_log_set_callback(log_callback_report);
    av_log(nullptr, AV_LOG_INFO, "%s started on %s\nReport written to \"%s\"\nLog level: %d\n", program_name,
           time_text("%Y-%m-%d at %H:%M:%S", now).c_str(), name.c_str(), report_file_level);
}

/// The word as one would type it in a shell.
std::string dump_argument(const std::string& word)
{
    const auto is_plain = [](char c) {
        return (c >= '+' && c <= ':') || (c >= '@' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
    };
    if (std::all_of(word.begin(), word.end(), is_plain))
        return word;
    std::string quoted = "\"";
    // Unsigned, so that a byte such as 0xc3 prints as \xc3 and not as a sign-extended negative
    // number.
    for (const unsigned char c : word) {
        if (c < ' ' || c > '~')
            quoted += format_text("\\x%02x", c);
        else
            quoted.append(std::strchr("\\\"$`", c) ? "\\" : "").push_back(char(c));
    }
    return quoted + '"';
}

} // namespace

void parse_loglevel(const Words& words)
{
    size_t position = locate_option(words, "loglevel");
    // Position 0 stands for "not found", which works because the first word is the program's name.
    if (!position)
        position = locate_option(words, "v");
    if (position && position + 1 < words.size())
        set_loglevel(words[position + 1]);

    const char* variable = std::getenv("FFREPORT");
    if ((variable || locate_option(words, "report")) && result_of([&] { init_report(variable); }) == 0) {
        // The callback is already installed here, so another thread may be writing to the report.
        const std::lock_guard lock(report_mutex);
        std::fprintf(report_file, "Command line:\n%s\n", join(words, " ", dump_argument).c_str());
        std::fflush(report_file);
    }

    if (locate_option(words, "hide_banner"))
        settings.hide_banner = true;
}

void opt_loglevel(const OptionCall& call)
{
    set_loglevel(call.value);
}

void opt_report(const OptionCall&)
{
    init_report(nullptr);
}

void log_callback_help(void*, int, const char* format, va_list arguments)
{
    std::vprintf(format, arguments);
}

void log_callback_null(void*, int, const char*, va_list) {}

std::tm local_time()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // Fills the caller's own struct; the shared one behind localtime could be overwritten by
    // another thread.
    if (!localtime_r(&now, &parts))
        fatal("Unable to get current time: %s\n", std::strerror(errno));
    return parts;
}

} // namespace transcli
