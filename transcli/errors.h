// How a run fails and ends. Both exceptions are caught on the worker thread, and neither may be thrown
// from a callback that one of the libraries has called.
#pragma once

#include "transcli/av.h"

namespace transcli {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_too_many_decoding_errors = 69;
constexpr int exit_hard = 123;
constexpr int exit_interrupted = 255;

/// Unwinds the worker thread to the end of the run.
struct RunExit {
    int code;
};

/// A failure that a caller may report or survive: a library error code, with a text when nothing has been logged.
struct AvError {
    int code;
    std::string text = {};
};

/// Ends the run: the host's exit callback and the clean-up follow.
[[noreturn]] void exit_program(int code);
/// Logs at fatal level and ends the run with exit_failed.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* format, ...);
/// Logs at error level and ends the run with exit_failed.
[[noreturn, gnu::format(printf, 1, 2)]] void give_up(const char* format, ...);
/// Logs at error level and throws AvError with the code.
[[noreturn, gnu::format(printf, 2, 3)]] void raise_error(int code, const char* format, ...);

/// Logs "name: reason" at error level.
void print_error(const std::string& name, int code);

/// Passes on a library's result; throws AvError for a negative one.
inline int check(int result)
{
    if (result < 0)
        throw AvError{result};
    return result;
}

/// Runs `action` and returns 0, or the code of the AvError that it threw.
template <class Action>
int result_of(Action action)
{
    try {
        action();
        return 0;
    } catch (const AvError& error) {
        return error.code;
    }
}

} // namespace transcli
