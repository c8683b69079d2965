// Starting, stopping and waiting for a run: the seam between the core and its two fronts,
// the library transcli and the program vesk_transcode. There is one run at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace transcli {

/// Where the bytes of the inputs come from.
enum class InputMode {
    host, ///< host_read_packet delivers them; the text after -i is only a name
    file, ///< the text after -i is opened as a file, device or address
};

using ExitCallback = void (*)(int code);
using ReadCallback = int (*)(void* opaque, uint8_t* buffer, int size);

inline std::atomic<ExitCallback> host_exit_callback{nullptr};
inline std::atomic<ReadCallback> host_read_packet{nullptr};
/// Makes the run treat every input as ended, and so finish its outputs.
inline std::atomic<bool> stop_requested{false};

struct ffmpeg_run_handle;

/// Starts a run on a thread of its own; `run_argv` begins with the program's name. Null when there is no thread to be
/// had.
ffmpeg_run_handle* start_run(std::vector<std::string> run_argv, InputMode mode);
/// Waits for the run's end, frees the handle and returns the exit code.
int wait_run(ffmpeg_run_handle* handle);

} // namespace transcli
