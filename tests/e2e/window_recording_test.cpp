// The real program records other programs' windows, chosen in its window chooser, and the files are decoded.

#include "platform/desktop/windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/other_program.h"
#include "tests/support/picture_path.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <gtest/gtest.h>

namespace {

using support::accent;
using support::click_at;
using support::similar;
using support::wait_until;
using support::xdotool;

// Places in the main window
constexpr QPoint window_tile(450, 150);
// Offsets from the top-left corner of the main window's client area, so the frame around it does
// not count.
constexpr QPoint select_window_button(330, 251);
constexpr QPoint record_button(840, 448);
constexpr QPoint question_cancel(427, 325); ///< of the question over the hidden main window
// in the chooser
constexpr QSize chooser_size(1212, 690);
constexpr QPoint multiple_tab(1101, 84);
// The tiles stand in name order, so which program is first or second follows from the titles a
// test opens, not from the order in which it opens them.
constexpr QPoint first_tile(913, 172);
constexpr QPoint second_tile(1102, 172);
constexpr QPoint chooser_record(1093, 656);
constexpr QPoint width_edit(188, 656);
constexpr QPoint height_edit(296, 656);
constexpr QPoint canvas_origin(1, 49); ///< The preview's top-left corner.

// Grabs the screen anew at each poll and compares with a tolerance of 40, so a colour that arrives
// late or slightly altered still passes. Answers false once the wait runs out.
bool screen_shows(QPoint point, QColor colour)
{
    return wait_until([&] { return similar(support::grab_screen().pixelColor(point), colour, 40); });
}

QString id_text(platform::window_id window)
{
    return QString::number(window);
}

// The click gives the field the focus and Ctrl+A selects what it holds, so the typed text replaces
// the old value instead of being added to it.
void type_into(QPoint field, const QString& text)
{
    click_at(field);
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "50", text});
}

// Starts the real program for each test and leaves it on its window page, with the main window's
// place known. Clicks are offsets from that place or from the chooser's corner, so neither window
// may move during a test.
class window_recording : public testing::Test
{
protected:
    // The steps wait for the screen to show the result of the one before, as a click on a window
    // that has not painted yet could be lost. A failed ASSERT here also keeps the test's body from
    // running.
    void SetUp() override
    {
        ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "black"}), 0);
        // Written before the program starts, so that it runs with these values from the beginning.
        app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}});
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
        // The wait above has proved that the list is not empty, so first() is valid.
        main_window = platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt()).topLeft();
        ASSERT_TRUE(screen_shows(main_window + QPoint(400, 40), Qt::white));
        click_at(main_window + window_tile);
        ASSERT_TRUE(screen_shows(main_window + record_button, accent)) << "no window page";
    }

    /// Opens the chooser from the page's window card, and answers its top-left corner.
    QPoint open_chooser()
    {
        click_at(main_window + select_window_button);
        // Stays null until a window of the right size turns up. The wait's own result is dropped
        // because the answer tells the same: a null QRect has its top-left corner at (0, 0), which
        // callers test with isNull().
        QRect chooser;
        (void)wait_until([&] {
            // The main window carries the same title, so the chooser is told from it by its client
            // size.
            for (const QString& id : app.framed_windows("^Quelmo$")) {
                const QRect rect = platform::window_client_rect(id.toUInt());
                chooser = rect.size() == chooser_size ? rect : chooser;
            }
            return !chooser.isNull();
        });
        return chooser.topLeft();
    }

    bool recording_ends() { return app.wait_for_output("on stop record end"); }

    // The first entry in the video folder is the sign that a recording runs. A folder that does
    // not exist yet counts as empty, so polling may start before the program creates it.
    bool recording_begins()
    {
        return wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); });
    }

    /// Records for a while, stops with the stop key and quits. Answers the one file of the library, decoded.
    support::media record_and_read(int milliseconds)
    {
        support::run_events_for(milliseconds);
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that answers one.
        EXPECT_TRUE(app.stop_by_key());
        EXPECT_EQ(app.quit(), 0);
        const QStringList files = app.stored_media().keys();
        EXPECT_EQ(files.size(), 1);
        // EXPECT lets the function go on, so files[0] is guarded against an empty list.
        return files.size() == 1 ? support::read_media(files[0]) : support::media{};
    }

    support::quelmo_app app;
    QPoint main_window;
};

