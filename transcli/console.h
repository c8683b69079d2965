// Signals, the terminal and standard input.
#pragma once

#include "transcli/av.h"

#include <atomic>
#include <optional>

namespace transcli {

/// The number of the run's last interrupt or termination signal, and how many have come.
inline std::atomic<int> received_sigterm{0};
inline std::atomic<int> received_nb_signals{0};
inline std::atomic<bool> transcode_init_done{false};

/// Breaks off blocking input and output: at the first signal while a run is prepared, at the second afterwards.
int decode_interrupt_cb(void* opaque);
constexpr AVIOInterruptCB interrupt_callback{decode_interrupt_cb, nullptr};

/// Installs the signal handlers, for good, and makes a terminal deliver single keys.
void term_init();
/// Restores the terminal.
void term_exit();
/// Lets a write to a closed pipe fail, on this thread and those it starts, where it would end the process.
void block_broken_pipe_signal();

/// A key that is waiting on standard input, or a negative value.
int read_key();
/// Waits for a line on standard input; nothing at its end, at a signal or at a stop request.
std::optional<std::string> read_line(size_t max_length);
bool read_yesno();

} // namespace transcli
