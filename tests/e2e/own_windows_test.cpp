// The program's own windows on the real program: none is in a recording, and while one waits for the user the hot
// keys start nothing.

#include "platform/desktop/windows.h"
#include "platform/desktop/x11/connection.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

constexpr QPoint screen_tile(260, 150);

/// What the screen shows in its middle.
QColor middle_of_screen()
{
    const QImage screen = support::grab_screen();
    return screen.pixelColor(screen.width() / 2, screen.height() / 2);
}

bool shows_blue_at(QPoint point)
{
    return support::similar(support::grab_screen().pixelColor(point), Qt::blue);
}

/// Another program's window over the screen, beneath all of the program's; it may leave room for a panel.
class blue_desktop : public QWidget
{
public:
    explicit blue_desktop(int room_below = 0) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setAutoFillBackground(true);
        setPalette(QColor(Qt::blue));
        setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, 0, 0, -room_below));
        show();
        EXPECT_TRUE(wait_until([] { return support::similar(middle_of_screen(), Qt::blue); }));
    }
};

/// Starts the program on the screen page, which records the whole screen without a countdown.
void open_screen_page(support::quelmo_app& app)
{
    app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
    const QPoint window = platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt()).topLeft();
    ASSERT_TRUE(wait_until([&] {
        support::click_at(window + screen_tile);
        return wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), support::accent); },
                          3000);
    }));
}

} // namespace

TEST(own_windows, the_start_key_starts_nothing_under_the_screenshot_overlay_and_no_frame_shows_it)
{
    const blue_desktop desktop;
    support::quelmo_app app;
    open_screen_page(app);

    // The overlay dims the screen, main window and all, while it waits for a region.
    support::xdotool({"key", "ctrl+q"});
    ASSERT_TRUE(wait_until([] {
        const QColor middle = middle_of_screen();
        return middle.blue() > 40 && middle.blue() < 200 && !support::similar(middle, Qt::blue);
    }));
    support::xdotool({"key", "F7"});
    // Hot keys come on a connection of their own, so the next key could overtake this one.
    EXPECT_TRUE(app.wait_for_output("held back by an open window"));
    support::xdotool({"key", "Escape"});
    ASSERT_TRUE(wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), support::accent); }));
    support::run_events_for(1000);
    EXPECT_TRUE(QDir(app.record_folder() + "/video").isEmpty()) << "the start key recorded the overlay";

    // Without the overlay the key starts a recording as usual, and no picture of it is dimmed.
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    // Each window of the recording, the dashes around its area among them, bears a name under both of the names that
    // X keeps for a title, for tools that read either.
    platform::x11::connection& x = platform::x11::connection::gui();
    const QStringList recording_windows = app.windows();
    EXPECT_GE(recording_windows.size(), 2);
    for (const QString& id : recording_windows) {
        EXPECT_FALSE(x.property(id.toUInt(), "WM_NAME").isEmpty()) << "window " << id.toStdString();
        EXPECT_FALSE(x.property(id.toUInt(), "_NET_WM_NAME").isEmpty()) << "window " << id.toStdString();
    }
    ASSERT_TRUE(app.stop_by_key());
    EXPECT_EQ(app.quit(), 0);
    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    int dimmed = 0;
    const support::media file = support::read_media(files[0], [&](const QImage& frame, double) {
        dimmed += !support::similar(frame.pixelColor(frame.width() / 2, frame.height() / 2), Qt::blue);
    });
    EXPECT_GT(file.frame_times.size(), 10U);
    EXPECT_EQ(dimmed, 0);
}

