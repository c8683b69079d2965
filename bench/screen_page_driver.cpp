/*
 * Drives the program through simulated keys and clicks, and judges its state from outside: by
 * pixels of the screen, the list of windows and the program's own output. open has to come first,
 * since it starts the program and remembers the main window, which wait_for_library_window later
 * tells apart from others. stop_recording notes the time and the length of the output just before
 * it presses the key; print_stop_log and wait_for_library_window start from those marks.
 */
#include "bench/screen_page_driver.h"

#include "bench/process_time.h"
#include "platform/desktop/windows.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/cwgt_utils.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>

namespace {

using support::wait_until;

const QColor accent("#FF7D38");
const QColor stop_red("#F64848");
constexpr QPoint title_bar(400, 40);
constexpr QPoint screen_tile(248, 155);
constexpr QPoint record_button(840, 448);
constexpr QPoint stop_button(95, 35);
constexpr char stopped_line[] = "on stop record end";
constexpr int closing_patience_ms = 120000;

bool screen_shows(QPoint point, const QColor& colour)
{
    return wait_until([&] { return support::similar(support::grab_screen().pixelColor(point), colour, 40); });
}

QPoint bar_position()
{
    return cwgt_utils::get_ctrl_bar_pos(cwgt_utils::get_screen_rect(false).adjusted(4, 4, -4, -4));
}

double seconds_since(qint64 milliseconds)
{
    return double(QDateTime::currentMSecsSinceEpoch() - milliseconds) / 1000;
}

} // namespace

bool screen_page_driver::open(const QJsonObject& settings)
{
    QJsonObject seeded = settings;
    seeded.insert("record_is_cutdown", false);
    app.seed_settings(seeded);
    if (!app.start())
        return false;
    QStringList found;
    // The condition also fills found, so the list that ended the wait is the one used below and
    // holds at least one id.
    if (!wait_until([&] { return !(found = app.windows("^Quelmo$")).isEmpty(); }))
        return false;
    m_main_window = found[0];
    const QPoint main_window = platform::window_client_rect(m_main_window.toUInt()).topLeft();
    // A window can be listed before it is painted, so the click waits until the title bar is
    // white.
    if (!screen_shows(main_window + title_bar, Qt::white))
        return false;
    support::click_at(main_window + screen_tile);
    return screen_shows(main_window + record_button, accent);
}

bool screen_page_driver::start_recording()
{
    support::xdotool({"key", "F7"});
    return screen_shows(bar_position() + stop_button, stop_red);
}

double screen_page_driver::stop_recording()
{
    // The output keeps the lines of earlier stops, so the number has to match: the third stop
    // waits until there are three.
    ++m_recordings;
    m_stopped_at_ms = QDateTime::currentMSecsSinceEpoch();
    m_output_at_stop = app.output().size();
    support::xdotool({"key", "F7"});
    const bool closed =
        wait_until([&] { return app.output().count(stopped_line) == m_recordings; }, closing_patience_ms);
    return closed ? seconds_since(m_stopped_at_ms) : -1;
}

void screen_page_driver::print_stop_log()
{
    // Group 1 is the time, group 2 the message: "I7 10:20:30.5 42 a.cpp:9] hotkey stop record"
    // prints 10:20:30.5 and "hotkey stop record".
    static const QRegularExpression steps(R"(^I\d+ (\S+) .*\] (hotkey stop record|.*on stop record.*|.*: stopping|)"
                                          R"(.*lagged.*|obs manage delete.*|.*failed.*|change record file.*)$)");
    for (const QString& line : app.output().mid(m_output_at_stop).split('\n')) {
        const QRegularExpressionMatch match = steps.match(line);
        if (match.hasMatch())
            std::printf("  %s  %s\n", qUtf8Printable(match.captured(1)), qUtf8Printable(match.captured(2)));
    }
}

// Counts from the key press, so the time that stop_recording spent waiting is included.
double screen_page_driver::wait_for_library_window()
{
    const bool shown = wait_until([&] {
        const QStringList windows = app.windows("^Quelmo$");
        return std::any_of(windows.begin(), windows.end(), [&](const QString& id) { return id != m_main_window; });
    });
    return shown ? seconds_since(m_stopped_at_ms) : -1;
}

screen_page_driver::sample screen_page_driver::sample_now() const
{
    sample taken;
    const QString proc = QString("/proc/%1").arg(app.process_id());
    for (const QByteArray& line : support::read_file(proc + "/status").split('\n')) {
        // Tabs and runs of spaces become one space, so "VmRSS: 204800 kB" splits cleanly and gives
        // 204800 / 1024 = 200 MB.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2)
            continue;
        if (words[0] == "VmRSS:")
            taken.rss_mb = words[1].toDouble() / 1024;
        else if (words[0] == "Threads:")
            taken.threads = words[1].toInt();
    }
    // Sockets and pipes appear here as links that lead to no file, which QDir lists only with
    // System.
    taken.descriptors =
        int(QDir(proc + "/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
    taken.cpu_seconds = cpu_seconds_of_process(pid_t(app.process_id()));
    return taken;
}

QString screen_page_driver::newest_video() const
{
    const QDir videos(app.record_folder() + "/video");
    const QStringList files = videos.entryList(QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : videos.filePath(files.first());
}
