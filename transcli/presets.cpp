/*
 * Turns one short name into many single options. A target name picks a built-in table: its file
 * options go through the option parser at once, while its library defaults are merged afterwards
 * and give way to what the option group already holds. Preset names are looked up in a list of
 * folders, and the first file that opens is the one applied. An .ffpreset file takes effect while
 * options are being parsed; an .avpreset file goes to a single output stream, whose encoder must
 * be known by then.
 */
#include "transcli/presets.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/command_line.h"
#include "transcli/errors.h"
#include "transcli/files.h"

#include <filesystem>
#include <fstream>

namespace transcli {
namespace {

enum class Norm { pal, ntsc, film };
using Pairs = std::vector<std::pair<const char*, const char*>>;

/// What a disc or tape format needs.
struct Target {
    Pairs file_options;
    Pairs library_defaults;
    // Without a value, the output file keeps the preload it has.
    std::optional<float> mux_preload = std::nullopt;
};

Norm guess_norm(const Run& run)
{
    for (const InputStream* ist : run.input_streams) {
        const AVRational time_base = ist->st->time_base;
        // A zero numerator would make the division below fail.
        if (ist->type() != AVMEDIA_TYPE_VIDEO || !time_base.num)
            continue;
        // 1/25 gives 25000, 1001/30000 gives 29970 and 1001/24000 gives 23976, as the fraction is
        // cut off. A time base of 1/90000 gives 90000000, matches no norm, and the loop moves on
        // to the next stream.
        const int64_t millihertz = int64_t(time_base.den) * 1000 / time_base.num;
        const bool pal = millihertz == 25000;
        // 23976 yields ntsc too, so film can come only from the prefix of the target name.
        if (pal || millihertz == 29970 || millihertz == 23976) {
            av_log(nullptr, AV_LOG_INFO, "Assuming %s for target.\n", pal ? "PAL" : "NTSC");
            return pal ? Norm::pal : Norm::ntsc;
        }
    }
    fatal("Could not determine norm (PAL/NTSC/NTSC-Film) for target.\n"
          "Please prefix target with \"pal-\", \"ntsc-\" or \"film-\",\n"
          "or set a framerate with \"-r xxx\".\n");
}

Target find_target(const std::string& name, Norm norm)
{
    const bool pal = norm == Norm::pal;
    const char* rate = pal ? "25" : norm == Norm::ntsc ? "30000/1001" : "24000/1001";
    const char* gop = pal ? "15" : "18";
    const char* full_size = pal ? "720x576" : "720x480";
    // clang-format off
    if (name == "vcd") {
        // Bitrate, maximum and minimum are equal, which asks for a constant rate. The preload is
        // 39600 / 90000 = 0.44.
        return {{{"codec:v", "mpeg1video"}, {"codec:a", "mp2"}, {"f", "vcd"}, {"s", pal ? "352x288" : "352x240"},
                 {"r", rate}, {"ar", "44100"}, {"ac", "2"}},
                {{"g", gop}, {"b:v", "1150000"}, {"maxrate:v", "1150000"}, {"minrate:v", "1150000"},
                 {"bufsize:v", "327680"}, {"b:a", "224000"}, {"packetsize", "2324"}, {"muxrate", "1411200"}},
                (36000 + 3 * 1200) / 90000.0F};
    }
    if (name == "svcd") {
        return {{{"codec:v", "mpeg2video"}, {"codec:a", "mp2"}, {"f", "svcd"}, {"s", pal ? "480x576" : "480x480"},
                 {"r", rate}, {"pix_fmt", "yuv420p"}, {"ar", "44100"}},
                {{"g", gop}, {"b:v", "2040000"}, {"maxrate:v", "2516000"}, {"minrate:v", "0"},
                 {"bufsize:v", "1835008"}, {"scan_offset", "1"}, {"b:a", "224000"}, {"packetsize", "2324"}}};
    }
    // "dvd" also begins with "dv", so this exact match has to come before the prefix test below,
    // which would otherwise return the dv format for it.
    if (name == "dvd") {
        return {{{"codec:v", "mpeg2video"}, {"codec:a", "ac3"}, {"f", "dvd"}, {"s", full_size},
                 {"r", rate}, {"pix_fmt", "yuv420p"}, {"ar", "48000"}},
                {{"g", gop}, {"b:v", "6000000"}, {"maxrate:v", "9000000"}, {"minrate:v", "0"},
                 {"bufsize:v", "1835008"}, {"packetsize", "2048"}, {"muxrate", "10080000"}, {"b:a", "448000"}}};
    }
    // clang-format on
    if (starts_with(name, "dv")) {
        // The dv50 test comes first because those names use yuv422p under every norm; only the
        // other names depend on PAL or not.
        const char* pixels = starts_with(name, "dv50") ? "yuv422p" : pal ? "yuv420p" : "yuv411p";
        return {{{"f", "dv"}, {"s", full_size}, {"pix_fmt", pixels}, {"r", rate}, {"ar", "48000"}, {"ac", "2"}}, {}};
    }
    raise_error(AVERROR(EINVAL), "Unknown target: %s\n", name.c_str());
}

/// The folders that hold presets: the one that a variable names, one under HOME, and `last`.
std::vector<std::string> preset_folders(const char* variable, const char* under_home, const std::string& last)
{
    // The order is a priority, since callers stop at the first file that opens. An unset variable
    // adds no entry, and whether a folder exists is not checked here.
    std::vector<std::string> folders;
    if (const char* named = std::getenv(variable))
        folders.emplace_back(named);
    if (const char* home = std::getenv("HOME"))
        folders.push_back(std::string(home) + under_home);
    if (!last.empty())
        folders.push_back(last);
    return folders;
}

/// The paths at which an .ffpreset file may lie, in the order of the search.
std::vector<std::string> ffpreset_paths(const std::string& preset, const std::optional<std::string>& codec)
{
    std::error_code unreadable;
    // The overload with an error code reports a failed read instead of throwing, so the other
    // folders can still be searched on a system without /proc.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    const std::string beside_program = unreadable ? "" : (program.parent_path() / "ffpresets").string();
    std::vector<std::string> paths;
    for (const std::string& folder : preset_folders("FFMPEG_DATADIR", "/.ffmpeg", beside_program)) {
        // For preset "fast" and codec "libx264", each folder gives fast.ffpreset and then
        // libx264-fast.ffpreset, before the next folder has its turn.
        paths.push_back(format_text("%s/%s.ffpreset", folder.c_str(), preset.c_str()));
        if (codec)
            paths.push_back(format_text("%s/%s-%s.ffpreset", folder.c_str(), codec->c_str(), preset.c_str()));
    }
    return paths;
}

void apply_ffpreset_line(const OptionCall& call, const std::string& path, const std::string& line)
{
    // std::getline removes only the newline, so a blank line of a file with CRLF endings arrives
    // here as a lone '\r'.
    if (line.empty() || line[0] == '#' || line[0] == '\r')
        return;
    const auto [key, value] = cut_at(cut_at(line, '\r').head, '=');
    // Key and value must both have text: "crf" and "crf=" are each fatal.
    if (key.empty() || !value || value->empty())
        fatal("%s: Invalid syntax: '%s'\n", path.c_str(), line.c_str());
    av_log(nullptr, AV_LOG_DEBUG, "ffpreset[%s]: set '%s' = '%s'\n", path.c_str(), key.c_str(), value->c_str());
    // These four keys are options of the program itself, so they take the route of the command
    // line; other keys go to the libraries' options.
    if (key == "acodec" || key == "vcodec" || key == "scodec" || key == "dcodec") {
        parse_option(call, key, *value);
    } else if (opt_default_new(call.group, key, *value) < 0) {
        fatal("%s: Invalid option or argument: '%s', parsed as '%s' = '%s'\n", path.c_str(), line.c_str(), key.c_str(),
              value->c_str());
    }
}

IoContext open_avpreset_file(const std::string& preset, const char* codec)
{
    IoContext io;
    for (const std::string& folder : preset_folders("AVCONV_DATADIR", "/.avconv", TRANSCLI_DATA_FOLDER)) {
        // Unlike the .ffpreset search, the name with the codec in front is tried first. The inner
        // parentheses are needed: codec + "-" would add two pointers, which does not compile.
        for (const std::string& name : {codec + ("-" + preset), preset}) {
            if (open_io(io, format_text("%s/%s.avpreset", folder.c_str(), name.c_str()), AVIO_FLAG_READ) >= 0)
                return io;
        }
    }
    return nullptr;
}

} // namespace

void opt_target(const OptionCall& call)
{
    // A copy, because a matching prefix is cut off: "pal-dvd" leaves "dvd" for find_target.
    std::string name = call.value;
    // The inputs are examined only when no prefix matches, so a target without one needs its input
    // files opened earlier. With a prefix, the inputs play no part.
    const Norm norm = strip_prefix(name, "pal-")    ? Norm::pal
                      : strip_prefix(name, "ntsc-") ? Norm::ntsc
                      : strip_prefix(name, "film-") ? Norm::film
                                                    : guess_norm(call.run);
    const Target target = find_target(name, norm);
    for (const auto& [key, value] : target.file_options)
        parse_option(call, key, value);
    if (target.mux_preload)
        call.file->mux_preload = *target.mux_preload;

    // Collected apart from the group, so that the merge below can tell defaults from options that
    // are already set.
    LibraryOptions defaults;
    for (const auto& [key, value] : target.library_defaults)
        opt_default(defaults, key, value);
    // An entry that the group already holds under the same key survives, and only the missing ones
    // are added.
    call.group.codec_opts.merge(defaults.codec_opts, AV_DICT_DONT_OVERWRITE);
    call.group.format_opts.merge(defaults.format_opts, AV_DICT_DONT_OVERWRITE);
}

void opt_preset(const OptionCall& call)
{
    const std::string type = call.key.substr(0, 1);
    // For type "f" the value is itself the path. For the others it is a name to search for, using
    // the codec chosen for that type so far; a codec option that comes later cannot affect the
    // search.
    const std::vector<std::string> paths =
        type == "f" ? std::vector<std::string>{call.value}
                    : ffpreset_paths(call.value, call.file->codec_names.match_per_type_opt(type));
    // Paths that do not open are passed over silently. The first that opens ends the search, so
    // presets from several folders are never combined.
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file)
            continue;
        for (std::string line; std::getline(file, line);)
            apply_ffpreset_line(call, path, line);
        return;
    }
    // Reached only when no file was found, so a preset file of this name still takes precedence
    // over the hint.
    if (starts_with(call.value, "libx264-lossless"))
        fatal("Please use -preset <speed> -qp 0\n");
    fatal("File for preset '%s' not found\n", call.value);
}

void apply_avpreset(OutputStream& ost, const std::string& preset)
{
    // The encoder's name is part of the search, so ost.enc must be set before this call.
    const IoContext file = open_avpreset_file(preset, ost.enc->name);
    if (!file)
        fatal("Preset %s specified for stream %d:%d, but could not be opened.\n", preset.c_str(), ost.file.index,
              ost.index);
    for (const std::string& line : split(read_all(file.get()), '\n')) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto [key, value] = cut_at(line, '=');
        // Only a missing '=' is fatal here; an empty value is let through, unlike in an .ffpreset
        // file.
        if (!value)
            fatal("Invalid line found in the preset file.\n");
        ost.encoder_opts.set_default(key, *value);
    }
}

} // namespace transcli