/// How the recorded window goes away: minimised or closed.
class window_going : public window_recording, public testing::WithParamInterface<bool>
{
};

TEST_P(window_going, ends_the_recording_of_one_window_that_was_recorded_while_covered)
{
    const bool closed = GetParam();
    // Green starts clear of red, which spans x 100 to 739 and y 100 to 579, and covers it only
    // when the test moves it.
    support::other_program green("GreenWin", "300x200+600+600", "green");
    support::other_program red("RedWin", "640x480+100+100", "red");
    const QPoint chooser = open_chooser();
    ASSERT_FALSE(chooser.isNull()) << "no chooser";
    // Tiles in name order: GreenWin, RedWin.
    click_at(chooser + second_tile);
    // 408 is the middle of the 816 pixel wide preview. Waiting for red here proves that the tile
    // was chosen before the record button is pressed.
    ASSERT_TRUE(screen_shows(chooser + canvas_origin + QPoint(408, 326), Qt::red)) << "no live picture";

    click_at(chooser + chooser_record);
    ASSERT_TRUE(recording_begins());
    // Cover the recorded window, and move it: neither changes what is recorded.
    xdotool({"windowmove", id_text(green.id), "120", "120"});
    // Activating raises green above red; at (120, 120) its 300 x 200 then lie within red's area.
    xdotool({"windowactivate", id_text(green.id)});
    support::run_events_for(1500);
    xdotool({"windowmove", id_text(red.id), "500", "300"});
    support::run_events_for(1500);
    if (closed)
        red.end();
    else
        xdotool({"windowminimize", id_text(red.id)});
    // No stop key is pressed here: the recording has to end by itself once its window is gone.
    ASSERT_TRUE(recording_ends()) << "the recording did not end";
    EXPECT_TRUE(screen_shows(main_window + record_button, accent)) << "the page did not come back";
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    const support::media file = support::read_media(files[0]);
    EXPECT_EQ(file.decode_errors, 0);
    ASSERT_EQ(file.size, QSize(640, 480));
    // The two waits above make about three seconds, so this asks for roughly ten frames a second.
    ASSERT_GT(file.frame_times.size(), 30u);
    for (const QImage& frame : {file.first_frame, file.last_frame}) {
        // Points near two opposite corners and the middle of 640 x 480. A picture cut from red's
        // old place on the screen would no longer be red at (2, 2) after the move to (500, 300).
        for (const QPoint point : {QPoint(2, 2), QPoint(320, 240), QPoint(637, 477)})
            EXPECT_TRUE(similar(frame.pixelColor(point), Qt::red)) << point.x() << "," << point.y();
    }
}

// The names replace the parameter's index in the test's name, so a failure reads as "closed" or
// "minimised".
INSTANTIATE_TEST_SUITE_P(, window_going, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "closed" : "minimised"; });

/// Whether a window is chosen in the chooser when the start key is pressed.
class start_key_in_chooser : public window_recording, public testing::WithParamInterface<bool>
{
};

TEST_P(start_key_in_chooser, records_what_the_chooser_would_and_never_the_chooser)
{
    const bool chosen = GetParam();
    support::other_program red("RedWin", "640x480+100+100", "red");
    const QPoint chooser = open_chooser();
    ASSERT_FALSE(chooser.isNull()) << "no chooser";
    if (chosen) {
        click_at(chooser + first_tile);
        ASSERT_TRUE(screen_shows(chooser + canvas_origin + QPoint(408, 326), Qt::red)) << "no live picture";
    }

    xdotool({"key", "F7"});
    ASSERT_TRUE(recording_begins());
    // Checked while the recording runs, since a window still shown would be in the picture of the
    // whole screen.
    EXPECT_TRUE(wait_until([&] { return app.framed_windows("^Quelmo$").isEmpty(); }))
        << "a window of ours is still shown";
    const support::media file = record_and_read(3000);
    EXPECT_EQ(file.decode_errors, 0);
    if (chosen) {
        ASSERT_EQ(file.size, QSize(640, 480));
        EXPECT_TRUE(similar(file.first_frame.pixelColor(320, 240), Qt::red));
        EXPECT_TRUE(similar(file.last_frame.pixelColor(320, 240), Qt::red));
        return;
    }
    // With no window chosen the key records the whole screen.
    ASSERT_EQ(file.size, QSize(1920, 1080));
    // Where the chooser and the main window were, the desktop shows, as in a corner that no window covers.
    for (const QImage& frame : {file.first_frame, file.last_frame}) {
        // The reference is taken from the same frame, so the comparison does not depend on the
        // desktop's colour.
        const QColor desktop = frame.pixelColor(1900, 20);
        for (const QPoint point : {chooser + QPoint(600, 345), main_window + QPoint(700, 300)})
            EXPECT_TRUE(similar(frame.pixelColor(point), desktop)) << point.x() << "," << point.y();
    }
}

