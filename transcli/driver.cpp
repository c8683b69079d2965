/*
 * Carries a run from the command line to the exit code. ffmpeg_main sets up logging, has
 * ffmpeg_parse_options open the files, transcodes and works out the code; run_cleanup takes a
 * code, releases what the run holds and may still change the code. The stages of the preparation
 * go through require, which turns an exception into a logged message and the end of the run. Both
 * entry points work on the same Run, so it has to outlive the cleanup.
 */
#include "transcli/driver.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/banner.h"
#include "transcli/benchmark.h"
#include "transcli/console.h"
#include "transcli/errors.h"
#include "transcli/files.h"
#include "transcli/help.h"
#include "transcli/logging.h"
#include "transcli/transcode.h"

namespace transcli {
namespace {

/// Runs one stage of the preparation; a failure is logged after `heading` and ends the run.
template <class Stage>
void require(const char* heading, Stage stage)
{
    if (const int result = result_of(stage); result < 0)
        fatal("%s%s\n", heading, error_text(result).c_str());
}

void open_files(Run& run, std::vector<OptionGroup>& groups, const char* kind,
                void (*open)(OptionsContext&, const std::string&))
{
    for (OptionGroup& group : groups) {
        const char* name = group.filename.c_str();
        // The context lives for one file only, so options typed for one input or output do not
        // carry over to the next.
        OptionsContext options(run, group);
        if (const int result = result_of([&] { parse_optgroup(run, group, &options); }); result < 0)
            raise_error(result, "Error parsing options for %s file %s.\n", kind, name);
        av_log(nullptr, AV_LOG_DEBUG, "Opening an %s file: %s.\n", kind, name);
        open(options, group.filename);
        av_log(nullptr, AV_LOG_DEBUG, "Successfully opened the file.\n");
    }
}

void init_complex_filters(const Run& run)
{
    for (const auto& graph : run.filtergraphs)
        init_complex_filtergraph(*graph);
}

void ffmpeg_parse_options(Run& run, const Words& words)
{
    OptionParseContext groups;
    require("Error splitting the argument list: ", [&] { groups = split_commandline(words); });
    require("Error parsing global options: ", [&] { parse_optgroup(run, groups.global_opts, nullptr); });
    // Follows the global options, since it reads settings that they may change, and precedes the
    // opening of files, so that a signal can already break off a blocking open.
    term_init();
    require("Error opening input files: ", [&] { open_files(run, groups.inputs, "input", open_input_file); });
    // Complex graphs come after the inputs, whose streams feed them, and before the outputs, which
    // take their results.
    require("Error initializing complex filters.\n", [&] { init_complex_filters(run); });
    require("Error opening output files: ", [&] { open_files(run, groups.outputs, "output", open_output_file); });
    check_filter_outputs(run);
}

void require_an_output(const Run& run)
{
    if (!run.output_files.empty())
        return;
    if (!run.input_files.empty())
        fatal("At least one output file must be specified\n");
    show_usage();
    av_log(nullptr, AV_LOG_WARNING, "Use -h to get full help\n");
    exit_program(exit_failed);
}

void log_time_since(const BenchmarkTimeStamps& start)
{
    const BenchmarkTimeStamps end = get_benchmark_time_stamps();
    av_log(nullptr, AV_LOG_INFO, "bench: utime=%0.3fs stime=%0.3fs rtime=%0.3fs\n", double(end.user - start.user) / 1e6,
           double(end.system - start.system) / 1e6, double(end.real - start.real) / 1e6);
}

int final_exit_code(const Run& run)
{
    const auto [decoded, failed] = run.decode_error_stat;
    av_log(nullptr, AV_LOG_DEBUG, "%" PRIu64 " frames successfully decoded, %" PRIu64 " decoding errors\n", decoded,
           failed);
    // With a limit of 0.5, 3 failures against 1 decoded frame give 3 > 2 and thus the error code;
    // with no frames at all, 0 > 0 is false. This outranks an interrupt.
    if (float(failed) > float(decoded + failed) * settings.max_error_rate)
        return exit_too_many_decoding_errors;
    return received_nb_signals ? exit_interrupted : run.main_return_code;
}

/// False when some of what was written is lost.
bool close_outputs(const Run& run)
{
    bool complete = true;
    for (const auto& file : run.output_files) {
        for (const auto& ost : file->streams)
            close_log_file(ost->logfile, "logfile");
        if (!file->io)
            continue;
        // The url belongs to the context, which is freed on the next line, so the name is copied
        // for the message.
        const std::string name = file->ctx->url;
        file->ctx.reset();
        if (const int result = close_io(file->io); result < 0) {
            av_log(nullptr, AV_LOG_ERROR, "Error closing %s: %s\n", name.c_str(), error_text(result).c_str());
            complete = false;
        }
    }
    return complete;
}

} // namespace

int ffmpeg_main(Run& run, Words words)
{
    avformat_network_init();
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
    parse_loglevel(words);
    if (words.size() > 1 && words[1] == "-d") {
        settings.run_as_daemon = true;
        av_log_set_callback(log_callback_null);
        // Drops the program name, so that "-d" takes its place as word 0 and the options still
        // begin at word 1.
        words.erase(words.begin());
    }
    avdevice_register_all();
    show_banner(words);

    ffmpeg_parse_options(run, words);
    require_an_output(run);
    // A single output in another format is enough to turn the setting off.
    for (const auto& file : run.output_files)
        settings.want_sdp &= file->format_is("rtp");

    const BenchmarkTimeStamps start = get_benchmark_time_stamps();
    update_benchmark();
    transcode(run);
    if (settings.benchmark_on)
        log_time_since(start);
    return final_exit_code(run);
}

int run_cleanup(Run& run, int code)
{
    if (settings.benchmark_on)
        av_log(nullptr, AV_LOG_INFO, "bench: maxrss=%ikB\n", int(getmaxrss() / 1024));
    run.filtergraphs.clear();
    // Lost output turns success into failure, while a code that already reports a problem is kept.
    if (!close_outputs(run) && code == exit_ok)
        code = exit_failed;
    // This list holds plain pointers to the streams, so it is emptied before the files go.
    run.output_streams.clear();
    run.output_files.clear();
    run.input_streams.clear();
    run.input_files.clear();
    run.filter_hw_device = nullptr;
    // The devices are released after the graphs, streams and files that may have used them.
    run.hw_devices.clear();
    close_log_file(run.vstats_file, "vstats file");
    avformat_network_deinit();

    if (received_sigterm)
        av_log(nullptr, AV_LOG_INFO, "Exiting normally, received signal %d.\n", received_sigterm.load());
    else if (code != exit_ok && transcode_init_done)
        av_log(nullptr, AV_LOG_INFO, "Conversion failed!\n");
    term_exit();
    std::fflush(stdout);
    return code;
}

} // namespace transcli
