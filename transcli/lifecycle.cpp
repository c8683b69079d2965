/*
 * Runs a transcode on a thread of its own and hands its exit code to whoever waits for it.
 * start_run resets the process-wide flags and spawns the thread, which builds the Run, turns
 * exceptions into an exit code, tells the host and cleans up. The handle that start_run returns
 * has to go to wait_run exactly once, for that joins the thread and frees it.
 */
#include "transcli/lifecycle.h"

#include "transcli/Run.h"
#include "transcli/console.h"
#include "transcli/driver.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <system_error>
#include <thread>

namespace transcli {

/// A started run, until somebody has waited for it.
struct ffmpeg_run_handle {
    std::thread thread;
    // Written by the run's thread and read after the join, so it needs no lock.
    int run_exit_code = exit_failed;
};

namespace {

constexpr size_t max_words = 10000;

/// Everything else that a run counts lives in its Run.
void reset_globals()
{
    stop_requested = false;
    received_sigterm = 0;
    received_nb_signals = 0;
    transcode_init_done = false;
}

int run_to_exit(Run& run, const std::vector<std::string>& words)
{
    try {
        return ffmpeg_main(run, words);
    } catch (const RunExit& exit) {
        return exit.code;
    } catch (const AvError& error) {
        av_log(nullptr, AV_LOG_FATAL, "%s\n", error_text(error.code).c_str());
    } catch (const std::exception& error) {
        av_log(nullptr, AV_LOG_FATAL, "%s\n", error.what());
    }
    return exit_failed;
}

int ffmpeg_thread(const std::vector<std::string>& words, InputMode mode)
{
    block_broken_pipe_signal();
    Run run(mode);
    const int code = run_to_exit(run, words);
    // Loaded once, so that the pointer tested is the pointer called even if the host changes it
    // meanwhile.
    if (const ExitCallback callback = host_exit_callback)
        callback(code);
    return run_cleanup(run, code);
}

} // namespace

ffmpeg_run_handle* start_run(std::vector<std::string> run_argv, InputMode mode)
{
    // Has to happen before the thread exists, or it could wipe out a stop requested just after the
    // start.
    reset_globals();
    if (run_argv.size() > max_words)
        run_argv.resize(max_words);
    auto handle = std::make_unique<ffmpeg_run_handle>();
    try {
        // The captured reference stays valid because the handle lives on the heap and release()
        // does not move it.
        handle->thread = std::thread(
            [&code = handle->run_exit_code, words = std::move(run_argv), mode] { code = ffmpeg_thread(words, mode); });
    } catch (const std::system_error&) {
        av_log(nullptr, AV_LOG_ERROR, "rpthread_create failed. \n");
        return nullptr;
    }
    return handle.release();
}

int wait_run(ffmpeg_run_handle* handle)
{
    const std::unique_ptr<ffmpeg_run_handle> owner(handle);
    owner->thread.join();
    return owner->run_exit_code;
}

} // namespace transcli