INSTANTIATE_TEST_SUITE_P(, start_key_in_chooser, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "with_a_window_chosen" : "with_none_chosen"; });

TEST_F(window_recording, the_screenshot_key_takes_the_chooser_out_of_the_picture_and_brings_it_back)
{
    support::other_program red("RedWin", "640x480+100+100", "red");
    const QPoint chooser = open_chooser();
    ASSERT_FALSE(chooser.isNull()) << "no chooser";
    QString chooser_window;
    // The chooser's id is needed, not just its place, to follow the same window through hiding and
    // coming back. The corner picks it out among the windows of that title.
    for (const QString& id : app.framed_windows("^Quelmo$"))
        chooser_window = platform::window_client_rect(id.toUInt()).topLeft() == chooser ? id : chooser_window;
    ASSERT_FALSE(chooser_window.isEmpty());

    // The chooser stands in the main window's place, so it hides as the main window would.
    xdotool({"key", "ctrl+q"});
    EXPECT_TRUE(wait_until([&] { return !platform::is_window_visible(chooser_window.toUInt()); }))
        << "the chooser is in the screenshot";
    // Escape goes to whatever has the focus, so the overlay must have taken the keyboard before
    // the key is sent.
    EXPECT_TRUE(wait_until([&] { return app.has_keyboard_focus(); })) << "the overlay does not take the keyboard";
    xdotool({"key", "Escape"});
    EXPECT_TRUE(wait_until([&] { return platform::is_window_visible(chooser_window.toUInt()); }))
        << "the chooser did not come back";
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(window_recording, a_canvas_goes_on_when_one_of_its_windows_closes)
{
    support::other_program blue("BlueWin", "400x300+900+200", "blue");
    // Held by a pointer so that the window can be closed in the middle of the test.
    auto red = std::make_unique<support::other_program>("RedWin", "640x480+100+100", "red");
    const QPoint chooser = open_chooser();
    ASSERT_FALSE(chooser.isNull()) << "no chooser";
    click_at(chooser + multiple_tab);
    click_at(chooser + second_tile);
    click_at(chooser + first_tile);
    // The canvas of 1920 x 1080 is shown at 816 / 1920 = 0.425 pixels a unit, 63.5 pixels from the
    // top. This point is about unit (960, 556), outside red's 640 x 480 at the origin, so the bare
    // canvas shows.
    ASSERT_TRUE(screen_shows(chooser + canvas_origin + QPoint(408, 300), Qt::black)) << "no canvas";

    click_at(chooser + chooser_record);
    ASSERT_TRUE(recording_begins());
    support::run_events_for(3000);
    red.reset();
    // A missing line proves something only after time has passed, so the recording runs on for
    // three seconds before the output is searched.
    support::run_events_for(3000);
    EXPECT_FALSE(app.output().contains("on stop record end")) << "the canvas stopped with one of its windows";
    // About six seconds are already recorded, three before the closing and three after, so no more
    // are added. The check for a duration of at least 5 leaves a margin.
    const support::media file = record_and_read(0);
    EXPECT_EQ(file.decode_errors, 0);
    ASSERT_EQ(file.size, QSize(1920, 1080));
    EXPECT_GE(file.duration, 5);
    // Blue, added last, lies on top at the canvas's origin.
    EXPECT_TRUE(similar(file.last_frame.pixelColor(100, 100), Qt::blue));
}

TEST_F(window_recording, a_canvas_of_windows_is_recorded_as_arranged)
{
    support::other_program blue("BlueWin", "400x300+900+200", "blue");
    support::other_program red("RedWin", "640x480+100+100", "red");
    const QPoint chooser = open_chooser();
    ASSERT_FALSE(chooser.isNull()) << "no chooser";
    click_at(chooser + multiple_tab);
    // Tiles in name order: BlueWin, RedWin. Blue, added last, lies on top at the canvas's origin.
    click_at(chooser + second_tile);
    click_at(chooser + first_tile);
    // The size comes before the dragging because it sets the preview's scale, on which the points
    // below rest.
    type_into(chooser + width_edit, "1280");
    type_into(chooser + height_edit, "720");

    // 1280 x 720 in the 816 x 586 preview: 0.6375 pixels a unit, 64 pixels from the top.
    const QPoint view = chooser + canvas_origin + QPoint(0, 64);
    ASSERT_TRUE(screen_shows(view + QPoint(100, 100), Qt::blue));
    support::drag(view + QPoint(100, 100), view + QPoint(400, 200)); // blue moves by (471, 157) units
    // (350, 150) is unit (549, 235). Blue now spans x 471 to 871 and y 157 to 457, so the point
    // lies where both windows overlap.
    ASSERT_TRUE(screen_shows(view + QPoint(350, 150), Qt::blue));
    ASSERT_TRUE(screen_shows(view + QPoint(64, 255), Qt::red));
    // This is unit (100, 400), on red and clear of blue, so the click selects red. The third
    // button then opens its menu, and the pause lets the menu appear before "Top" is clicked.
    click_at(view + QPoint(64, 255));
    click_at(view + QPoint(64, 255), 3);
    support::run_events_for(500);
    click_at(view + QPoint(64, 255) + QPoint(31, 115)); // "Top"
    ASSERT_TRUE(screen_shows(view + QPoint(350, 150), Qt::red)) << "red is not on top";

    click_at(chooser + chooser_record);
    ASSERT_TRUE(recording_begins());
    const support::media file = record_and_read(3000);
    EXPECT_EQ(support::latest_picture_path(app.output()),
              support::picture_path_for(app.output(), support::windows_straight));
    ASSERT_EQ(file.size, QSize(1280, 720));
    const QImage& frame = file.last_frame;
    // In canvas units: (100, 100) is on red alone, (550, 300) in the overlap, (800, 400) on blue
    // alone, right of red's edge at 640, and (1200, 650) on neither.
    EXPECT_TRUE(similar(frame.pixelColor(100, 100), Qt::red));
    EXPECT_TRUE(similar(frame.pixelColor(550, 300), Qt::red)) << "red is on top where they overlap";
    EXPECT_TRUE(similar(frame.pixelColor(800, 400), Qt::blue));
    EXPECT_TRUE(similar(frame.pixelColor(1200, 650), Qt::black));
}

TEST_F(window_recording, a_chosen_window_that_closed_is_not_asked_for_again)
{
    auto red = std::make_unique<support::other_program>("RedWin", "640x480+100+100", "red");
    const QPoint chooser = open_chooser();
    ASSERT_FALSE(chooser.isNull()) << "no chooser";
    click_at(chooser + first_tile);
    ASSERT_TRUE(screen_shows(chooser + canvas_origin + QPoint(408, 326), Qt::red));
    // Closed after its live picture was seen, so the chooser holds a choice whose window no longer
    // exists.
    red.reset();

    click_at(chooser + chooser_record);
    ASSERT_TRUE(app.wait_for_output("capture window is close"));
    support::run_events_for(500);
    click_at(main_window + question_cancel);
    ASSERT_TRUE(screen_shows(main_window + record_button, accent)) << "the main window did not come back";
    // Declining the question must not leave a recording behind, and the check has to come before
    // the next one starts.
    EXPECT_TRUE(QDir(app.record_folder() + "/video").isEmpty());

    // The main Start button records the screen, without asking about the window again.
    click_at(main_window + record_button);
    ASSERT_TRUE(recording_begins());
    EXPECT_EQ(record_and_read(3000).size, QSize(1920, 1080));
    // Counted over the program's whole run, after it has quit: the one line is from the first
    // attempt.
    EXPECT_EQ(app.output().count("capture window is close"), 1);
}

} // namespace
