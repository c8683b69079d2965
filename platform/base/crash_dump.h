#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

/// Crash dumps: text files with the signal, the backtrace of the failing thread and the memory map.
namespace platform {

/// Runs in the crashed process, where the heap and every lock may be broken. It may only use what was prepared
/// beforehand, crash_reporter::run() and print_after_crash().
using crash_callback = std::function<void(const char* dump_path, bool written)>;

enum class dump_name {
    plain, ///< STEM.dmp
    dated, ///< STEMyyyyMMdd_hhmmss.dmp, in local time
};

/// On a crash, writes a dump, calls `after_dump` and lets the signal end the process. Replaces an earlier handler.
void install_crash_handler(const QString& path_stem, dump_name name, crash_callback after_dump);
void remove_crash_handler();

/// Writes the pieces to standard error. Safe in a crash_callback.
void print_after_crash(std::initializer_list<const char*> pieces);

/// A program made ready now, so that a crash_callback can start it.
class crash_reporter
{
public:
    explicit crash_reporter(const QString& program);
    ~crash_reporter();

    /// Starts it without arguments and waits for it; kills it when the time is over.
    void run(int timeout_ms) const;

private:
    struct spawn_settings;
    QByteArray m_program;
    std::unique_ptr<spawn_settings> m_settings;
};

} // namespace platform
