/*
 * Drives a run from prepared streams to finished files. Set-up initialises the streams and prints
 * their mapping; then input threads start and the main loop takes one step after another until a
 * signal, the keyboard, satisfied outputs or exhausted inputs stop it. Whatever stopped it, unless
 * the failure ends the run, data still inside decoders and then encoders is brought out before the
 * trailers are written. The run object carries the streams, files and return code through all of
 * this.
 */
#include "transcli/transcode.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/console.h"
#include "transcli/decoding.h"
#include "transcli/encoding.h"
#include "transcli/errors.h"
#include "transcli/keyboard.h"
#include "transcli/muxing.h"
#include "transcli/progress.h"
#include "transcli/reading.h"
#include "transcli/scheduling.h"
#include "transcli/statistics.h"
#include "transcli/stream_init.h"
#include "transcli/text.h"

#include <algorithm>

namespace transcli {
namespace {

/// The outputs of a graph with one input inherit from that stream as those of a simple graph do.
void adopt_single_graph_inputs(const Run& run)
{
    for (const auto& graph : run.filtergraphs) {
        for (const auto& output : graph->outputs) {
            // With several inputs there is no single stream to inherit from, so the source stays
            // as it was.
            if (graph->inputs.size() == 1)
                output->ost->source = &graph->inputs.front()->ist;
        }
    }
}

void discard_unused_programs(const InputFile& file)
{
    // An index beyond the file's stream list counts as unused.
    const auto is_used = [&](unsigned index) { return index < file.streams.size() && !file.streams[index]->discard; };
    for (unsigned i = 0; i < file.ctx->nb_programs; ++i) {
        AVProgram& program = *file.ctx->programs[i];
        const bool used = std::any_of(program.stream_index, program.stream_index + program.nb_stream_indexes, is_used);
        // One used stream is enough to keep a whole program.
        program.discard = used ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
}

void prepare_streams(const Run& run)
{
    for (InputStream* ist : run.input_streams) {
        ist->start = av_gettime_relative();
        // Inputs come before outputs here, and a failure in either reaches the caller as an
        // AvError.
        init_input_stream(*ist);
    }
    // A filtered stream waits until its graph knows what it will deliver.
    for (OutputStream* ost : run.output_streams) {
        if (!ost->filter)
            init_output_stream_wrapper(*ost, nullptr);
    }
    for (const auto& file : run.input_files)
        discard_unused_programs(*file);
    for (const auto& file : run.output_files) {
        // A file without streams gets no call from the loop above, so it is checked directly.
        if (file->streams.empty())
            check_init_output_file(*file);
    }
}

void transcode_init(const Run& run)
{
    adopt_single_graph_inputs(run);
    try {
        prepare_streams(run);
    } catch (const AvError& error) {
        // Printed on failure too, so that the user sees which streams the error concerns.
        print_stream_mapping(run);
        give_up("%s\n", error.text.c_str());
    }
    print_stream_mapping(run);
    transcode_init_done = true;
}

void main_loop(Run& run, int64_t timer_start)
{
    while (!received_sigterm) {
        // One clock reading serves both the keyboard check and the report of a pass.
        const int64_t now = av_gettime_relative();
        if (settings.stdin_interaction && !check_keyboard_interaction(run, now))
            return;
        if (!need_output(run))
            return av_log(nullptr, AV_LOG_VERBOSE, "No more output streams to write to, finishing.\n");
        if (!transcode_step(run))
            return av_log(nullptr, AV_LOG_VERBOSE, "No more inputs to read from, finishing.\n");
        print_report(run, false, timer_start, now);
    }
}

void refuse_empty_outputs(const Run& run)
{
    uint64_t packets = 0;
    for (size_t i = 0; i < run.output_streams.size(); ++i) {
        // One packet in any stream satisfies the check on the whole output, while the check on
        // single streams fails at the first empty one.
        packets += run.output_streams[i]->packets_written;
        if (!run.output_streams[i]->packets_written && (settings.abort_on_flags & ABORT_ON_EMPTY_OUTPUT_STREAM))
            fatal("Empty output on stream %zu.\n", i);
    }
    if (!packets && (settings.abort_on_flags & ABORT_ON_EMPTY_OUTPUT))
        fatal("Empty output\n");
}

} // namespace

void transcode(Run& run)
{
    transcode_init(run);
    if (settings.stdin_interaction)
        av_log(nullptr, AV_LOG_INFO, "Press [q] to stop, [?] for help\n");
    const int64_t timer_start = av_gettime_relative();
    for (const auto& file : run.input_files)
        init_input_thread(*file);
    // A failure in the loop becomes a negative code instead of leaving this function, so the steps
    // below still finish the outputs.
    if (const int result = result_of([&] { main_loop(run, timer_start); }); result < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error while filtering: %s\n", error_text(result).c_str());
        run.main_return_code = exit_failed;
    }
    free_input_threads(run);

    for (InputStream* ist : run.input_streams) {
        // Inputs that reached their end are skipped; the others were cut short, for instance by
        // [q], and their decoders may still hold frames.
        if (!ist->file.eof_reached)
            drain_input_stream(*ist, AfterDraining::end);
    }
    // The encoders come after the decoders, whose last frames feed them, and before the trailers,
    // after which no packet can be written.
    flush_encoders(run);
    term_exit();
    for (const auto& file : run.output_files)
        write_trailer(*file);
    print_report(run, true, timer_start, av_gettime_relative());
    // Left until last because it may end the run, and by now the trailers are written.
    refuse_empty_outputs(run);
}

} // namespace transcli
