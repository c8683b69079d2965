#include "platform/base/crash_dump.h"

#include <QDateTime>
#include <QFile>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Whatever runs after a crash allocates nothing and takes no lock.
namespace platform {
namespace {

constexpr int crash_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr unsigned give_up_seconds = 60; // a handler that hangs must not keep a dead program on the screen
constexpr int max_frames = 128;
constexpr int reporter_poll_ms = 20;

struct handler_settings {
    QByteArray path_stem;
    dump_name name;
    int utc_offset;
    crash_callback after_dump;
};

// Not destroyed at exit, when a crash is still possible.
std::atomic<handler_settings*> settings{nullptr};
std::atomic<pid_t> crashed_thread{0};
// Lets the handler run after a stack overflow of the thread that installed it.
std::array<char, size_t(128) * 1024> alternate_stack;

/// A text built in place; what does not fit is cut off.
class fixed_text
{
public:
    fixed_text& add(const char* text)
    {
        while (*text && m_length + 1 < m_text.size())
            m_text[m_length++] = *text++;
        return *this;
    }

    fixed_text& add_number(quint64 number, int min_digits = 1, unsigned base = 10)
    {
        if (number >= base || min_digits > 1)
            add_number(number / base, min_digits - 1, base);
        const char digit[] = {"0123456789abcdef"[number % base], '\0'};
        return add(digit);
    }

    const char* c_str() const { return m_text.data(); }

private:
    std::array<char, PATH_MAX> m_text{};
    size_t m_length = 0;
};

void add_local_time(fixed_text& text, int utc_offset)
{
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour;
    const qint64 now = time(nullptr) + utc_offset;
    // QDate is plain arithmetic, whereas localtime() locks.
    const QDate date = QDate(1970, 1, 1).addDays(now / day);
    text.add_number(date.year(), 4).add_number(date.month(), 2).add_number(date.day(), 2).add("_");
    text.add_number(now % day / hour, 2).add_number(now % hour / minute, 2).add_number(now % minute, 2);
}

bool write_text(int file, const char* text)
{
    const size_t length = strlen(text);
    return write(file, text, length) == ssize_t(length);
}

void copy_memory_map(int file)
{
    const int map = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (map < 0)
        return;
    std::array<char, 4096> buffer;
    ssize_t size = 0;
    while ((size = read(map, buffer.data(), buffer.size())) > 0 && write(file, buffer.data(), size) == size) {
    }
    close(map);
}

bool write_dump(const char* path, const siginfo_t& info)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;

    fixed_text head;
    head.add("signal: ").add_number(info.si_signo).add(" (SIG").add(sigabbrev_np(info.si_signo)).add(")\n");
    if (info.si_code > 0) // raised by the processor, not sent by a process
        head.add("address: 0x").add_number(quintptr(info.si_addr), 1, 16).add("\n");
    head.add("thread: ").add_number(gettid()).add("\n\nbacktrace:\n");
    bool written = write_text(file, head.c_str());

    std::array<void*, max_frames> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), max_frames), file);
    written &= write_text(file, "\nmemory map:\n");
    copy_memory_map(file);
    return close(file) == 0 && written;
}

void report(const handler_settings& current, const siginfo_t& info)
{
    signal(SIGALRM, SIG_DFL);
    alarm(give_up_seconds);

    fixed_text path;
    path.add(current.path_stem.constData());
    if (current.name == dump_name::dated)
        add_local_time(path, current.utc_offset);
    path.add(".dmp");

    const bool written = write_dump(path.c_str(), info);
    if (current.after_dump)
        current.after_dump(path.c_str(), written);
}

void handle_crash(int number, siginfo_t* info, void* /*context*/)
{
    pid_t first = 0;
    if (crashed_thread.compare_exchange_strong(first, gettid())) {
        if (const handler_settings* current = settings.load())
            report(*current, *info);
    } else {
        // The thread that crashed first ends the process when it has reported.
        while (first != gettid())
            pause();
    }
    signal(number, SIG_DFL);
    raise(number);
}

} // namespace

void install_crash_handler(const QString& path_stem, dump_name name, crash_callback after_dump)
{
    delete settings.exchange(new handler_settings{QFile::encodeName(path_stem), name,
                                                  QDateTime::currentDateTime().offsetFromUtc(), std::move(after_dump)});

    // The first call loads the unwinder, which cannot be done after a crash.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{alternate_stack.data(), 0, alternate_stack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = handle_crash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int number : crash_signals)
        sigaction(number, &action, nullptr);
}

void remove_crash_handler()
{
    const std::unique_ptr<handler_settings> removed(settings.exchange(nullptr));
    if (!removed)
        return;
    for (const int number : crash_signals)
        signal(number, SIG_DFL);
}

void print_after_crash(std::initializer_list<const char*> pieces)
{
    for (const char* piece : pieces)
        write_text(STDERR_FILENO, piece);
}

struct crash_reporter::spawn_settings {
    spawn_settings()
    {
        // The crash signal is blocked while it is handled, and a child would inherit that.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    }

    ~spawn_settings()
    {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }

    Q_DISABLE_COPY_MOVE(spawn_settings)

    posix_spawnattr_t attributes{};
    posix_spawn_file_actions_t files{};
};

crash_reporter::crash_reporter(const QString& program)
    : m_program(QFile::encodeName(program))
    , m_settings(std::make_unique<spawn_settings>())
{
}

crash_reporter::~crash_reporter() = default;

void crash_reporter::run(int timeout_ms) const
{
    // Unlike fork(), posix_spawn() runs no handlers that lock the heap.
    char* const arguments[] = {const_cast<char*>(m_program.constData()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &m_settings->files, &m_settings->attributes, arguments, environ) != 0)
        return;

    for (int waited = 0; waited < timeout_ms; waited += reporter_poll_ms) {
        if (waitpid(child, nullptr, WNOHANG) != 0)
            return;
        poll(nullptr, 0, reporter_poll_ms);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace platform
