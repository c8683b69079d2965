// Recordings cut short: the real program is killed or crashes, or the disk is full.

#include "platform/base/folders.h"
#include "platform/desktop/windows.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using support::accent;
using support::wait_until;

// Places in the main window
constexpr QPoint screen_tile(248, 155);
constexpr QPoint audio_tile(656, 155);
constexpr QPoint record_button(840, 448);
struct interruption {
    const char* name;
    int signal;
    QPoint tile;
    const char* folder;
    const char* format = "";
    /// When the recording is killed, from the moment its file is made: late in a half second, as the file counts
    /// them from its start.
    int kill_after_ms = 5550;
};

void PrintTo(const interruption& value, std::ostream* out)
{
    *out << value.name;
}

/// A copy of the program whose crash reporter only notes that it ran.
QString program_with_quiet_reporter(const QTemporaryDir& folder)
{
    for (const QFileInfo& library : QDir(platform::program_folder()).entryInfoList({"*.so*"}))
        QFile::link(library.filePath(), folder.filePath(library.fileName()));
    QFile::copy(platform::program_folder() + "/Quelmo", folder.filePath("Quelmo"));
    support::write_file(folder.filePath("crashsend"), "#!/bin/sh\necho ran >> \"$0.runs\"\n");
    QFile::setPermissions(folder.filePath("crashsend"), QFile::ReadOwner | QFile::ExeOwner);
    return folder.filePath("Quelmo");
}

class recording_cut_short : public testing::Test
{
protected:
    /// The program's notice window that is shown, empty when there is none: a tool window, unlike the main window,
    /// that does not cover the screen, unlike the dashed frame.
    QString shown_notice() const
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const QString& window : app.windows(".*")) {
            QProcess xprop;
            xprop.start("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE"});
            if (xprop.waitForFinished() && xprop.readAllStandardOutput().contains("_NET_WM_WINDOW_TYPE_UTILITY") &&
                platform::window_client_rect(window.toUInt()) != screen)
                return window;
        }
        return {};
    }

    /// Starts the program at `program`, opens a page and starts recording with the start key, in a format of that
    /// page's when one is named.
    void start_recording(QPoint tile, const QString& program = {}, const QString& format = {})
    {
        QJsonObject settings{{"record_end_open_view", false}, {"record_is_cutdown", false}};
        if (!format.isEmpty())
            settings[tile == audio_tile ? "audio_format" : "video_format"] = format;
        app.seed_settings(settings);
        ASSERT_TRUE(app.start(program));
        QStringList found;
        ASSERT_TRUE(wait_until([&] { return !(found = app.framed_windows("^Quelmo$")).isEmpty(); }));
        const QPoint window = platform::window_client_rect(found[0].toUInt()).topLeft();
        ASSERT_TRUE(wait_until([&] {
            support::click_at(window + tile);
            return wait_until(
                [&] { return support::similar(support::grab_screen().pixelColor(window + record_button), accent, 40); },
                3000);
        }));
        support::xdotool({"key", "F7"});
    }

    /// Waits until a file is made in that record folder, and answers its path.
    QString made_file(const char* folder)
    {
        const QDir files(app.record_folder() + '/' + folder);
        constexpr int look_every_ms = 5;
        QElapsedTimer waited;
        for (waited.start(); waited.elapsed() < 60000; usleep(look_every_ms * 1000)) {
            if (const QFileInfoList made = files.entryInfoList(QDir::Files); !made.isEmpty())
                return made[0].filePath();
        }
        return {};
    }

    /// Waits until the file in that record folder holds some seconds of sound, and answers its path.
    QString recorded_file(const char* folder, double seconds)
    {
        QString path;
        const bool recorded = wait_until(
            [&] {
                const QFileInfoList files = QDir(app.record_folder() + '/' + folder).entryInfoList(QDir::Files);
                path = files.isEmpty() ? QString() : files[0].filePath();
                return !path.isEmpty() && support::read_media(path).audio_seconds() >= seconds;
            },
            60000);
        return recorded ? path : QString();
    }

    support::quelmo_app app;
};

class interrupted_recording : public recording_cut_short, public testing::WithParamInterface<interruption>
{
};

