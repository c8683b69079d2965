// The real program records the screen, driven by mouse and hot keys, and the files are decoded.

#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/picture_path.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/shown_cursor.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/cwgt_utils.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <utility>

namespace {

using support::accent;
using support::click_at;
using support::run_events_for;
using support::similar;
using support::wait_until;
using support::xdotool;

const QColor wallpaper_colour("#20A060");
const QColor stop_red("#F64848");
const QColor pen_red("#F14B48");
constexpr double tone_hz = 440;

// Places in the main window
constexpr QPoint title_bar(400, 40);
constexpr QPoint screen_tile(248, 155);
constexpr QPoint custom_button(287, 152);
constexpr QPoint smallest_size(292, 238); ///< 640 x 480, the last of the Custom menu
constexpr QPoint record_button(840, 448);
// in the control bar
constexpr QPoint stop_button(95, 35);
constexpr QPoint auto_stop_button(379, 35);
constexpr QPoint annotate_button(427, 35);
constexpr QPoint setting_button(523, 35);
// in the device pop-up
constexpr QPoint speaker_button(110, 34);
// in the drawing tool bar
constexpr QPoint cursor_tool(20, 29);
constexpr QPoint pen_tool(20, 66);
constexpr QPoint white_board_tool(20, 362);
constexpr QPoint undo_tool(20, 416);

bool screen_shows(QPoint point, QColor colour)
{
    return wait_until([&] { return similar(support::grab_screen().pixelColor(point), colour, 40); });
}

bool is_grey(const QRect& part)
{
    return support::grab_screen().copy(part).allGray();
}

void point_at(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

bool is_pen_red(QColor colour)
{
    return colour.red() > 170 && colour.green() < 140 && colour.blue() < 140;
}

/// Whether the pen's colour is somewhere in the picture.
bool holds_the_pen(const QImage& picture)
{
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            if (is_pen_red(picture.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

/// The bounds of what is not wallpaper in a picture; null when there is nothing else.
QRect foreign_part(const QImage& picture)
{
    constexpr int step = 4;
    QRect found;
    for (int y = 0; y < picture.height(); y += step) {
        for (int x = 0; x < picture.width(); x += step) {
            if (!similar(picture.pixelColor(x, y), wallpaper_colour))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

/// A plain green desktop that counts the clicks that reach it, with a tone as the system sound.
class recording_session : public testing::Test
{
protected:
    void SetUp() override
    {
        wallpaper.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        wallpaper.setStyleSheet(QString("background: %1; border: none; outline: none;").arg(wallpaper_colour.name()));
        wallpaper.setGeometry(screen);
        QObject::connect(&wallpaper, &QPushButton::pressed, [this] { ++clicks; });
        wallpaper.show();
        ASSERT_TRUE(screen_shows(screen.center(), wallpaper_colour));

        support::write_tone(folder.filePath("tone.wav"), 150, tone_hz);
        tone.start("paplay", {"-d", "speaker", folder.filePath("tone.wav")});
    }

    void TearDown() override
    {
        tone.kill();
        tone.waitForFinished();
    }

    /// Starts the program and goes to its screen recording page.
    void open_page(QJsonObject settings = {})
    {
        settings.insert("record_end_open_view", false);
        settings.insert("record_is_cutdown", settings["record_is_cutdown"].toBool());
        app.seed_settings(settings);
        ASSERT_TRUE(app.start());
        main_window = window_rect("Quelmo").topLeft();
        ASSERT_TRUE(screen_shows(main_window + title_bar, Qt::white));
        click_at(main_window + screen_tile);
        ASSERT_TRUE(page_is_shown());
    }

    /// Waits for the window with that English title, in the program's language. Null when it does not come.
    QRect window_rect(const QString& title)
    {
        QStringList found;
        const QString shown = QRegularExpression::escape(app.in_its_language(title));
        if (!wait_until([&] { return !(found = app.windows('^' + shown + '$')).isEmpty(); }))
            return {};
        return platform::window_client_rect(found[0].toUInt());
    }

    bool page_is_shown() const { return screen_shows(main_window + record_button, accent); }

    /// Waits until the bar's Stop button and the hot keys work.
    bool bar_is_ready() const { return screen_shows(bar + stop_button, stop_red); }

    /// Waits until that many recordings have been registered.
    bool recordings_end(int count)
    {
        return wait_until([&] { return app.output().count("on stop record end") == count; }, 90000);
    }

    /// Starts the program, records the whole screen and chooses the pen.
    void record_with_the_pen()
    {
        ASSERT_NO_FATAL_FAILURE(open_page());
        xdotool({"key", "F7"});
        ASSERT_TRUE(bar_is_ready());
        xdotool({"key", "F4"});
        const QRect tools = window_rect("Drawing tools");
        ASSERT_FALSE(tools.isNull()) << "no drawing tools";
        click_at(tools.topLeft() + pen_tool);
    }

    /// Starts the program, records a Custom area of 640 x 480 in the middle of the screen, and draws a line of the pen
    /// across `stroke` with the drawing tools.
    void record_a_stroke_in_a_small_area()
    {
        ASSERT_NO_FATAL_FAILURE(open_page());
        click_at(main_window + custom_button);
        run_events_for(500);
        click_at(main_window + smallest_size);
        ASSERT_TRUE(screen_shows(area.topLeft(), accent));
        xdotool({"key", "F7"});
        ASSERT_TRUE(screen_shows(cwgt_utils::get_ctrl_bar_pos(area - QMargins(4, 4, 4, 4)) + stop_button, stop_red));
        xdotool({"key", "F4"});
        const QRect tools = window_rect("Drawing tools");
        ASSERT_FALSE(tools.isNull()) << "no drawing tools";
        click_at(tools.topLeft() + pen_tool);
        support::drag(stroke - QPoint(60, 0), stroke + QPoint(60, 0));
        ASSERT_TRUE(screen_shows(stroke, pen_red));
    }

    bool click_gets_through(QPoint point)
    {
        const int before = clicks;
        click_at(point);
        return wait_until([&] { return clicks > before; });
    }

    QPoint main_window;
    const QRect screen = cwgt_utils::get_screen_rect(false);
    const QPoint bar = cwgt_utils::get_ctrl_bar_pos(screen.adjusted(4, 4, -4, -4));
    const QRect area{screen.center() - QPoint(319, 239), QSize(640, 480)};
    const QPoint stroke = area.topLeft() + QPoint(130, 130);
    QPushButton wallpaper;
    int clicks = 0;
    QTemporaryDir folder;
    QProcess tone;
    support::quelmo_app app;
};

TEST_F(recording_session, a_paused_recording_has_the_tone_and_none_of_our_controls)
{
    ASSERT_NO_FATAL_FAILURE(open_page({{"record_is_cutdown", true}, {"mouse_is_show", false}}));
    click_at(main_window + record_button);
    ASSERT_TRUE(screen_shows(screen.center() + QPoint(-115, 0), QColor("#24282C"))) << "no countdown";
    ASSERT_TRUE(screen_shows(bar + QPoint(20, 35), Qt::white)) << "no control bar";
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(bar_is_ready());

    click_at(bar + setting_button);
    ASSERT_FALSE(window_rect("Sound devices").isNull());
    click_at(bar + annotate_button);
    ASSERT_FALSE(window_rect("Drawing tools").isNull());
    EXPECT_TRUE(click_gets_through({200, 200}));
    click_at(bar + auto_stop_button);
    ASSERT_FALSE(window_rect("Auto Stop").isNull());

    xdotool({"key", "F8"});
    const qint64 before_pause = clock.elapsed();
    run_events_for(5000);
    xdotool({"key", "F8"});
    clock.restart();
    run_events_for(2000);
    const double recorded_seconds = double(before_pause + clock.elapsed()) / 1000;
    ASSERT_TRUE(app.stop_by_key());
    EXPECT_TRUE(page_is_shown());
    // The cover follows the row.
    EXPECT_TRUE(wait_until([&] {
        const QMap<QString, QJsonObject> rows = app.stored_media();
        return rows.size() == 1 && !QImage(rows.first()["cover"].toString()).isNull();
    }));
    ASSERT_EQ(app.quit(), 0);
    EXPECT_EQ(support::latest_picture_path(app.output()), support::screen_picture_path(app.output()));

    const QMap<QString, QJsonObject> library = app.stored_media();
    ASSERT_EQ(library.size(), 1);
    QRect foreign;
    const support::media file =
        support::read_media(library.firstKey(), [&](const QImage& frame, double) { foreign |= foreign_part(frame); });
    EXPECT_EQ(file.decode_errors, 0);
    EXPECT_EQ(file.size, screen.size());
    EXPECT_NEAR(file.duration, recorded_seconds, 2.5);
    EXPECT_TRUE(foreign.isNull()) << "seen at " << foreign.x() << ", " << foreign.y();
    EXPECT_GT(file.tone(tone_hz, 1, 1.2), 0.1);

    const QJsonObject row = library.first();
    EXPECT_EQ(row["type"].toInt(-1), 0);
    EXPECT_EQ(row["duration"].toInt(), qRound(file.duration));
    EXPECT_TRUE(row["cover"].toString().endsWith(QFileInfo(library.firstKey()).completeBaseName() + ".mp4.png"));
}

TEST_F(recording_session, the_speaker_button_works_in_a_second_recording_which_a_quit_ends)
{
    ASSERT_NO_FATAL_FAILURE(open_page());
    xdotool({"key", "F7"});
    ASSERT_TRUE(bar_is_ready());
    click_at(bar + stop_button);
    ASSERT_TRUE(recordings_end(1));
    ASSERT_TRUE(page_is_shown());

    point_at({10, 10});
    xdotool({"key", "F7"});
    ASSERT_TRUE(bar_is_ready());
    click_at(bar + setting_button);
    const QPoint speaker = window_rect("Sound devices").topLeft() + speaker_button;
    for (int click = 0; click < 2; ++click) {
        click_at(speaker);
        run_events_for(2500);
    }
    ASSERT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 2);
    const support::media file = support::read_media(files.last());
    QString heard; // a letter for each quarter of a second
    for (double time = 0; time + 0.25 < file.audio_seconds(); time += 0.25)
        heard += file.rms(time, time + 0.25) > 0.02 ? 'T' : '.';
    EXPECT_TRUE(heard.contains(QRegularExpression(R"(TT\.{5,}TT)"))) << heard.toStdString();
}

/// The limit counts what the file holds: neither a pause nor a program that stood still for a while lengthens it.
TEST_F(recording_session, auto_stop_for_one_time_quits_the_program_and_is_used_up)
{
    ASSERT_NO_FATAL_FAILURE(open_page(
        {{"is_auto_stop", true}, {"record_duration", 8}, {"record_is_one_time", true}, {"record_end_dothing", 1}}));
    xdotool({"key", "F7"});
    ASSERT_TRUE(bar_is_ready());
    xdotool({"key", "F8"});
    run_events_for(1000);
    xdotool({"key", "F8"});
    run_events_for(300);
    app.send_signal(SIGSTOP);
    run_events_for(3000);
    app.send_signal(SIGCONT);
    ASSERT_EQ(app.wait_for_exit(), 0);

    ASSERT_EQ(app.stored_media().size(), 1);
    const support::media file = support::read_media(app.stored_media().firstKey());
    EXPECT_EQ(file.decode_errors, 0);
    // The stop comes as the clock passes the limit, and the file ends a little after it, later on a busy machine.
    EXPECT_GT(file.duration, 8.6);
    EXPECT_LT(file.duration, 9.8);
    EXPECT_FALSE(app.stored_settings()["is_auto_stop"].toBool(true));
}

TEST_F(recording_session, keys_spotlight_and_drawings_are_in_the_file)
{
    ASSERT_NO_FATAL_FAILURE(open_page({{"capture_keyword", true}}));
    xdotool({"key", "F7"});
    ASSERT_TRUE(bar_is_ready());
    constexpr int linger_ms = 1200; // long enough for a few frames on a busy machine

    const QPoint key_box(26, screen.bottom() - 45);
    xdotool({"type", "--delay", "300", "qzjxv"});
    ASSERT_TRUE(screen_shows(key_box, wallpaper_colour));

    xdotool({"key", "F9"});
    point_at({400, 300});
    run_events_for(linger_ms);
    xdotool({"key", "F9"});

    xdotool({"key", "F4"});
    const QPoint tools = window_rect("Drawing tools").topLeft();
    const QPoint stroke(300, 200);
    const QPoint undone_stroke(300, 250);
    click_at(tools + pen_tool);
    run_events_for(linger_ms);
    for (const QPoint middle : {stroke, undone_stroke}) {
        support::drag(middle - QPoint(100, 0), middle + QPoint(100, 0));
        ASSERT_TRUE(screen_shows(middle, pen_red));
    }
    click_at(tools + cursor_tool);
    click_at(tools + undo_tool);
    ASSERT_TRUE(screen_shows(undone_stroke, wallpaper_colour));
    EXPECT_TRUE(click_gets_through({600, 400}));

    click_at(tools + white_board_tool);
    ASSERT_TRUE(screen_shows(stroke, Qt::white));
    run_events_for(linger_ms);
    click_at(tools + white_board_tool);
    ASSERT_TRUE(screen_shows(stroke, pen_red));
    run_events_for(linger_ms);

    xdotool({"key", "F4"});
    EXPECT_TRUE(wait_until([&] { return is_grey({bar + annotate_button - QPoint(10, 10), QSize(20, 20)}); }));
    click_at(bar + stop_button);
    ASSERT_TRUE(recordings_end(1));
    ASSERT_EQ(app.quit(), 0);
    EXPECT_FALSE(app.output().contains("qzj", Qt::CaseInsensitive));

    QSet<QString> seen;
    ASSERT_EQ(app.stored_media().size(), 1);
    support::read_media(app.stored_media().firstKey(), [&](const QImage& frame, double) {
        const auto is_dark = [&](QPoint point) { // over several rows, because the dimming may be striped
            const QImage spot = frame.copy({point, QSize(1, 8)});
            return spot.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0).green() < 100;
        };
        if (is_dark(key_box) && !is_dark({900, 300}))
            seen << "keys";
        if (is_dark({900, 300}) && !is_dark({300, 300}))
            seen << "spotlight";
        if (similar(frame.pixelColor(stroke), Qt::white))
            seen << "white board";
        if (frame.pixelColor(stroke).red() > 130 && similar(frame.pixelColor(600, 300), wallpaper_colour))
            seen << "stroke";
    });
    for (const char* overlay : {"keys", "spotlight", "white board", "stroke"})
        EXPECT_TRUE(seen.contains(overlay)) << overlay;
}

TEST_F(recording_session, drawings_keep_the_screen_beneath_in_sight_as_a_compositing_manager_goes)
{
    if (platform::can_show_translucency())
        GTEST_SKIP() << "starts a compositing manager of its own";
    QProcess compositor;
    compositor.start("picom", {"--backend", "xrender", "--config", "/dev/null"});
    ASSERT_TRUE(wait_until([] { return platform::can_show_translucency(); }));
    ASSERT_NO_FATAL_FAILURE(record_with_the_pen());
    const QPoint stroke(300, 200);
    const QPoint bare(600, 400);
    support::drag(stroke - QPoint(100, 0), stroke + QPoint(100, 0));
    ASSERT_TRUE(screen_shows(stroke, pen_red));
    ASSERT_TRUE(screen_shows(bare, wallpaper_colour));

    compositor.terminate();
    compositor.waitForFinished();
    EXPECT_TRUE(screen_shows(bare, wallpaper_colour)) << "the canvas hides the screen";
    EXPECT_TRUE(screen_shows(stroke, pen_red));
    // The canvas still takes the pen, above the screen and below the tools.
    const QPoint second(300, 300);
    support::drag(second - QPoint(100, 0), second + QPoint(100, 0));
    EXPECT_TRUE(screen_shows(second, pen_red));

    xdotool({"key", "F4"});
    click_at(bar + stop_button);
    ASSERT_TRUE(recordings_end(1));
    EXPECT_EQ(app.quit(), 0);
}

// What lies beneath the canvas goes on changing while a drawing tool is chosen, with a compositing manager or without,
// on the screen and in the file, and the tool's presses still land on the canvas.
TEST_F(recording_session, drawings_leave_the_screen_beneath_changing_while_the_pen_is_chosen)
{
    const QColor yellow("#E0E020");
    const QColor blue("#2040E0");
    QFrame blinker(&wallpaper);
    blinker.setGeometry(700, 150, 200, 200);
    blinker.show();
    QTimer blink;
    blink.callOnTimeout([&, shown = false]() mutable {
        shown = !shown;
        blinker.setStyleSheet(QString("background: %1; border: none;").arg((shown ? yellow : blue).name()));
    });
    blink.start(300);
    ASSERT_NO_FATAL_FAILURE(record_with_the_pen());
    const QPoint stroke(800, 250);
    const int clicks_before = clicks;
    support::drag(stroke - QPoint(60, 0), stroke + QPoint(60, 0));
    ASSERT_TRUE(screen_shows(stroke, pen_red)) << "the pen does not draw";
    for (const QColor& colour : {yellow, blue, yellow, blue})
        EXPECT_TRUE(screen_shows(blinker.geometry().topLeft() + QPoint(20, 20), colour)) << colour.name().toStdString();
    EXPECT_TRUE(screen_shows(stroke, pen_red));
    // The pen's cross over the whole canvas, also around the strokes.
    point_at(blinker.geometry().topLeft() + QPoint(20, 20));
    EXPECT_TRUE(wait_until([] { return support::shown_cursor() == QRect(10, 10, 21, 21); }))
        << "the cursor there is " << support::shown_cursor().size().width() << " px wide";
    click_at(blinker.geometry().center() + QPoint(0, 50));
    run_events_for(1200); // a few frames on a busy machine
    EXPECT_EQ(clicks, clicks_before) << "a press of the pen reached the window beneath";

    xdotool({"key", "F4"});
    ASSERT_TRUE(app.stop_by_key());
    ASSERT_EQ(app.quit(), 0);
    ASSERT_EQ(app.stored_media().size(), 1);
    int with_stroke = 0;
    int changes = 0;
    QColor last;
    support::read_media(app.stored_media().firstKey(), [&](const QImage& frame, double) {
        if (!is_pen_red(frame.pixelColor(stroke)))
            return;
        ++with_stroke;
        const QColor now = frame.pixelColor(blinker.geometry().topLeft() + QPoint(20, 20));
        const QColor seen = similar(now, yellow) ? yellow : similar(now, blue) ? blue : QColor();
        if (seen.isValid() && last.isValid() && seen != last)
            ++changes;
        if (seen.isValid())
            last = seen;
    });
    EXPECT_GT(with_stroke, 0);
    EXPECT_GE(changes, 3) << "in " << with_stroke << " frames with the drawing";
}

// The drawings go along when the user drags the area while drawing, and the screen beneath its new place shows through
// them, with a compositing manager or without, on the screen and in the file.
TEST_F(recording_session, drawings_go_with_a_dragged_area_over_the_screen_beneath_it)
{
    const QColor patch_blue("#2040E0");
    QFrame patch(&wallpaper); // beneath where the area goes, away from where it starts
    patch.setStyleSheet(QString("background: %1; border: none;").arg(patch_blue.name()));
    patch.setGeometry(990, 330, 120, 160);
    patch.show();
    ASSERT_NO_FATAL_FAILURE(record_a_stroke_in_a_small_area());
    const QPoint tools = window_rect("Drawing tools").topLeft();

    // By the corner handle, which lies partly outside the canvas.
    const QPoint shift(200, 100);
    support::drag(area.topLeft() - QPoint(2, 2), area.topLeft() - QPoint(2, 2) + shift);
    const QRect moved = area.translated(shift);
    EXPECT_TRUE(screen_shows(stroke + shift, pen_red)) << "the drawing stayed behind";
    EXPECT_TRUE(screen_shows(patch.geometry().center(), patch_blue)) << "the canvas shows where it was";
    EXPECT_TRUE(screen_shows(stroke, wallpaper_colour));

    click_at(tools + pen_tool);
    const QPoint second = moved.topLeft() + QPoint(130, 300);
    support::drag(second - QPoint(60, 0), second + QPoint(60, 0));
    EXPECT_TRUE(screen_shows(second, pen_red));
    EXPECT_TRUE(screen_shows(patch.geometry().center(), patch_blue));
    run_events_for(1200); // a few frames on a busy machine

    xdotool({"key", "F4"});
    ASSERT_TRUE(app.stop_by_key());
    ASSERT_EQ(app.quit(), 0);
    ASSERT_EQ(app.stored_media().size(), 1);
    int with_second = 0;
    int without_patch = 0;
    int with_drawing = 0;
    int without_drawing = 0; ///< Between frames with it: at the end the drawing is turned off.
    int missing = 0;
    support::read_media(app.stored_media().firstKey(), [&](const QImage& frame, double) {
        // The first stroke comes along in every frame, wherever the drag has taken it.
        if (holds_the_pen(frame)) {
            ++with_drawing;
            without_drawing += std::exchange(missing, 0);
        } else if (with_drawing > 0) {
            ++missing;
        }
        if (frame.pixelColor(second - moved.topLeft()).red() <= 130)
            return;
        ++with_second;
        if (!similar(frame.pixelColor(patch.geometry().center() - moved.topLeft()), patch_blue))
            ++without_patch;
    });
    EXPECT_GT(with_second, 0);
    EXPECT_EQ(without_patch, 0) << "of " << with_second;
    EXPECT_EQ(without_drawing, 0) << "beside " << with_drawing << " with it";
}

// While the area is dragged in small steps, the drawing stands where it was drawn on the area's picture in every frame:
// no frame pairs the area's new place with a picture of the drawing at the old one, or the other way round.
TEST_F(recording_session, drawings_stand_at_their_place_in_every_frame_of_a_drag_in_steps)
{
    ASSERT_NO_FATAL_FAILURE(record_a_stroke_in_a_small_area());
    run_events_for(500);

    // By the corner handle, there and back, in steps of 10 and 5 pixels.
    constexpr int steps = 20;
    constexpr QPoint step(10, 5);
    QPoint corner = area.topLeft() - QPoint(2, 2);
    for (const int direction : {1, -1}) {
        point_at(corner);
        xdotool({"mousedown", "1"});
        for (int i = 0; i < steps; ++i) {
            corner += step * direction;
            point_at(corner);
            run_events_for(60);
        }
        xdotool({"mouseup", "1"});
        EXPECT_TRUE(screen_shows(stroke + (direction > 0 ? step * steps : QPoint()), pen_red));
        run_events_for(500);
    }

    xdotool({"key", "F4"});
    ASSERT_TRUE(app.stop_by_key());
    ASSERT_EQ(app.quit(), 0);
    ASSERT_EQ(app.stored_media().size(), 1);
    // Where the stroke lies in each frame that holds it whole, searched around where it was drawn. A frame may show
    // it in part as the pen draws it and as the drawing is turned off, when the screen held it so.
    const QRect around = QRect(stroke - area.topLeft() - QPoint(90, 30), QSize(180, 60));
    constexpr int whole_stroke = 100; // of the 120 pixels that the pen drew, less its blurred ends
    std::map<std::pair<int, int>, int> places;
    (void)support::read_media(app.stored_media().firstKey(), [&](const QImage& frame, double) {
        QRect red;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (is_pen_red(frame.pixelColor(x, y)))
                    red |= QRect(x, y, 1, 1);
            }
        }
        if (red.width() >= whole_stroke)
            ++places[{red.x(), red.y()}];
    });
    ASSERT_FALSE(places.empty()) << "no frame holds the drawing";
    std::string seen;
    for (const auto& [place, frames] : places)
        seen += std::to_string(place.first) + "," + std::to_string(place.second) + ": " + std::to_string(frames) + "; ";
    EXPECT_EQ(places.size(), 1U) << "the drawing stands at these places (frames): " << seen;
}

} // namespace
