#pragma once

#include "tests/support/window_titles.h"

#include <QColor>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

class record_db;

namespace support {

/// The program's accent colour, by which its pages and buttons are recognised on the screen.
inline const QColor accent("#FF7D38");

/// The real program, with a HOME of its own that starts empty. The test has `LINK test_quelmo_app NEEDS Quelmo`.
/// Drive its windows with x11_tools.h. It speaks the language that the variable QUELMO_TEST_LANGUAGE names (such as
/// "German"), else English; every title that its windows show meanwhile must be one that a user of that language
/// reads, or the test fails.
class quelmo_app
{
public:
    quelmo_app();
    /// Kills the program if it still runs, judges the titles of its windows, and prints what it wrote if the test has
    /// failed.
    ~quelmo_app();

    /// Starts it, or a copy at another path, and waits until its start-up is over or it has ended.
    /// Answers whether it runs.
    [[nodiscard]] bool start(const QString& program = {});
    /// Starts it, or a copy at another path, and does not wait.
    void begin(const QString& program = {});
    void send_signal(int number) const;
    /// Answers the exit code; -1 when a signal ended the program, or it did not end.
    int wait_for_exit();
    /// Quits as the end of the login does, and answers wait_for_exit().
    int quit();
    bool is_running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 process_id() const { return m_process.processId(); }

    /// Standard output and error since the last start; the log's lines are among them.
    QString output();
    [[nodiscard]] bool wait_for_output(const QString& text);
    /// Presses the start/stop hot key, again while the program drops it for having only just started a recording;
    /// answers whether the log then says `taken` once more than before.
    [[nodiscard]] bool press_start_stop_key(const QString& taken, const QString& key = "F7");
    /// Stops the running recording by its hot key, as press_start_stop_key() presses it; answers whether the
    /// recording came to its end.
    [[nodiscard]] bool stop_by_key(const QString& key = "F7");
    /// The X ids of its visible windows whose title matches a regular expression, as xdotool takes them.
    QStringList windows(const QString& title = ".*") const;
    /// Those of them that the window manager manages, such as its pages and dialogs: not the overlays that the program
    /// places itself, which bear its name too.
    QStringList framed_windows(const QString& title) const;
    /// Whether one of its windows has the keyboard's focus.
    bool has_keyboard_focus() const;
    /// The titles of its windows that were shown so far.
    QStringList titles_seen();
    /// An English text of its interface as it shows it in its language.
    QString in_its_language(const QString& english) const { return translated(english, m_language); }

    QString data_folder() const;
    /// The default record folder.
    QString record_folder() const;
    void set_deployment(const QString& key, const QString& value) const;
    /// Before a start: a variable of the program's environment.
    void set_environment(const QString& name, const QString& value);

    /// Opens its record.db for the length of the call. This closes any that the test itself had open.
    void with_database(const std::function<void(record_db&)>& use) const;
    /// Before a start: stores the default settings with these keys changed. Auto-stop keys may be among them.
    void seed_settings(const QJsonObject& changes) const;
    /// The stored settings together with the auto-stop keys.
    QJsonObject stored_settings() const;
    /// The media library: each file's path with its facts.
    QMap<QString, QJsonObject> stored_media() const;

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_output;
    window_titles m_titles;
    mutable int m_language = 0; ///< As seeded; the titles are judged in it.
};

} // namespace support