TEST_P(interrupted_recording, reaches_the_library_at_the_next_start_and_plays)
{
    const QTemporaryDir folder;
    const QString program = GetParam().signal == SIGSEGV ? program_with_quiet_reporter(folder) : QString();
    ASSERT_NO_FATAL_FAILURE(start_recording(GetParam().tile, program, GetParam().format));
    QElapsedTimer since_made;
    const QString path = made_file(GetParam().folder);
    since_made.start();
    ASSERT_FALSE(path.isEmpty()) << "no recording";
    support::run_events_for(int(GetParam().kill_after_ms - since_made.elapsed()));
    app.send_signal(GetParam().signal);
    const double recorded = double(since_made.elapsed()) / 1000;
    EXPECT_EQ(app.wait_for_exit(), -1);
    EXPECT_TRUE(app.stored_media().isEmpty());
    const support::media killed = support::read_media(path);
    const double seconds = killed.audio_seconds();
    const double plays =
        std::max(killed.frame_times.empty() ? 0 : killed.frame_times.back() + 1.0 / 24, killed.audio_start + seconds);
    // What was recorded until a second before the kill plays.
    EXPECT_GE(plays, recorded - 1) << "of " << recorded << " s recorded";
    // What a kill leaves while the index-first copy of a closing MP4 is being written
    support::write_file(path + ".part", "unfinished");

    ASSERT_TRUE(app.start());
    // These containers tell their length only once they are closed: the start rewrites the file to tell it.
    if (QStringList{"MKV", "AVI", "WMV", "WMA"}.contains(GetParam().format)) {
        EXPECT_TRUE(wait_until([&] { return std::abs(support::stated_length(path) - plays) < 0.1; }))
            << support::stated_length(path) << " s, where " << plays << " s play";
    }
    // The note of the recording goes once its row is as the file is.
    EXPECT_TRUE(wait_until([&] {
        return !QSettings(app.data_folder() + "/recording.ini", QSettings::IniFormat)
                    .contains("recording/unfinished_path");
    }));
    EXPECT_EQ(app.quit(), 0);
    const QMap<QString, QJsonObject> library = app.stored_media();
    ASSERT_EQ(library.keys(), QStringList{path});
    const support::media file = support::read_media(path);
    EXPECT_EQ(file.decode_errors, 0);
    EXPECT_GE(file.audio_seconds(), seconds - 0.1) << "the next start changed the file";
    // The row tells the length that the file tells, in whole seconds.
    EXPECT_LE(std::abs(library.first()["duration"].toInt() - file.duration), 0.5) << file.duration << " s";
    if (GetParam().tile == screen_tile) {
        EXPECT_GE(file.frame_times.size(), 20U);
    }
    EXPECT_FALSE(QFile::exists(path + ".part"));
    // Nor does it keep the room on the disk that it held for its closing.
    struct stat status = {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_LE(status.st_blocks * 512, status.st_size + 64 * 1024);

    // It is entered once.
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(app.stored_media().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, interrupted_recording,
                         testing::Values(interruption{"killed_screen", SIGKILL, screen_tile, "video"},
                                         interruption{"crashed_sound", SIGSEGV, audio_tile, "audio"},
                                         interruption{"killed_mkv", SIGKILL, screen_tile, "video", "MKV"},
                                         interruption{"killed_avi", SIGKILL, screen_tile, "video", "AVI"},
                                         interruption{"killed_wmv", SIGKILL, screen_tile, "video", "WMV"},
                                         // A still screen with quiet sound fills an ASF packet slowest.
                                         interruption{"killed_wmv_late", SIGKILL, screen_tile, "video", "WMV", 10050},
                                         interruption{"killed_wmv_later", SIGKILL, screen_tile, "video", "WMV", 10550},
                                         interruption{"killed_wma", SIGKILL, audio_tile, "audio", "WMA"}),
                         [](const auto& info) { return info.param.name; });

class killed_at_its_start : public recording_cut_short, public testing::WithParamInterface<interruption>
{
};

/// Before the first second has been written out the file holds a header at most, and nothing that plays.
TEST_P(killed_at_its_start, leaves_no_row_and_the_next_start_says_so)
{
    ASSERT_NO_FATAL_FAILURE(start_recording(GetParam().tile, {}, GetParam().format));
    const QDir folder(app.record_folder() + '/' + GetParam().folder);
    ASSERT_TRUE(wait_until([&] { return !folder.entryList(QDir::Files).isEmpty(); }));
    const QString path = folder.entryInfoList(QDir::Files).value(0).filePath();
    support::run_events_for(300);
    app.send_signal(SIGKILL);
    EXPECT_EQ(app.wait_for_exit(), -1);
    ASSERT_TRUE(QFile::exists(path));
    const support::media left = support::read_media(path);
    ASSERT_TRUE(left.frame_times.empty() && left.samples.empty()) << "the file was written out already";

    ASSERT_TRUE(app.start());
    EXPECT_TRUE(wait_until([&] { return !shown_notice().isEmpty(); })) << "the user is not told";
    EXPECT_EQ(app.quit(), 0);
    EXPECT_TRUE(app.stored_media().isEmpty());
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(app.start()); // once
    support::run_events_for(2000);
    EXPECT_TRUE(shown_notice().isEmpty());
    EXPECT_EQ(app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(, killed_at_its_start,
                         testing::Values(interruption{"mkv", SIGKILL, screen_tile, "video", "MKV"},
                                         interruption{"avi", SIGKILL, screen_tile, "video", "AVI"},
                                         interruption{"opus", SIGKILL, audio_tile, "audio", "OPUS"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(recording_cut_short, a_record_folder_removed_during_the_recording_is_put_back_with_the_file_and_its_cover)
{
    ASSERT_NO_FATAL_FAILURE(start_recording(screen_tile));
    const QString path = recorded_file("video", 2);
    ASSERT_FALSE(path.isEmpty()) << "no recording";
    ASSERT_TRUE(QDir(app.record_folder()).removeRecursively());
    ASSERT_TRUE(app.stop_by_key());
    // The cover follows the row.
    EXPECT_TRUE(wait_until([&] { return !QImage(app.stored_media().value(path)["cover"].toString()).isNull(); }));
    EXPECT_EQ(app.quit(), 0);

    const QMap<QString, QJsonObject> library = app.stored_media();
    ASSERT_EQ(library.keys(), QStringList{path});
    const support::media file = support::read_media(path);
    EXPECT_EQ(file.decode_errors, 0);
    EXPECT_GE(file.audio_seconds(), 2);
}

/// A window over the whole screen with new noise in each frame, which makes a recording of many bytes.
class noise_window : public QWidget
{
public:
    noise_window() : m_noise(480, 270, QImage::Format_RGB32)
    {
        setWindowFlag(Qt::BypassWindowManagerHint);
        setGeometry(screen()->geometry());
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(m_noise.bits()),
                                                  m_noise.sizeInBytes() / 4);
            update();
        });
        m_timer.start(33);
        show();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(rect(), m_noise); }

private:
    QImage m_noise;
    QTimer m_timer;
};

/// Waits until a file whose name ends in `suffix` is made in `folder`, and stops the process at once.
bool stop_when_made(const QString& folder, const QByteArray& suffix, qint64 process, int timeout_ms)
{
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const auto close_watch = qScopeGuard([watch] { close(watch); });
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE) < 0)
        return false;
    alignas(inotify_event) char events[4096];
    pollfd readable{watch, POLLIN, 0};
    while (poll(&readable, 1, timeout_ms) > 0) {
        const ssize_t length = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && QByteArray(event->name).endsWith(suffix))
                return kill(pid_t(process), SIGSTOP) == 0;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

class interrupted_closing : public recording_cut_short, public testing::WithParamInterface<interruption>
{
};

TEST_P(interrupted_closing, of_an_mp4_leaves_the_file_that_plays_and_no_copy)
{
    ASSERT_NO_FATAL_FAILURE(start_recording(screen_tile));
    const QString path = recorded_file("video", 1);
    ASSERT_FALSE(path.isEmpty()) << "no recording";
    {
        const noise_window noise;
        support::run_events_for(10000);
    }
    support::xdotool({"key", "F7"});
    const QString copy = path + ".part";
    ASSERT_TRUE(stop_when_made(QFileInfo(path).path(), ".part", app.process_id(), 60000)) << "no copy was made";
    const bool copying = QFile::exists(copy);
    app.send_signal(GetParam().signal);
    app.send_signal(SIGCONT);
    // A disk fast enough to copy the whole file before the stop lands leaves nothing to interrupt.
    if (!copying)
        GTEST_SKIP() << "the copy was over before the program could be stopped";

    if (GetParam().signal == SIGTERM) {
        EXPECT_EQ(app.wait_for_exit(), 0);
    } else {
        EXPECT_EQ(app.wait_for_exit(), -1);
        ASSERT_TRUE(app.start());
        EXPECT_EQ(app.quit(), 0);
    }
    EXPECT_EQ(app.stored_media().keys(), QStringList{path});
    EXPECT_FALSE(QFile::exists(copy));
    const support::media file = support::read_media(path);
    EXPECT_EQ(file.decode_errors, 0);
    EXPECT_GE(file.audio_seconds(), 10);
    EXPECT_GE(file.frame_times.size(), 50U);
}

INSTANTIATE_TEST_SUITE_P(, interrupted_closing,
                         testing::Values(interruption{"terminated", SIGTERM, screen_tile, "video"},
                                         interruption{"killed", SIGKILL, screen_tile, "video"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(recording_cut_short, a_full_disk_ends_the_recording_keeps_what_was_written_and_says_so)
{
    // The recording and its cover share the disk.
    const QString record_folder = app.record_folder();
    if (!support::mount_small_disk(record_folder, 48))
        GTEST_SKIP() << "no right to mount a file system here";
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(record_folder).constData(), MNT_DETACH); });
    for (const char* kind : {"video", "audio", "cover", "picture"})
        QDir(record_folder).mkdir(kind);
    const QString folder = record_folder + "/video";
    const QString filler = folder + "/filler";
    support::fill(filler);

    ASSERT_NO_FATAL_FAILURE(start_recording(screen_tile));
    ASSERT_TRUE(app.wait_for_output("the recording had to stop and left nothing"));
    EXPECT_TRUE(app.stored_media().isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"filler"});

    QFile::remove(filler);
    // The notice of the failure stays open, and the start key starts nothing until it is answered.
    QString notice;
    ASSERT_TRUE(wait_until([&] { return !(notice = shown_notice()).isEmpty(); })) << "no notice";
    EXPECT_TRUE(app.press_start_stop_key("held back by an open window"));
    EXPECT_EQ(app.output().count("start video record"), 1) << "a recording started under the notice";
    ASSERT_EQ(QProcess::execute("wmctrl", {"-i", "-c", notice}), 0);
    ASSERT_TRUE(wait_until([&] { return shown_notice().isEmpty(); })) << "the notice did not close";
    ASSERT_TRUE(app.press_start_stop_key("start video record"));
    ASSERT_TRUE(app.wait_for_output("the recording had to stop and is kept"));
    // The cover is made after the stop: in the room that the recording kept for its end, or not for want of room.
    ASSERT_TRUE(wait_until([&] {
        const QMap<QString, QJsonObject> library = app.stored_media();
        return app.output().contains("get background cover failed") ||
               (library.size() == 1 && !library.first()["cover"].toString().isEmpty());
    })) << "no cover was tried after the stop";
    EXPECT_TRUE(app.is_running());
    const QMap<QString, QJsonObject> library = app.stored_media();
    const QStringList files = library.keys();
    ASSERT_EQ(files.size(), 1);
    const QString cover = library.first()["cover"].toString();
    EXPECT_EQ(QDir(record_folder + "/cover").entryList(QDir::Files),
              cover.isEmpty() ? QStringList() : QStringList{QFileInfo(cover).fileName()});
    const support::media file = support::read_media(files[0]);
    EXPECT_EQ(file.decode_errors, 0);
    EXPECT_GE(file.frame_times.size(), 10U);
    EXPECT_GT(file.audio_seconds(), 0.5);
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
