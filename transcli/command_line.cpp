/*
 * Turns the argument words into option groups and later applies them. Splitter walks the words
 * once: per-file options gather until a file name closes their group, and the others go to the
 * global group. Options from the program's own table are only recorded then and take effect in
 * parse_optgroup(), whereas options of the FFmpeg libraries are checked and stored in dictionaries
 * during the split. Both option application paths end in write_option(), which also ends the run
 * after an option marked OPT_EXIT.
 */
#include "transcli/command_line.h"

#include "transcli/errors.h"
#include "transcli/text.h"

#include <cmath>
#include <set>

namespace transcli {
namespace {

// Flags of 0 exempt the global group from the direction check in parse_optgroup().
constexpr OptionGroupDef global_kind{"global", 0};
constexpr OptionGroupDef output_kind{"output url", OPT_OUTPUT};
constexpr OptionGroupDef input_kind{"input url", OPT_INPUT};

/// The option that a text such as "nostdin" negates.
const OptionDef* find_negated_option(std::string_view text)
{
    // Finds options of any sort, so take_option() still has to check that the result is a boolean.
    return starts_with(text, "no") ? find_option(text.substr(2)) : nullptr;
}

/// Walks the words once and sorts them into groups.
class Splitter
{
public:
    // No file name ever closes the global group, so it gets its kind here; finish_group() sets
    // that of the others.
    explicit Splitter(const Words& words) : m_words(words) { m_result.global_opts.kind = &global_kind; }

    OptionParseContext split()
    {
        bool next_is_plain = false;
        while (const char* word = take_word()) {
            av_log(nullptr, AV_LOG_DEBUG, "Reading option '%s' ...", word);
            // The exchange reads the mark left by the previous word and sets the one for the next.
            // In "-- -out.mkv" the first word only sets it, and the second then counts as a file
            // name despite its dash.
            const bool plain = std::exchange(next_is_plain, std::string_view(word) == "--");
            if (next_is_plain)
                continue;
            // A lone "-" is a file name too, not an option with an empty name.
            if (plain || word[0] != '-' || !word[1]) {
                finish_group(m_result.outputs, output_kind, word);
                av_log(nullptr, AV_LOG_DEBUG, " matched as %s.\n", output_kind.name);
            } else {
                take_option(word + 1);
            }
        }
        // Options belong to the file after them, so those that follow the last file have no owner
        // and are not part of the result.
        if (!m_group.options.empty() || !m_group.codec_opts.empty() || !m_group.format_opts.empty())
            av_log(nullptr, AV_LOG_WARNING, "Trailing option(s) found in the command: may be ignored.\n");
        return std::move(m_result);
    }

private:
    // Returns a pointer into m_words, or null once the words have run out.
    const char* take_word() { return m_next < m_words.size() ? m_words[m_next++].c_str() : nullptr; }

    const char* take_argument(const std::string& key)
    {
        const char* argument = take_word();
        if (!argument)
            raise_error(AVERROR(EINVAL), "Missing argument for option '%s'.\n", key.c_str());
        return argument;
    }

    void take_option(const std::string& key)
    {
        // Handled before the table, because it closes a group instead of adding to one: everything
        // per-file gathered so far belongs to this input.
        if (key == "i") {
            const char* name = take_argument(key);
            finish_group(m_result.inputs, input_kind, name);
            av_log(nullptr, AV_LOG_DEBUG, " matched as %s with argument '%s'.\n", input_kind.name, name);
        } else if (const OptionDef* def = find_option(key)) {
            // An OPT_EXIT option may stand last and then gets null, while a missing HAS_ARG
            // argument is an error. An option with neither flag is a switch and gets "1".
            const char* value = def->flags & OPT_EXIT ? take_word() : def->flags & HAS_ARG ? take_argument(key) : "1";
            add_opt({def, key, value});
            av_log(nullptr, AV_LOG_DEBUG, " matched as option '%s' (%s) with argument '%s'.\n", def->name, def->help,
                   text_or(value, ""));
        } else if (!take_library_option(key)) {
            // Tried last, so a table or library option whose own name begins with "no" is not
            // taken for a negation.
            const OptionDef* negated = find_negated_option(key);
            if (!negated || !(negated->flags & OPT_BOOL))
                raise_error(AVERROR_OPTION_NOT_FOUND, "Unrecognized option '%s'.\n", key.c_str());
            // The definition is the positive option, but the key stays as typed, so messages show
            // "nostdin" and not "stdin".
            add_opt({negated, key, "0"});
            av_log(nullptr, AV_LOG_DEBUG, " matched as option '%s' (%s) with argument 0.\n", negated->name,
                   negated->help);
        }
    }

