/*
 * Turns termination signals into counters that other code polls, and reads standard input one key
 * at a time. The handler only records a signal; decode_interrupt_cb and the prompts look at the
 * count, so that work winds down in ordinary code. term_init switches a terminal to single keys
 * and term_exit undoes it; they share saved_terminal, and terminal_changed tells whether there is
 * anything to restore.
 */
#include "transcli/console.h"

#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/lifecycle.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace transcli {
namespace {

constexpr int signals_before_hard_exit = 3;
constexpr int no_key = -1;
constexpr int end_of_input = -2;
constexpr int prompt_poll_ms = 50;

termios saved_terminal;
std::atomic<bool> terminal_changed{false};

void restore_terminal()
{
    if (terminal_changed.exchange(false))
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
}

/// A background job that touches its terminal is stopped by the system.
bool is_background_job()
{
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    return foreground > 0 && foreground != getpgrp();
}

void deliver_single_keys()
{
    // A second call must leave saved_terminal alone, or the single-key mode would be saved as the
    // state to go back to. tcgetattr fails where standard input is no terminal, and then nothing
    // is changed.
    if (terminal_changed || is_background_job() || tcgetattr(STDIN_FILENO, &saved_terminal) != 0)
        return;
    termios raw = saved_terminal;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Set before the change itself, so that a signal arriving between the two lines still finds a
    // state to restore.
    terminal_changed = true;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void sigterm_handler(int signal)
{
    received_sigterm = signal == SIGHUP ? SIGTERM : signal;
    // Signals one to three only raise the count; the fourth ends the process here, for a run that
    // no longer polls it.
    if (++received_nb_signals <= signals_before_hard_exit)
        return;
    restore_terminal();
    static constexpr char message[] = "Received > 3 system signals, hard exiting\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(exit_hard);
}

int wait_for_key(int timeout_ms)
{
    if (is_background_job())
        return end_of_input;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A timeout gives 0 and an interrupted poll -1; both count as no key, so next_answer_key gets
    // to look at the signal count again.
    if (poll(&input, 1, timeout_ms) <= 0)
        return no_key;
    unsigned char key = 0;
    const ssize_t count = read(STDIN_FILENO, &key, 1);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return no_key;
    return count == 1 ? key : end_of_input;
}

/// The next character of an answer, or end_of_input when none will come.
int next_answer_key()
{
    while (!received_nb_signals && !stop_requested) {
        const int key = wait_for_key(prompt_poll_ms);
        if (key != no_key && key != 0)
            return key;
    }
    return end_of_input;
}

} // namespace

int decode_interrupt_cb(void*)
{
    return received_nb_signals > int(transcode_init_done);
}

void term_init()
{
    struct sigaction action = {};
    action.sa_handler = sigterm_handler;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Under nohup the run is meant to outlive its terminal.
    struct sigaction hang_up = {};
    if (sigaction(SIGHUP, nullptr, &hang_up) == 0 && hang_up.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);

    if (settings.stdin_interaction && !settings.run_as_daemon)
        deliver_single_keys();
}

void term_exit()
{
    // The empty message makes the logger write out a pending "repeated" note.
    av_log(nullptr, AV_LOG_QUIET, "%s", "");
    restore_terminal();
}

void block_broken_pipe_signal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int read_key()
{
    return wait_for_key(0);
}

std::optional<std::string> read_line(size_t max_length)
{
    std::string line;
    while (line.size() < max_length) {
        const int key = next_answer_key();
        if (key == end_of_input)
            return std::nullopt;
        if (key == '\n' || key == '\r')
            break;
        line += char(key);
    }
    return line;
}

bool read_yesno()
{
    const int answer = next_answer_key();
    // The rest of the line is read as well, or it would answer the next prompt: of "yes" only the
    // y counts.
    for (int key = answer; key != '\n' && key != end_of_input;)
        key = next_answer_key();
    return (answer == 'y' || answer == 'Y') && !received_nb_signals && !stop_requested;
}

} // namespace transcli
