/*
 * Reports the program's version and build configuration, and the versions and configurations of
 * the FFmpeg libraries. One table pairs each library's compile-time version with functions that
 * ask the loaded library, and the printing helpers walk it. The start-up banner combines all the
 * helpers, while the version and configuration reports install log_callback_help before they log
 * anything. The licence goes straight to standard output instead.
 */
#include "transcli/banner.h"

#include "transcli/Settings.h"
#include "transcli/logging.h"
#include "transcli/text.h"

extern "C" {
#include <libpostproc/postprocess.h>
}

namespace transcli {
namespace {

constexpr const char* banner_indent = "  ";

struct Library {
    const char* name;
    // Fixed by the headers at compile time, whereas `version` asks the library loaded at run time;
    // the two can differ after a library update.
    unsigned built_against;
    unsigned (*version)();
    const char* (*configuration)();
};

const Library libraries[] = {
    {"avutil", LIBAVUTIL_VERSION_INT, avutil_version, avutil_configuration},
    {"avcodec", LIBAVCODEC_VERSION_INT, avcodec_version, avcodec_configuration},
    {"avformat", LIBAVFORMAT_VERSION_INT, avformat_version, avformat_configuration},
    {"avdevice", LIBAVDEVICE_VERSION_INT, avdevice_version, avdevice_configuration},
    {"avfilter", LIBAVFILTER_VERSION_INT, avfilter_version, avfilter_configuration},
    {"swscale", LIBSWSCALE_VERSION_INT, swscale_version, swscale_configuration},
    {"swresample", LIBSWRESAMPLE_VERSION_INT, swresample_version, swresample_configuration},
    {"postproc", LIBPOSTPROC_VERSION_INT, postproc_version, postproc_configuration},
};

/// The libraries come from the system, so the base library's configuration stands for the build's.
std::string build_configuration()
{
    return avutil_configuration();
}

void print_program_info(const char* indent)
{
    av_log(nullptr, AV_LOG_INFO, "%s version %s, a command-line transcoder over the FFmpeg libraries\n", program_name,
           TRANSCLI_VERSION);
    av_log(nullptr, AV_LOG_INFO, "%sbuilt with %s\n", indent, TRANSCLI_COMPILER);
    av_log(nullptr, AV_LOG_INFO, "%sconfiguration: %s\n", indent, build_configuration().c_str());
}

void print_differing_configurations(const char* indent)
{
    // Static, so the heading appears once per process, while the differing libraries are listed in
    // each call.
    static bool warned = false;
    for (const Library& library : libraries) {
        // One side is a std::string, so this compares the text and not the pointers. The avutil
        // row is equal by construction.
        if (library.configuration() == build_configuration())
            continue;
        if (!std::exchange(warned, true))
            av_log(nullptr, AV_LOG_INFO, "%sWARNING: library configuration mismatch\n", indent);
        av_log(nullptr, AV_LOG_INFO, "%s%-11s configuration: %s\n", indent, library.name, library.configuration());
    }
}

void print_library_versions(const char* indent)
{
    // A version is one packed integer. Major 58, minor 9, micro 100 prints as "58.  9.100", padded
    // so that the columns line up.
    const auto text = [](unsigned version) {
        return format_text("%2u.%3u.%3u", AV_VERSION_MAJOR(version), AV_VERSION_MINOR(version),
                           AV_VERSION_MICRO(version));
    };
    for (const Library& library : libraries) {
        // The first number is the version built against, the second the one loaded.
        av_log(nullptr, AV_LOG_INFO, "%slib%-11s %s / %s\n", indent, library.name, text(library.built_against).c_str(),
               text(library.version()).c_str());
    }
}

} // namespace

void show_banner(const Words& words)
{
    // Looks at the raw words, so it works before any option has been applied. locate_option()
    // returns 0 for "absent", which cannot be a match because word 0 is skipped.
    if (settings.hide_banner || locate_option(words, "version"))
        return;
    print_program_info(banner_indent);
    print_differing_configurations(banner_indent);
    print_library_versions(banner_indent);
}

void show_version()
{
    // Must precede the printing, which goes through av_log(). The callback stays installed
    // afterwards.
    av_log_set_callback(log_callback_help);
    print_program_info("");
    print_library_versions("");
}

void show_buildconf()
{
    av_log_set_callback(log_callback_help);
    av_log(nullptr, AV_LOG_INFO, "\n%sconfiguration:\n", banner_indent);
    std::string text = build_configuration();
    // The step past `blank` matters where the blank is kept: searching again from the same place
    // would find it forever.
    for (size_t blank = 0; (blank = text.find(" --", blank)) != std::string::npos; ++blank) {
        // In "pkg-config --static" the second word is an argument of the first.
        constexpr std::string_view tool = "pkg-config";
        // The size test keeps the subtraction from wrapping when a blank lies within the first ten
        // characters. "--enable-gpl --pkg-config --static" is split before "--pkg-config" but not
        // before "--static".
        if (blank < tool.size() || text.compare(blank - tool.size(), tool.size(), tool) != 0)
            text[blank] = '\n';
    }
    for (const std::string& piece : split(text, '\n'))
        av_log(nullptr, AV_LOG_INFO, "%s%s%s\n", banner_indent, banner_indent, piece.c_str());
}

void show_license()
{
    // Printed directly, so the log level and the log callback have no influence on it.
    std::printf("%s uses the FFmpeg libraries, whose licence is: %s\n", program_name, avutil_license());
}

} // namespace transcli
