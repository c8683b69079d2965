// Recordings under a terminal that prints without end over the whole screen, which keeps the X server busy: every
// question to it waits behind the terminal's requests.

#include "platform/desktop/window_effects.h"
#include "tests/platform/deskmedia/patch.h"
#include "tests/platform/deskmedia/studio.h"
#include "tests/support/picture_path.h"
#include "tests/support/x11_tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include <cmath>

using namespace deskmedia;
using namespace support;

namespace {

constexpr double frame_seconds = 1.0 / 30;

// Keeps a terminal printing for as long as a test runs. It starts after the studio is set up,
// whose folder holds its text, and ends before the studio is torn down.
class busy_screen : public studio
{
protected:
    void SetUp() override
    {
        studio::SetUp();
        QFile text(folder.filePath("text.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // The numbers make each line differ from the others, so scrolling keeps changing the
        // picture. The largest product, 199999 * 7919 = 1583792081, still fits an int.
        for (int line = 0; line < 200000; ++line)
            text.write(
                QString("%1 the quick brown fox jumps over the lazy dog %2\n").arg(line).arg(line * 7919).toUtf8());
        text.close();
        m_terminal.start("xterm", {"-geometry", "238x80+0+0", "-fa", "Monospace", "-fs", "9", "-e",
                                   QString("while :; do cat '%1'; done").arg(text.fileName())});
        // A started process has not yet drawn anything, so the wait below compares two grabs of
        // the corner, 100 ms apart, until they differ.
        ASSERT_TRUE(m_terminal.waitForStarted());
        // The terminal's text scrolls through the corner that the canvas shows.
        ASSERT_TRUE(wait_until([] {
            const QImage before = grab_screen().copy(0, 0, 400, 300);
            run_events_for(100);
            return before != grab_screen().copy(0, 0, 400, 300);
        }));
    }

    void TearDown() override
    {
        // The shell loop has no end of its own, so the terminal is killed instead of being waited
        // for.
        m_terminal.kill();
        m_terminal.waitForFinished();
        studio::TearDown();
    }

    void add_screen(bool with_pointer = false, int monitor = 0)
    {
        add(id::monitor_capture, {{key::capture_cursor, with_pointer}, {key::monitor, monitor}});
    }

private:
    QProcess m_terminal;
};

/// The frames that the stop's log line says were written.
int logged_frames_output()
{
    static const QRegularExpression total(R"(Total frames output: (\d+))");
    int frames = -1;
    for (const QString& line : logged_lines()) {
        if (const QRegularExpressionMatch found = total.match(line); found.hasMatch())
            frames = found.captured(1).toInt();
    }
    return frames;
}

} // namespace

TEST_F(busy_screen, every_frame_is_in_the_file_at_a_constant_rate_and_the_log_counts_them)
{
    add_screen();
    recorder file(folder.filePath("busy.mp4"));
    ASSERT_TRUE(file.start());
    EXPECT_EQ(latest_picture_path(logged_lines().join('\n')), screen_picture_path(logged_lines().join('\n')));
    run_events_for(3000);
    int changes = 0;
    QImage previous;
    const media recording = file.finish([&](const QImage& frame, double) {
        // The first frame has nothing before it and is not counted as a change.
        changes += !previous.isNull() && frame != previous;
        previous = frame;
    });
    ASSERT_GT(recording.frame_times.size(), 60U);
    // Frames may lie 0.0313 to 0.0353 seconds apart. A dropped frame would leave a gap of about
    // 0.067.
    for (size_t i = 1; i < recording.frame_times.size(); ++i)
        ASSERT_NEAR(recording.frame_times[i] - recording.frame_times[i - 1], frame_seconds, 0.002) << i;
    // Measured against the sound, which shows how long the recording really lasted: 3 seconds of
    // it ask for at least 88 frames. Even gaps alone would not reveal a file that ends too early.
    EXPECT_GE(double(recording.frame_times.size()), 30 * recording.audio_seconds() - 2);
    EXPECT_GT(changes, int(recording.frame_times.size()) / 3) << "the terminal's text stood still in the file";
    EXPECT_EQ(logged_frames_output(), int(recording.frame_times.size()));
}

TEST_F(busy_screen, marked_windows_stay_out_of_every_frame)
{
    patch ground({0, 300, 640, 180}, sky);
    patch still({60, 60, 200, 80}, alarm_red);
    patch moving({0, 320, 120, 80}, alarm_red);
    // The windows are marked before they first appear, so there is no moment at which they are
    // visible and unmarked.
    for (patch* window : {&still, &moving})
        platform::exclude_from_capture(window);
    for (patch* window : {&ground, &still, &moving})
        window->appear();
    add_screen();
    ASSERT_TRUE(shows({120, 380}, sky));

    int step = 0;
    // Grows to the box around every place the window has been. The frames are examined only after
    // the recording, when the window's place at each frame is no longer known.
    QRect swept = moving.geometry();
    QTimer animation;
    animation.callOnTimeout([&] {
        ++step;
        // Step 1 gives (37, 333). The window's right edge stays below 500 + 120 = 620 and its
        // bottom below 380 + 80 = 460, so it never leaves the ground, which spans 640 by 180 from
        // (0, 300).
        moving.move(step * 37 % 500, 320 + step * 13 % 60);
        swept |= moving.geometry();
    });
    // A low crf means little loss in compression, so that a trace of red would survive in the
    // file.
    recorder file(folder.filePath("marked.mp4"), {{key::video_settings, "crf=10"}});
    ASSERT_TRUE(file.start());
    animation.start(10);
    // 150 steps of 10 ms take at least 1.5 seconds, about 45 frames, which leaves room above the
    // 30 asked for at the end.
    EXPECT_TRUE(wait_until([&] { return step >= 150; }));
    animation.stop();

    // Red is looked for only where a marked window has been: the terminal's frame may carry red of its own.
    const QRegion marked_places = QRegion(still.geometry()) + swept;
    const media recording = file.finish([&](const QImage& frame, double seconds) {
        int red = 0;
        // Looking at every second pixel each way is enough: the smaller marked window would still
        // give 60 * 40 = 2400 red samples.
        for (int y = 0; y < frame.height(); y += 2) {
            for (int x = 0; x < frame.width(); x += 2)
                red += marked_places.contains(QPoint(x, y)) && similar(frame.pixelColor(x, y), alarm_red, 70);
        }
        EXPECT_EQ(red, 0) << seconds;
        // The moving window stays above y = 460, so this point is ground in each frame. It shows
        // that the frames hold the desktop and are not free of red merely for being blank.
        EXPECT_TRUE(similar(frame.pixelColor(600, 470), sky, 70)) << seconds;
    });
    EXPECT_GT(recording.frame_times.size(), 30U);
}

TEST_F(busy_screen, flash_and_beep_stay_together_across_pauses)
{
    patch flash({50, 50, 200, 200}, Qt::blue);
    flash.appear();
    add_screen();
    add(id::output_capture);
    // The recording starts only once the canvas shows the blue patch, so its first frames already
    // hold the state that the flashes change.
    ASSERT_TRUE(shows({100, 100}, Qt::blue));
    recorder file(folder.filePath("sync.mp4"));
    ASSERT_TRUE(file.start());
    const media recording = flash_and_beep_across_pauses(
        file, [&](QColor colour) { flash.set_colour(colour); }, 10, 5);
    // The even gaps are checked over the whole file, so a pause must not leave a hole in the frame
    // times.
    for (size_t i = 1; i < recording.frame_times.size(); ++i)
        ASSERT_NEAR(recording.frame_times[i] - recording.frame_times[i - 1], frame_seconds, 0.002) << i;
}

TEST_F(busy_screen, the_pointer_a_custom_area_and_another_monitor_are_where_they_are)
{
    patch ground({1000, 100, 900, 700}, grass);
    QPixmap square(16, 16);
    square.fill(alarm_red);
    // The hot spot (8, 8) is the middle of the 16 pixel square, which therefore reaches 8 pixels
    // to each side of the pointer.
    ground.setCursor(QCursor(square, 8, 8));
    ground.appear();
    patch window({1100, 150, 200, 100}, sky);
    window.appear();
    xdotool({"mousemove", "1400", "400"});
    const auto pointer_away = qScopeGuard([] { xdotool({"mousemove", "1900", "1000"}); });
    // Defines a monitor of 900 by 700 pixels at (1000, 100), exactly the ground's place, with no
    // output behind it. The numbers after the slashes are its size in millimetres.
    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "right", "900/200x700/150+1000+100", "none"}), 0);
    const auto remove_monitor = qScopeGuard([] { QProcess::execute("xrandr", {"--delmonitor", "right"}); });
    ASSERT_EQ(listed(id::monitor_capture, key::monitor).size(), 2);

    // The monitor at (1000, 100), and in it a custom area that begins at (1050, 120).
    const OBSSourceAutoRelease source = obs_source_create_private(
        id::monitor_capture, "screen", obs_settings({{key::capture_cursor, true}, {key::monitor, 1}}));
    obs_sceneitem_t* item = obs_scene_add(scene, source);
    // Moving the source by (-50, -20) puts the monitor's point (50, 20) at the canvas corner, so
    // canvas (50, 30) shows desktop (1100, 150).
    const vec2 area = {-50, -20};
    obs_sceneitem_set_pos(item, &area);
    ASSERT_TRUE(shows({50, 30}, sky));

    recorder file(folder.filePath("area.mp4"));
    ASSERT_TRUE(file.start());
    EXPECT_EQ(latest_picture_path(logged_lines().join('\n')), screen_picture_path(logged_lines().join('\n')));
    run_events_for(700);
    const vec2 moved = {0, 0};
    // The item moves during the recording, so the first frame shows the old area and the last one
    // the whole monitor's corner.
    obs_sceneitem_set_pos(item, &moved);
    run_events_for(700);
    const media recording = file.finish();
    // Desktop (1100, 150) is the sky's corner; the pointer's square is centred on (1400, 400).
    EXPECT_TRUE(similar(recording.first_frame.pixelColor(50, 30), sky));
    EXPECT_TRUE(similar(recording.first_frame.pixelColor(40, 20), grass));
    EXPECT_TRUE(similar(recording.first_frame.pixelColor(350, 280), alarm_red));
    // 12 pixels right of the pointer's centre, beyond the square's 8, so the cursor is neither
    // larger nor shifted.
    EXPECT_TRUE(similar(recording.first_frame.pixelColor(362, 280), grass));
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(100, 50), sky));
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(90, 40), grass));
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(400, 300), alarm_red));
    // This held the pointer in the first frame. It now shows desktop (1350, 380), so no old
    // picture of the pointer is left behind.
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(350, 280), grass));
    for (size_t i = 1; i < recording.frame_times.size(); ++i)
        ASSERT_NEAR(recording.frame_times[i] - recording.frame_times[i - 1], frame_seconds, 0.002) << i;
}
