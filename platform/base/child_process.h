#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <functional>

namespace platform {

/// How a child program ended, and what it wrote.
struct program_result {
    enum class ending { exited, not_started, crashed, timed_out, cancelled };

    ending how = ending::not_started;
    int exit_code = -1; ///< Meaningful only when the program exited.
    QByteArray output;
    QByteArray errors;

    bool succeeded() const { return how == ending::exited && exit_code == 0; }

    /// A few words for the log, such as "exit code 1" or "timed out".
    QString description() const;
};

/// The callbacks run on the thread that called run_program().
struct program_options {
    int timeout_ms = -1;                              ///< Negative: no limit.
    std::function<bool()> is_cancelled;               ///< Asked several times a second.
    std::function<void(const QByteArray&)> on_errors; ///< Gets standard error as it arrives.
    std::function<void(const QByteArray&)> on_output; ///< Takes standard output as it arrives; the result has none.
    std::function<void(qint64 pid)> on_started;
    QMap<QString, QString> environment; ///< Set on top of this program's own.
    bool ends_with_program = false;     ///< The child ends when this program does, even by a crash.
};

/// Runs a program with an empty standard input and blocks until it has ended. On a time-out or a cancellation the
/// child is killed; it never outlives the call. Works on any thread.
program_result run_program(const QString& path, const QStringList& arguments, const program_options& options = {});

} // namespace platform