    bool take_library_option(const std::string& key)
    {
        // Library options need a value, so the last word cannot be one. It may still be a negated
        // switch, which the caller tries next.
        if (m_next >= m_words.size())
            return false;
        // Only looked at for now. In "-nostdin -i in.mkv" the split must still find "-i" if no
        // library knows "nostdin", so m_next moves on only after success.
        const std::string& value = m_words[m_next];
        const int result = opt_default(m_group, key, value);
        if (result == AVERROR_OPTION_NOT_FOUND)
            return false;
        if (result < 0)
            raise_error(result, "Error parsing option '%s' with argument '%s'.\n", key.c_str(), value.c_str());
        av_log(nullptr, AV_LOG_DEBUG, " matched as AVOption '%s' with argument '%s'.\n", key.c_str(), value.c_str());
        ++m_next;
        return true;
    }

    // A global option goes to the global group wherever it stands, even between the options of a
    // file.
    void add_opt(const Option& option)
    {
        (option.def->flags & per_file_flags ? m_group : m_result.global_opts).options.push_back(option);
    }

    void finish_group(std::vector<OptionGroup>& list, const OptionGroupDef& kind, const char* filename)
    {
        m_group.kind = &kind;
        m_group.filename = filename;
        // Leaves an empty group behind, so one file's options do not carry over to the next.
        list.push_back(std::exchange(m_group, OptionGroup()));
    }

