// From the words of a command line to groups of options, and from those to stored values.
#pragma once

#include "transcli/OptionDef.h"

namespace transcli {

using Words = std::vector<std::string>;

/// A command line, split. Its options point into the words.
struct OptionParseContext {
    OptionGroup global_opts;
    std::vector<OptionGroup> inputs;
    std::vector<OptionGroup> outputs;
};

/// Throws AvError at a word that it cannot place.
OptionParseContext split_commandline(const Words& words);
/// Applies a group's options in order; `file` is null for the global group. Throws AvError.
void parse_optgroup(Run& run, OptionGroup& group, OptionsContext* file);
/// Applies another option to the same file as `call`, as if it had been typed. Throws AvError.
void parse_option(const OptionCall& call, const std::string& key, const std::string& value);

/// Files an option under the library layer that knows it. Returns 0, AVERROR_OPTION_NOT_FOUND or another error.
int opt_default(LibraryOptions& options, const std::string& key, const std::string& value);
/// The same for the codec and format layers only, replacing what the file has under that key.
int opt_default_new(OptionGroup& group, const std::string& key, const std::string& value);

/// The table's entry for a text such as "c:v", or null.
const OptionDef* find_option(std::string_view text);
/// The position of the first word that gives the named option, or 0.
size_t locate_option(const Words& words, std::string_view name);

/// `type` is OPT_INT, OPT_INT64, OPT_FLOAT or OPT_DOUBLE.
double parse_number_or_die(const std::string& context, const std::string& text, int type, double min, double max);

enum class TimeKind { date, duration };
int64_t parse_time_or_die(const std::string& context, const std::string& text, TimeKind kind);

} // namespace transcli