TEST(own_windows, no_frame_of_a_recording_ended_through_the_tray_shows_its_menu_or_its_question)
{
    QProcess tray;
    tray.start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "64"});
    QString tray_window;
    ASSERT_TRUE(wait_until([&] {
        tray_window = support::xdotool({"search", "--onlyvisible", "--class", "trayer"}).section('\n', 0, 0);
        return !tray_window.isEmpty();
    }));
    const QRect tray_place = platform::window_client_rect(tray_window.toUInt());
    const int room_for_tray = QGuiApplication::primaryScreen()->geometry().bottom() + 1 - tray_place.top();
    const blue_desktop desktop(room_for_tray);
    support::quelmo_app app;
    open_screen_page(app);

    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(1000);
    // The program's icon is the tray's only one, at its right end; the menu opens above it.
    const QPoint icon(tray_place.right() - tray_place.height() / 2, tray_place.center().y());
    const QPoint on_menu = icon - QPoint(40, 40);
    ASSERT_TRUE(wait_until([&] {
        support::click_at(icon, 3);
        return wait_until([&] { return !shows_blue_at(on_menu); }, 3000);
    }));
    support::run_events_for(1000);
    support::xdotool({"key", "Up", "Return"}); // Exit, the last entry
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    ASSERT_TRUE(wait_until([&] { return !shows_blue_at(centre); }));
    support::run_events_for(1000);
    support::click_at(centre + QPoint(67, 32)); // the question's Exit
    EXPECT_EQ(app.wait_for_exit(), 0);
    tray.kill();
    tray.waitForFinished();

    const QStringList files = QDir(app.record_folder() + "/video").entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    int showing_ours = 0;
    const support::media file =
        support::read_media(app.record_folder() + "/video/" + files[0], [&](const QImage& frame, double) {
            bool ours = false;
            // Beneath the blue lies the tray, another program's window, which is recorded.
            for (int y = 20; y < frame.height() - room_for_tray - 4; y += 40) {
                for (int x = 20; x < frame.width(); x += 40)
                    ours = ours || !support::similar(frame.pixelColor(x, y), Qt::blue);
            }
            showing_ours += ours;
        });
    EXPECT_GT(file.frame_times.size(), 30U);
    EXPECT_EQ(showing_ours, 0) << "of " << file.frame_times.size() << " frames";
}

TEST(own_windows, the_webcam_key_opens_nothing_under_our_dialogs)
{
    const blue_desktop desktop;
    support::quelmo_app app;
    app.set_deployment("camera1_name", "Red Camera");
    app.set_deployment("camera1_format", "lavfi");
    app.set_deployment("camera1_input", "color=c=red:size={size}:rate={rate},realtime");
    app.set_deployment("camera1_sizes", "640x480@30");
    open_screen_page(app);
    const QPoint window = platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt()).topLeft();
    const QPoint in_preview = QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(60, 60);
    const auto frame_is_shown = [] {
        return support::similar(support::grab_screen().pixelColor(0, 0), support::accent);
    };

    struct Case {
        const char* dialog;
        QVector<QPoint> clicks;      ///< on the main window, as it is at scale 1
        std::optional<QPoint> close; ///< else Escape closes it
    } const cases[] = {
        {"Task Scheduler", {{232, 509}}, QPoint(749, 137)},
        {"About", {{879, 38}, {813, 242}}, std::nullopt},
    };
    int held_back = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        for (const QPoint& click : c.clicks) {
            support::click_at(window + click);
            support::run_events_for(500);
        }
        // The frame steps aside for the dialog.
        ASSERT_TRUE(wait_until([&] { return !frame_is_shown(); }));
        support::xdotool({"key", "F3"});
        ++held_back;
        EXPECT_TRUE(wait_until([&] { return app.output().count("held back by an open window") == held_back; }));
        if (c.close)
            support::click_at(window + *c.close);
        else
            support::xdotool({"key", "Escape"});
        ASSERT_TRUE(wait_until(frame_is_shown));
        support::run_events_for(500);
        EXPECT_FALSE(support::similar(support::grab_screen().pixelColor(in_preview), Qt::red));

        // Once the dialog has gone, the key opens the preview and closes it again.
        support::xdotool({"key", "F3"});
        EXPECT_TRUE(
            wait_until([&] { return support::similar(support::grab_screen().pixelColor(in_preview), Qt::red); }));
        support::xdotool({"key", "F3"});
        EXPECT_TRUE(
            wait_until([&] { return support::similar(support::grab_screen().pixelColor(in_preview), Qt::blue); }));
    }
}

