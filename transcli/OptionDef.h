#pragma once

#include "transcli/Dictionary.h"

#include <functional>

namespace transcli {

struct OptionCall;
struct OptionsContext;
struct Run;

enum OptionFlag {
    HAS_ARG = 0x1,
    OPT_BOOL = 0x2, ///< 1 when given, 0 when given with the prefix "no"
    OPT_EXPERT = 0x4,
    OPT_STRING = 0x8,
    OPT_VIDEO = 0x10,
    OPT_AUDIO = 0x20,
    OPT_INT = 0x80,
    OPT_FLOAT = 0x100,
    OPT_SUBTITLE = 0x200,
    OPT_INT64 = 0x400,
    OPT_EXIT = 0x800, ///< prints something and ends the run; its argument is optional
    OPT_DATA = 0x1000,
    OPT_PERFILE = 0x2000, ///< a handler that belongs to the next file
    OPT_OFFSET = 0x4000,  ///< a value of the next file
    OPT_SPEC = 0x8000,    ///< a value for those streams of the next file that its specifier selects
    OPT_TIME = 0x10000,
    OPT_DOUBLE = 0x20000,
    OPT_INPUT = 0x40000,
    OPT_OUTPUT = 0x80000,
};
constexpr int per_file_flags = OPT_PERFILE | OPT_OFFSET | OPT_SPEC;

/// One entry of the option table.
struct OptionDef {
    const char* name;
    int flags;
    std::function<void(const OptionCall&)> apply; ///< throws AvError for a value that it cannot take
    const char* help;
    const char* argname = nullptr;
};

const std::vector<OptionDef>& option_table();

/// One occurrence of an option on the command line.
struct Option {
    const OptionDef* def;
    std::string key;   ///< as written, such as "c:v"
    const char* value; ///< points into the command line; null only for an OPT_EXIT option
};

/// The options that are not ours but the libraries', by the layer that knows them.
struct LibraryOptions {
    LibraryOptions() { sws_dict.set("flags", "bicubic"); }

    Dictionary codec_opts;
    Dictionary format_opts;
    Dictionary sws_dict;
    Dictionary swr_opts;
};

/// A kind of group on the command line; `flags` is what an option needs in order to stand in it.
struct OptionGroupDef {
    const char* name;
    int flags;
};

/// The global options, or those that stand before one file's name.
struct OptionGroup : LibraryOptions {
    const OptionGroupDef* kind = nullptr;
    std::string filename;
    std::vector<Option> options;
};

/// What an option is applied with.
struct OptionCall {
    Run& run;
    OptionGroup& group;
    OptionsContext* file; ///< null in the global group
    std::string key;
    const char* value;
};

} // namespace transcli
