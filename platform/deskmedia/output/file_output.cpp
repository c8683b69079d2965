#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/module.h"
#include "platform/deskmedia/output/recording.h"

#include <util/platform.h>

#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

namespace deskmedia {
namespace {

/// Past a file-size limit the system ends the process, unless the writing thread blocks this signal. The write then
/// fails as on a full disk.
void block_file_size_signal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

int stop_code(int error)
{
    const bool no_room = error == AVERROR(ENOSPC) || error == AVERROR(EDQUOT) || error == AVERROR(EFBIG);
    return no_room ? OBS_OUTPUT_NO_SPACE : OBS_OUTPUT_ERROR;
}

/// The libobs output that writes a recording. It is active from a successful start until the file is closed.
class FileOutput
{
public:
    explicit FileOutput(obs_output_t* output) : m_output(output)
    {
        proc_handler_t* procedures = obs_output_get_proc_handler(output);
        const std::string pause = std::string("void ") + pause_procedure + "(in bool " + pause_argument + ")";
        proc_handler_add(procedures, pause.c_str(), callback<&FileOutput::set_paused>, this);
        const std::string fail = std::string("void ") + fail_procedure + "(in string " + reason_argument + ")";
        proc_handler_add(procedures, fail.c_str(), callback<&FileOutput::fail>, this);
        const std::string canvas = std::string("void ") + canvas_procedure + "(out bool " + canvas_argument + ")";
        proc_handler_add(procedures, canvas.c_str(), callback<&FileOutput::answer_canvas>, this);
    }

    ~FileOutput()
    {
        if (const auto recording = current())
            recording->intake().finish();
        join();
    }

    bool start()
    {
        if (!obs_output_can_begin_data_capture(m_output, 0))
            return false;
        join();

        const Handle<obs_data_t, obs_data_release> settings(obs_output_get_settings(m_output));
        auto recording = std::make_shared<Recording>();
        if (const auto failure = recording->open(settings.get(), obs_output_get_mixer(m_output))) {
            report(*failure);
            return false;
        }
        outside_failure({});
        // The recording takes its pictures itself, so libobs's count of the frames that it hands to the output would
        // say 0: without video the output has no count of libobs's, and the recording's own is logged at the end.
        obs_output_set_media(m_output, nullptr, obs_output_audio(m_output));
        m_drawn_at_start = obs_get_total_frames();
        m_lagged_at_start = obs_get_lagged_frames();
        std::atomic_store(&m_recording, recording);
        obs_output_begin_data_capture(m_output, 0);
        m_thread = std::thread(&FileOutput::write, this);
        return true;
    }

    void stop(uint64_t)
    {
        if (const auto recording = current()) {
            // The end waits for the frame clock and for the sound that libobs still holds, most of a second on a busy
            // machine, which the caller (the interface's thread) does not wait for. The writing thread signals the
            // stop once the file is closed.
            if (!m_finisher.joinable()) {
                m_finisher = std::thread([recording, moment = os_gettime_ns()] {
                    block_file_size_signal();
                    recording->intake().finish(moment);
                });
            }
        } else if (m_thread.get_id() != std::this_thread::get_id()) {
            // The recording failed just before this request, and libobs would wait for ever for an answer to it.
            join();
            obs_output_signal_stop(m_output, m_stop_code);
        }
    }

    uint64_t total_bytes()
    {
        const auto recording = current();
        return recording ? recording->bytes_written() : m_final_bytes.load();
    }

private:
    std::shared_ptr<Recording> current() const { return std::atomic_load(&m_recording); }

    void set_paused(calldata_t* arguments)
    {
        if (const auto recording = current())
            recording->intake().set_paused(calldata_bool(arguments, pause_argument));
    }

    void answer_canvas(calldata_t* arguments)
    {
        const auto recording = current();
        calldata_set_bool(arguments, canvas_argument, recording && recording->draws_on_canvas());
    }

    void fail(calldata_t* arguments)
    {
        const auto recording = current();
        if (!recording)
            return;
        const char* reason = calldata_string(arguments, reason_argument);
        outside_failure(Recording::Failure{AVERROR_EXTERNAL, reason ? reason : ""});
        recording->intake().abandon();
    }

    /// Sets the failure that fail() reports, and answers the one that was set.
    std::optional<Recording::Failure> outside_failure(std::optional<Recording::Failure> failure)
    {
        const std::lock_guard lock(m_failure_mutex);
        return std::exchange(m_outside_failure, std::move(failure));
    }

    void write()
    {
        block_file_size_signal();
        auto failure = current()->run();
        if (auto outside = outside_failure({}))
            failure = std::move(outside);
        if (failure)
            report(*failure);
        m_stop_code = failure ? stop_code(failure->error) : OBS_OUTPUT_SUCCESS;
        m_final_bytes = current()->bytes_written();
        if (current()->has_video())
            log_frames(*current());
        std::atomic_store(&m_recording, {});
        obs_output_signal_stop(m_output, m_stop_code);
    }

    /// In the words of libobs, which logs these for the outputs that it feeds itself.
    void log_frames(Recording& recording) const
    {
        const char* name = obs_output_get_name(m_output);
        const auto written = static_cast<long long>(recording.pictures_written());
        const Intake::Counts counts = recording.intake().counts();
        if (counts.dropped) {
            blog(LOG_INFO, "Output '%s': Total frames output: %lld (%lld attempted)", name, written,
                 written + static_cast<long long>(counts.dropped));
        } else {
            blog(LOG_INFO, "Output '%s': Total frames output: %lld", name, written);
        }
        const uint32_t drawn = obs_get_total_frames() - m_drawn_at_start;
        const uint32_t lagged = obs_get_lagged_frames() - m_lagged_at_start;
        blog(LOG_INFO, "Output '%s': Total drawn frames: %u", name, drawn);
        if (drawn && lagged) {
            blog(LOG_INFO, "Output '%s': Number of lagged frames due to rendering lag/stalls: %u (%0.1f%%)", name,
                 lagged, 100.0 * lagged / drawn);
        }
    }

    void report(const Recording::Failure& failure)
    {
        blog(LOG_ERROR, "[deskmedia] %s", failure.message.c_str());
        obs_output_set_last_error(m_output, failure.message.c_str());
    }

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_finisher.joinable())
            m_finisher.join();
    }

    obs_output_t* const m_output;
    std::shared_ptr<Recording> m_recording; ///< Shared between threads: only through the atomic functions.
    std::thread m_thread;
    std::thread m_finisher; ///< ends the intake after a stop
    std::atomic<uint64_t> m_final_bytes = 0;
    int m_stop_code = OBS_OUTPUT_SUCCESS;
    uint32_t m_drawn_at_start = 0;
    uint32_t m_lagged_at_start = 0;
    std::mutex m_failure_mutex;
    std::optional<Recording::Failure> m_outside_failure; ///< Guarded by the mutex.
};

} // namespace

void register_file_output()
{
    // The flags ask libobs for neither video nor audio: the recording takes both straight from the mix. libobs's own
    // delivery gives no sound without a picture, and would keep the graphics busy for a recording of sound alone.
    obs_output_info info = {};
    info.id = id::file_output;
    info.get_name = [](void*) { return "File"; };
    info.create = [](obs_data_t*, obs_output_t* output) -> void* { return new FileOutput(output); };
    info.destroy = [](void* output) { delete static_cast<FileOutput*>(output); };
    info.start = callback<&FileOutput::start>;
    info.stop = callback<&FileOutput::stop>;
    info.get_total_bytes = callback<&FileOutput::total_bytes>;
    obs_register_output(&info);
}

} // namespace deskmedia