TEST(own_windows, the_account_windows_bear_their_headings_and_a_question_shares_the_main_windows_button)
{
    support::quelmo_app app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
    const auto main_window = app.framed_windows("^Quelmo$").first().toUInt();
    const QPoint window = platform::window_client_rect(main_window).topLeft();
    platform::x11::connection& x = platform::x11::connection::gui();
    const auto skips_task_bar = [&](uint id) {
        return x.lists_atom(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR");
    };
    // The one window of the program that bears that title, once it is shown.
    const auto shown_as = [&](const QString& title) -> std::optional<uint> {
        std::optional<uint> found;
        const bool shown = wait_until([&] {
            for (const QString& id : app.windows()) {
                if (QString::fromUtf8(x.property(id.toUInt(), "_NET_WM_NAME")) == title)
                    found = id.toUInt();
            }
            return found.has_value();
        });
        return shown ? found : std::nullopt;
    };

    // The sign-in button ends at the title bar's icons, whatever its text's length.
    support::click_at(window + QPoint(783, 38));
    struct Step {
        const char* heading;
        QPoint link;   ///< what leads to the next window
        bool from_top; ///< else from the window's lower left corner, where the link lies under a form that may grow
    } const steps[] = {
        {"Log in", {395, 228}, true},           // Forgot password >
        {"Forget Password", {228, -60}, false}, // Return to Login
        {"Log in", {232, -70}, false},          // New here? Sign up >
        {"Sign Up", {416, 52}, true},           // the close button
    };
    for (const Step& step : steps) {
        const QString heading = app.in_its_language(step.heading);
        SCOPED_TRACE(heading.toStdString());
        const std::optional<uint> id = shown_as(heading);
        ASSERT_TRUE(id);
        EXPECT_FALSE(skips_task_bar(*id));
        EXPECT_EQ(x.numbers(*id, "WM_TRANSIENT_FOR").value(0), main_window);
        support::run_events_for(500);
        const QRect place = platform::window_client_rect(*id);
        support::click_at((step.from_top ? place.topLeft() : QPoint(place.left(), place.bottom() + 1)) + step.link);
        ASSERT_TRUE(wait_until([&] { return !platform::is_window_visible(*id); }));
    }

    // The question as the main window closes has no heading: it is asked of the main window, and its task-bar
    // button would repeat the main window's.
    support::click_at(window + QPoint(946, 38));
    std::optional<uint> question;
    ASSERT_TRUE(wait_until([&] {
        for (const QString& id : app.windows()) {
            if (id.toUInt() != main_window && x.numbers(id.toUInt(), "WM_TRANSIENT_FOR").value(0) == main_window)
                question = id.toUInt();
        }
        return question.has_value();
    }));
    EXPECT_TRUE(skips_task_bar(*question));
    EXPECT_FALSE(skips_task_bar(main_window));
}

namespace {

/// A place on a window as it is at scale 1, in the screen's pixels at the program's scale.
QPoint on_window(QPoint window, QPoint at_scale_1, qreal scale)
{
    return window + QPoint(qRound(at_scale_1.x() * scale), qRound(at_scale_1.y() * scale));
}

/// The program's scale, as the test's command sets it.
qreal program_scale()
{
    return qEnvironmentVariable("QUELMO_PROGRAM_SCALE", "1").toDouble();
}

/// Starts the program at `scale` and opens the editor of a new scheduled task from the screen page; answers the
/// editor's X id, empty when it did not open (a failure that names the step), and the main window's place.
QString open_task_editor(support::quelmo_app& app, qreal scale, QRect& main_window)
{
    app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}});
    app.set_environment("QT_SCALE_FACTOR", QString::number(scale));
    if (!app.start() || !wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); })) {
        ADD_FAILURE() << "no main window";
        return {};
    }
    support::run_events_for(1000);
    main_window = platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt());
    if (!wait_until([&] {
            support::click_at(on_window(main_window.topLeft(), screen_tile, scale));
            return wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), support::accent); },
                              3000);
        })) {
        ADD_FAILURE() << "no screen page";
        return {};
    }

    support::click_at(on_window(main_window.topLeft(), {232, 509}, scale));
    if (!wait_until([&] { return app.windows("^Task Scheduler$").size() == 1; })) {
        ADD_FAILURE() << "no task list";
        return {};
    }
    const QString list = app.windows("^Task Scheduler$").first();
    support::run_events_for(1000);
    // Its round "+" lies in the middle, a little above the half.
    const QRect list_place = platform::window_client_rect(list.toUInt());
    support::click_at({list_place.center().x(), list_place.top() + list_place.height() * 44 / 100});
    QString editor;
    const bool opened = wait_until([&] {
        const QStringList shown = app.windows("^Task Scheduler$");
        editor = shown.size() == 1 && shown.first() != list ? shown.first() : QString();
        return !editor.isEmpty();
    });
    if (!opened)
        ADD_FAILURE() << "no task editor";
    return opened ? editor : QString();
}