    const Words& m_words;
    // Word 0 is the program's own name.
    size_t m_next = 1;
    OptionGroup m_group; ///< belongs to the next file
    OptionParseContext m_result;
};

void write_option(const OptionDef& def, const OptionCall& call)
{
    // Adds the option's key and value to the failure, which the error code alone would not tell.
    if (const int result = result_of([&] { def.apply(call); }); result < 0) {
        raise_error(result, "Failed to set value '%s' for option '%s': %s\n", text_or(call.value, ""), call.key.c_str(),
                    error_text(result).c_str());
    }
    // Comes after the failure check, so only an option that worked ends the run with success.
    if (def.flags & OPT_EXIT)
        exit_program(exit_ok);
}

/// An option without flags is internal to its library.
const AVOption* opt_find(const AVClass* layer, const std::string& name, int search_flags = AV_OPT_SEARCH_CHILDREN)
{
    const AVOption* option = find_class_option(layer, name, 0, search_flags);
    return option && option->flags ? option : nullptr;
}

/// Repeated "+flag" and "-flag" values add up; any other value replaces the earlier one.
void store(Dictionary& options, const AVOption& option, const std::string& key, const std::string& value)
{
    // For a flags option "+a" followed by "+b" is stored as "+a+b", whereas a following "b"
    // replaces the whole value.
    const bool relative = option.type == AV_OPT_TYPE_FLAGS && (value[0] == '+' || value[0] == '-');
    options.set(key, value, relative ? AV_DICT_APPEND : 0);
}

/// Stores a scaler or resampler option after trying it out on `scratch`.
int store_tested(Dictionary& options, const AVOption& option, void* scratch, const std::string& key,
                 const std::string& value)
{
    // Lets the library judge the value now, while the option can still be named; the object is
    // thrown away and only the text is kept.
    const int result = av_opt_set(allocated(scratch), key.c_str(), value.c_str(), 0);
    if (result < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error setting option %s.\n", key.c_str());
        return result;
    }
    store(options, option, key, value);
    return 0;
}

int store_conversion_option(LibraryOptions& options, const std::string& key, const std::string& value)
{
    // The scaler is asked first, so a name that both classes know goes to the scaler alone.
    if (const AVOption* option = opt_find(sws_get_class(), key)) {
        if (std::set<std::string>{"srcw", "srch", "dstw", "dsth", "src_format", "dst_format"}.count(key)) {
            av_log(nullptr, AV_LOG_ERROR,
                   "Directly using swscale dimensions/format options is not supported, please use the -s or -pix_fmt "
                   "options\n");
            return AVERROR(EINVAL);
        }
        const std::unique_ptr<SwsContext, Release<sws_freeContext>> scaler(sws_alloc_context());
        return store_tested(options.sws_dict, *option, scaler.get(), key, value);
    }
    if (const AVOption* option = opt_find(swr_get_class(), key)) {
        const std::unique_ptr<SwrContext, ReleaseAt<swr_free>> resampler(swr_alloc());
        return store_tested(options.swr_opts, *option, resampler.get(), key, value);
    }
    // Not logged here, since the caller may still recognize the word as a negated switch.
    return AVERROR_OPTION_NOT_FOUND;
}

} // namespace

OptionParseContext split_commandline(const Words& words)
{
    av_log(nullptr, AV_LOG_DEBUG, "Splitting the commandline.\n");
    OptionParseContext context = Splitter(words).split();
    av_log(nullptr, AV_LOG_DEBUG, "Finished splitting the commandline.\n");
    return context;
}

void parse_optgroup(Run& run, OptionGroup& group, OptionsContext* file)
{
    av_log(nullptr, AV_LOG_DEBUG, "Parsing a group of options: %s %s.\n", group.kind->name, group.filename.c_str());
    // Applied in command-line order, so an option can build on or override what an earlier one has
    // set.
    for (const auto& [def, key, value] : group.options) {
        // The kind and the option must share a direction flag. An option with OPT_OUTPUT alone
        // fails in an input group, while one with both flags passes in either.
        if (group.kind->flags && !(group.kind->flags & def->flags)) {
            raise_error(AVERROR(EINVAL),
                        "Option %s (%s) cannot be applied to %s %s -- you are trying to apply an input option to an "
                        "output file or vice versa. Move this option before the file it belongs to.\n",
                        key.c_str(), def->help, group.kind->name, group.filename.c_str());
        }
        av_log(nullptr, AV_LOG_DEBUG, "Applying option %s (%s) with argument %s.\n", key.c_str(), def->help,
               text_or(value, ""));
        write_option(*def, {run, group, file, key, value});
    }
    av_log(nullptr, AV_LOG_DEBUG, "Successfully parsed a group of options.\n");
}

void parse_option(const OptionCall& call, const std::string& key, const std::string& value)
{
    const OptionDef* def = find_option(key);
    if (!def)
        raise_error(AVERROR(EINVAL), "Unrecognized option '%s'\n", key.c_str());
    // Keeps the run, group and file of the calling option, so one option can be carried out in
    // terms of another.
    write_option(*def, {call.run, call.group, call.file, key, value.c_str()});
}

int opt_default(LibraryOptions& options, const std::string& key, const std::string& value)
{
    // Takes effect at once, during the split, so the words after it are already logged in detail.
    // The key then goes through the normal lookup as well.
    if (key == "debug" || key == "fdebug")
        av_log_set_level(AV_LOG_DEBUG);

    // The specifier is cut off for the lookup only; the key is stored whole, so
    // filter_codec_opts() can later match it to a stream.
    const AVOption* codec_option = opt_find(avcodec_get_class(), cut_at(key, ':').head);
    // Allows "vb" for "b". Without the search of children only the common codec options count, the
    // same limit that filter_codec_opts() sets for prefixed names.
    if (!codec_option && (key[0] == 'v' || key[0] == 'a' || key[0] == 's'))
        codec_option = opt_find(avcodec_get_class(), key.substr(1), 0);
    if (codec_option)
        store(options.codec_opts, *codec_option, key, value);

    // Looked up even after a codec match, as some names exist in both layers and must then reach
    // both. The key is used whole, so one with a specifier is not found here.
    const AVOption* format_option = opt_find(avformat_get_class(), key);
    if (format_option)
        store(options.format_opts, *format_option, key, value);
    if (codec_option && format_option)
        av_log(nullptr, AV_LOG_VERBOSE, "Routing option %s to both codec and muxer layer\n", key.c_str());

    // The scaler and resampler see only names that neither layer above knows.
    return codec_option || format_option ? 0 : store_conversion_option(options, key, value);
}

int opt_default_new(OptionGroup& group, const std::string& key, const std::string& value)
{
    // Starts empty, so store() has no earlier value to append "+flag" to, and merge() receives
    // this option's value by itself.
    LibraryOptions found;
    const int result = opt_default(found, key, value);
    // After an error both dictionaries are empty, because opt_default() fails only when neither
    // layer knew the key.
    group.codec_opts.merge(found.codec_opts);
    group.format_opts.merge(found.format_opts);
    return result;
}

const OptionDef* find_option(std::string_view text)
{
    // "c:v" is looked up as "c". Without a colon find() returns npos and the whole text is the
    // name.
    const std::string_view name = text.substr(0, text.find(':'));
    for (const OptionDef& def : option_table()) {
        if (def.name == name)
            return &def;
    }
    return nullptr;
}

// Finds the first occurrence without applying or reporting anything, and returns 0 if there is
// none. It has to skip arguments much as Splitter does, so that a value is not mistaken for an
// option.
size_t locate_option(const Words& words, std::string_view name)
{
    for (size_t i = 1; i < words.size(); ++i) {
        std::string text = words[i];
        if (!strip_prefix(text, "-"))
            continue;
        const OptionDef* def = find_option(text);
        if (!def)
            def = find_negated_option(text);
        // A negated switch counts as its positive option: "-nostdin" is found under "stdin". A
        // name missing from the table can match only literally.
        if (def ? def->name == name : text == name)
            return i;
        // Skips the argument. An unknown name is assumed to be a library option, which takes a
        // value.
        if (!def || (def->flags & HAS_ARG))
            ++i;
    }
    return 0;
}

double parse_number_or_die(const std::string& context, const std::string& text, int type, double min, double max)
{
    char* rest = nullptr;
    // Understands unit suffixes as well: "128k" is 128000 and "1Ki" is 1024. Anything left over
    // after the number makes the text invalid.
    const double number = av_strtod(text.c_str(), &rest);
    if (*rest)
        fatal("Expected number for %s but found: %s\n", context.c_str(), text.c_str());
    if (number < min || number > max)
        fatal("The value for %s was %s which is not within %f - %f\n", context.c_str(), text.c_str(), min, max);
    // As a double INT64_MAX rounds up to 2^63, so the comparison must be strict for the number to
    // fit an int64_t. "2.5" is not whole and fails for the two integer types only.
    const bool whole = number == std::trunc(number) && number < double(INT64_MAX);
    if (!whole && (type == OPT_INT64 || type == OPT_INT))
        fatal("Expected %s for %s but found %s\n", type == OPT_INT ? "int" : "int64", context.c_str(), text.c_str());
    return number;
}

int64_t parse_time_or_die(const std::string& context, const std::string& text, TimeKind kind)
{
    const bool is_duration = kind == TimeKind::duration;
    int64_t time = 0;
    // A duration of "00:01:30" gives 90000000 microseconds; a date gives microseconds since the
    // Unix epoch.
    if (av_parse_time(&time, text.c_str(), is_duration) < 0)
        fatal("Invalid %s specification for %s: %s\n", is_duration ? "duration" : "date", context.c_str(),
              text.c_str());
    return time;
}

} // namespace transcli