/// Where a window is once the manager has stopped moving it, as it may do more than once as it frames it.
QRect steady_place(const QString& window)
{
    QRect place;
    for (int steady = 0, tries = 0; steady < 10 && tries < 100; ++tries) {
        support::run_events_for(50);
        const QRect now = platform::window_client_rect(window.toUInt());
        steady = now == place ? steady + 1 : 0;
        place = now;
    }
    return place;
}

bool left_a_crash_dump(const support::quelmo_app& app)
{
    return !QDir(app.data_folder() + "/logs/crashes").isEmpty(QDir::Files);
}

} // namespace

// The task editor opens in the middle of the main window. At 1.75 it is as tall as the free part of the screen, so
// that its place is the screen's top edge, which Fluxbox does not take from a window before it has framed it.
TEST(own_windows, the_task_editor_opens_in_the_middle_of_the_main_window)
{
    const qreal scale = program_scale();
    support::quelmo_app app;
    QRect main_window;
    const QString editor = open_task_editor(app, scale, main_window);
    ASSERT_FALSE(editor.isEmpty());
    const QRect place = steady_place(editor);
    EXPECT_LE(std::abs(place.center().x() - main_window.center().x()), 2)
        << "the editor at " << place.x() << ", the main window at " << main_window.x();
    EXPECT_EQ(app.quit(), 0);
    EXPECT_FALSE(left_a_crash_dump(app));
}

// The end of the session, or a kill, while the task editor or a window that it opened waits for the user: the editor
// and the main window that it belongs to close in turn, and the program ends as it does from its menu.
TEST(own_windows, the_program_ends_cleanly_when_told_to_while_a_scheduled_task_is_edited)
{
    struct Case {
        const char* open;
        QVector<QPoint> clicks; ///< on the editor, as it is at scale 1
        QStringList keys;       ///< pressed after the first click
    } const cases[] = {
        // The Recording Area list, then its Custom.
        {"its area picker", {{357, 430}, {254, 484}}, {}},
        // The task's name emptied, then OK.
        {"its message", {{357, 101}, {367, 609}}, {"ctrl+a", "BackSpace"}},
    };
    const qreal scale = program_scale();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        support::quelmo_app app;
        QRect main_window;
        const QString editor = open_task_editor(app, scale, main_window);
        ASSERT_FALSE(editor.isEmpty());
        const QPoint corner = steady_place(editor).topLeft();
        const QStringList before = app.windows();
        for (int i = 0; i < c.clicks.size(); ++i) {
            support::click_at(on_window(corner, c.clicks[i], scale));
            support::run_events_for(500);
            if (i == 0) {
                for (const QString& key : c.keys)
                    support::xdotool({"key", key});
            }
        }
        // The editor steps aside for the window that it opens.
        ASSERT_TRUE(wait_until([&] {
            const QStringList shown = app.windows();
            return !shown.contains(editor) &&
                   std::any_of(shown.cbegin(), shown.cend(), [&](const QString& id) { return !before.contains(id); });
        })) << "it did not open";
        support::run_events_for(500);
        EXPECT_EQ(app.quit(), 0);
        EXPECT_FALSE(left_a_crash_dump(app));
    }
}
