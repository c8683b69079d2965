// The real program on a desktop with two monitors, in the arrangements that users have.

#include "platform/desktop/monitor_watch.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "record_desktop_frame/capture_range_box.h"
#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "tests/support/media_reader.h"
#include "tests/support/other_program.h"
#include "tests/support/picture_path.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/cwgt_utils.h"
#include "utils/record_db.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>
#include <QtMath>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

constexpr QRgb accent = 0xFF7D38;
constexpr QPoint screen_tile(260, 150);
constexpr QPoint custom_button(287, 152);
constexpr QPoint smallest_size(292, 238); ///< 640 x 480, the last of the Custom menu
constexpr QPoint screen_choice(292, 223);
constexpr QPoint width_field(211, 188);
constexpr QPoint webcam_switch(517, 252);
constexpr QPoint start_button(855, 400);
constexpr QSize full_hd(1920, 1080);

/// The program's scale; the test itself keeps 1, so that its own places are in device pixels.
const qreal scale = qEnvironmentVariable("QUELMO_PROGRAM_SCALE", "1").toDouble();

/// Fills a part of the desktop with a colour, in a window that the screen source records unless it is marked. A
/// marked one stays above the others.
class painted_area : public QWidget
{
public:
    painted_area(const QRect& place, QColor color, bool marked = false)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setAutoFillBackground(true);
        setPalette(color);
        setGeometry(place);
        if (marked)
            platform::exclude_from_capture(this);
        show();
        if (!marked)
            lower(); // beneath the program's windows, which the test clicks
    }
};

/// Where a picture is not that colour, at a few points spread over it.
std::optional<QPoint> unlike(const QImage& picture, QColor color)
{
    for (const double x : {0.02, 0.5, 0.98}) {
        for (const double y : {0.02, 0.5, 0.98}) {
            const QPoint point(int(x * (picture.width() - 1)), int(y * (picture.height() - 1)));
            if (!support::similar(picture.pixelColor(point), color))
                return point;
        }
    }
    return std::nullopt;
}

/// Whether a picture is that colour all over, at a few points.
bool is_all(const QImage& picture, QColor color)
{
    if (const std::optional<QPoint> point = unlike(picture, color)) {
        ADD_FAILURE() << "at " << point->x() << ", " << point->y() << ": "
                      << picture.pixelColor(*point).name().toStdString();
        return false;
    }
    return true;
}

class monitors_test : public testing::Test
{
protected:
    /// A compositing manager shows its own grey in place of a plain root, so the blue is a window too.
    void paint_blue(const QRect& place) { blue.emplace(place, Qt::blue); }

    /// The main window opens on the monitor under the pointer, which a test before may have left anywhere.
    static void point_at_the_primary()
    {
        const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
        support::xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y())});
    }

    /// Starts the program on its home page, on the primary monitor.
    void start_program(const QJsonObject& settings = {})
    {
        point_at_the_primary();
        QJsonObject seeded{{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}};
        for (auto it = settings.begin(); it != settings.end(); ++it)
            seeded[it.key()] = it.value();
        app.seed_settings(seeded);
        app.set_environment("QT_SCALE_FACTOR", QString::number(scale));
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
        window = page_origin(platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt()));
    }

    /// Starts the program and opens the screen page.
    void open_screen_page(const QJsonObject& settings = {})
    {
        ASSERT_NO_FATAL_FAILURE(start_program(settings));
        ASSERT_TRUE(wait_until([&] {
            support::click_at(on_page(screen_tile));
            return wait_until([&] { return frame_is_at(QGuiApplication::primaryScreen()->geometry().topLeft()); },
                              3000);
        }));
    }

    /// Moves the program's main window onto a monitor, where the user then works.
    void move_main_window_to(const QRect& monitor)
    {
        const QString main_id = app.framed_windows("^Quelmo$").first();
        const QPoint place = monitor.topLeft() + QPoint(80, 50);
        support::xdotool({"windowmove", main_id, QString::number(place.x()), QString::number(place.y())});
        ASSERT_TRUE(wait_until([&] { return monitor.contains(platform::window_frame_rect(main_id.toUInt())); }));
        window = page_origin(platform::window_client_rect(main_id.toUInt()));
    }

    /// Starts the program and records from the window page, where no window is chosen: the primary monitor.
    void start_window_page_recording()
    {
        constexpr QPoint window_tile(450, 150);
        constexpr QPoint record_button(840, 448);
        ASSERT_NO_FATAL_FAILURE(start_program());
        // The home page takes no F7.
        ASSERT_TRUE(wait_until([&] {
            support::click_at(on_page(window_tile));
            return wait_until([&] { return is_shown_at(on_page(record_button), accent); }, 3000);
        })) << "no window page";
        support::xdotool({"key", "F7"});
        ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
        support::run_events_for(2000);
    }

    /// A place on the program's window, given as it is at scale 1.
    QPoint on_page(QPoint place) const { return window + place * scale; }

    /// Where the places on the window count from: a window that its screen leaves smaller than its form gives the
    /// 15 pixels of its shadow's rim to its pages.
    QPoint page_origin(const QRect& client) const
    {
        const bool whole = client.width() >= qFloor(990 * scale) && client.height() >= qFloor(590 * scale);
        return whole ? client.topLeft() : client.topLeft() - QPoint(15, 15) * scale;
    }

    static bool frame_is_at(QPoint point) { return is_shown_at(point, accent); }

    /// At a desktop point, on whichever monitor.
    static bool is_shown_at(QPoint point, QColor color)
    {
        QScreen* screen = QGuiApplication::screenAt(point);
        if (!screen)
            return false;
        const QImage shown = screen->grabWindow(0).toImage();
        return support::similar(shown.pixelColor(point - screen->geometry().topLeft()), color);
    }

    /// Whether the screenshot overlay dims `color` there: darker, and of no other hue. What our hidden windows leave
    /// on the screen until the program beneath paints again is no sign of it.
    static bool is_dimmed_at(QPoint point, QColor color)
    {
        QScreen* screen = QGuiApplication::screenAt(point);
        if (!screen)
            return false;
        const QColor seen = screen->grabWindow(0).toImage().pixelColor(point - screen->geometry().topLeft());
        constexpr int noise = 12;
        return seen.red() <= color.red() + noise && seen.green() <= color.green() + noise &&
               seen.blue() <= color.blue() + noise && seen.value() <= color.value() - 40 && seen.value() >= 20;
    }

    void declare_red_camera() const
    {
        app.set_deployment("camera1_name", "Red Camera");
        app.set_deployment("camera1_format", "lavfi");
        app.set_deployment("camera1_input", "color=c=red:size={size}:rate={rate},realtime");
        app.set_deployment("camera1_sizes", "640x480@30");
    }

    void choose_second_screen()
    {
        support::click_at(on_page(screen_choice));
        support::run_events_for(500);
        support::xdotool({"key", "Down", "Return"});
    }

    /// Stops the recording with its key, and quits.
    void stop_and_quit()
    {
        EXPECT_TRUE(app.stop_by_key());
        EXPECT_EQ(app.quit(), 0);
    }

    /// Records for a moment, checks the recording meanwhile, and answers the file.
    support::media record(bool start = true, const std::function<void()>& meanwhile = {})
    {
        if (start)
            support::click_at(on_page(start_button));
        EXPECT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
        if (meanwhile)
            meanwhile();
        support::run_events_for(2000);
        stop_and_quit();
        EXPECT_EQ(support::latest_picture_path(app.output()), support::screen_picture_path(app.output()));
        return the_recorded_file();
    }

    /// The one file that the program, which has quit, recorded. `visit` sees each of its pictures.
    support::media the_recorded_file(const support::frame_visitor& visit = {})
    {
        const QStringList files = app.stored_media().keys();
        if (files.size() != 1) {
            ADD_FAILURE() << files.size() << " files";
            return {};
        }
        return support::read_media(files[0], visit);
    }

    /// Takes a region screenshot on the monitor (device pixels) under the pointer, of `region` (relative to it), and
    /// answers the picture saved. The program runs with {"screenshot_is_hide", true}, {"capture_tool_messagebox",
    /// false}.
    QImage screenshot_of(const QRect& monitor, const QRect& region, QColor shown)
    {
        const QString folder = app.record_folder() + "/picture";
        const int before = QDir(folder).entryList({"*.png"}).size();
        support::xdotool({"mousemove", QString::number(monitor.center().x()), QString::number(monitor.center().y())});
        support::xdotool({"key", "ctrl+q"});
        // Away from the cross that the overlay draws through the pointer.
        if (!wait_until([&] { return is_dimmed_at(monitor.center() + QPoint(100, 100), shown); })) {
            ADD_FAILURE() << "no screenshot overlay on the monitor";
            return {};
        }
        const QRect on_desktop = region.translated(monitor.topLeft());
        support::drag(on_desktop.topLeft(), on_desktop.bottomRight());
        // The release places the save button and shows the drawing tools; on a busy machine that can take a while.
        if (!wait_until([&] { return !app.windows("^Drawing tools$").isEmpty(); })) {
            ADD_FAILURE() << "no selection was made";
            return {};
        }
        support::run_events_for(300);
        // The save button lies below the selection's right end.
        support::click_at(on_desktop.bottomRight() + QPoint(-26, 30) * scale);
        if (!wait_until([&] { return QDir(folder).entryList({"*.png"}).size() > before; })) {
            ADD_FAILURE() << "no screenshot saved";
            return {};
        }
        const QStringList saved = QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Time);
        return QImage(folder + "/" + saved.first());
    }

    /// Waits until the program has stopped a recording by itself, and checks that it said so once, in a notice in
    /// front of the window that came back (a list of files as wide as `shown_width`, or the main window).
    void expect_stopped_with_a_notice(int shown_width)
    {
        EXPECT_TRUE(app.wait_for_output("on stop record end")) << "the recording goes on";
        const auto ours = [] {
            QVector<platform::window_info> windows = platform::list_windows();
            windows.erase(std::remove_if(windows.begin(), windows.end(),
                                         [](const platform::window_info& window) { return window.title != "Quelmo"; }),
                          windows.end());
            return windows;
        };
        EXPECT_TRUE(wait_until([&] {
            const QVector<platform::window_info> windows = ours();
            return std::any_of(windows.begin(), windows.end(), [&](const platform::window_info& window) {
                return window.client.width() >= shown_width;
            });
        })) << "no window came back";
        support::run_events_for(1500);
        const QVector<platform::window_info> windows = ours();
        ASSERT_GE(windows.size(), 2);
        EXPECT_LT(windows.first().client.width(), 700) << "no notice in front";
        EXPECT_EQ(app.output().count("; the recording stops"), 1);
    }

    support::quelmo_app app;
    QPoint window;
    std::optional<painted_area> blue;
};

constexpr QRect left_monitor(0, 0, 1920, 1080);
constexpr QRect right_monitor(1920, 0, 1920, 1080);
constexpr QRect third_monitor(3840, 0, 1920, 1080);

struct layout {
    const char* name;
    QRect primary;
    QRect second;
    QPoint near_edge;     ///< on the second monitor, a few pixels from the primary one
    QPoint facing_handle; ///< of an area moved there, on its side at the primary monitor
};

const layout layouts[] = {
    {"second_on_the_right", {0, 0, 1920, 1080}, {1920, 0, 1920, 1080}, {1930, 540}, {1920, 540}},
    {"second_on_the_left", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1910, 540}, {1919, 540}},
    {"second_above", {0, 1080, 1920, 1080}, {0, 0, 1920, 1080}, {960, 1070}, {960, 1079}},
};

class two_monitors : public monitors_test, public testing::WithParamInterface<layout>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::arrange_monitors({GetParam().primary, GetParam().second}));
        paint_blue(GetParam().primary);
    }
};

// An area dragged next to the edge of the other monitor stays whole on it, cannot be stretched across the edge, keeps
// to it when a new size is typed, and is recorded from there.
TEST_P(two_monitors, a_custom_area_on_the_second_monitor_records_what_it_shows)
{
    const painted_area second(GetParam().second, Qt::green);
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    support::click_at(on_page(custom_button));
    support::run_events_for(500);
    support::click_at(on_page(smallest_size));
    const QPoint centre = GetParam().primary.center();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(centre - QPoint(320, 240)); }));

    support::drag(centre, GetParam().near_edge);
    support::drag(GetParam().facing_handle, centre);
    support::click_at(on_page(width_field));
    support::xdotool({"key", "ctrl+a"});
    support::xdotool({"type", "800"});
    support::xdotool({"key", "Return"});
    const support::media file = record();
    // A side that touches the monitor's edge moves inwards by a pixel or two.
    EXPECT_NEAR(file.size.width(), 800, 4);
    EXPECT_NEAR(file.size.height(), 480, 4);
    EXPECT_TRUE(is_all(file.first_frame, Qt::green));
    EXPECT_TRUE(is_all(file.last_frame, Qt::green));
}

// The webcam's picture is recorded from the screen, so it goes to the monitor that is recorded, and the countdown
// shows there.
TEST_P(two_monitors, the_webcam_and_the_countdown_go_to_the_monitor_that_is_recorded)
{
    const QRect second = GetParam().second;
    const painted_area painted(second, Qt::green);
    declare_red_camera();
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"record_is_cutdown", true}, {"record_cutdown_time", 3}}));
    support::click_at(on_page(webcam_switch));
    const QPoint in_corner = GetParam().primary.bottomRight() - QPoint(60, 60) * scale;
    ASSERT_TRUE(wait_until([&] { return is_shown_at(in_corner, Qt::red); }));
    choose_second_screen();

    support::click_at(on_page(start_button));
    ASSERT_TRUE(wait_until([&] {
        const QStringList windows = app.windows("^Quelmo$");
        return std::any_of(windows.begin(), windows.end(), [&](const QString& id) {
            return second.contains(platform::window_frame_rect(id.toUInt()));
        });
    })) << "no countdown on the second monitor";
    const support::media file = record(false);
    EXPECT_EQ(file.size, full_hd);
    // The camera keeps to the corner it had, above the bar of the recording, which lies in the same corner.
    const QPoint corner = QPoint(full_hd.width(), full_hd.height()) - QPoint(60, 60) * scale;
    bool camera_in_corner = false;
    for (int y = corner.y(); y > full_hd.height() / 2 && !camera_in_corner; y -= 10)
        camera_in_corner = support::similar(file.last_frame.pixelColor(corner.x(), y), Qt::red);
    EXPECT_TRUE(camera_in_corner) << "no camera in the recorded monitor's corner";
    EXPECT_TRUE(support::similar(file.last_frame.pixelColor(corner / 2), Qt::green));
}

// The bar of a full-screen recording lies in the monitor's bottom-right corner: a window over several monitors would
// be scaled by one of them, and at a scale its children would land elsewhere.
TEST_P(two_monitors, the_bar_of_a_full_screen_recording_lies_in_its_corner)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    // 640 and 110 from the corner, less the bar's margin of 10: a point on the top strip of its body.
    const QPoint on_bar = GetParam().primary.bottomRight() + QPoint(1, 1) - QPoint(640 - 160, 110 - 13) * scale;
    const support::media file = record(true, [&] {
        EXPECT_TRUE(wait_until([&] { return is_shown_at(on_bar, Qt::white); })) << "no bar in the corner";
    });
    EXPECT_EQ(file.size, full_hd);
}

// The region screenshot shows the desktop without the frame, its size bar, the webcam's picture and any other window
// that is kept out of recordings.
TEST_P(two_monitors, a_region_screenshot_holds_none_of_our_overlays)
{
    const painted_area marked(GetParam().primary.adjusted(50, 900, -1520, -50), Qt::magenta, true);
    declare_red_camera();
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"screenshot_is_hide", true}, {"capture_tool_messagebox", false}}));
    support::click_at(on_page(webcam_switch));
    const QRect primary = GetParam().primary;
    ASSERT_TRUE(wait_until([&] { return is_shown_at(primary.bottomRight() - QPoint(60, 60) * scale, Qt::red); }));

    support::xdotool({"key", "ctrl+q"});
    // The overlay dims the desktop. The page in the middle, which it hides first, is no sign of it.
    ASSERT_TRUE(wait_until([&] {
        QScreen* screen = QGuiApplication::screenAt(primary.center());
        const QColor middle =
            screen->grabWindow(0).toImage().pixelColor(primary.center() - screen->geometry().topLeft());
        return middle.blue() > 40 && middle.blue() < 200 && middle.red() < 40 && middle.green() < 40;
    })) << "no screenshot overlay";
    support::drag(primary.topLeft() + QPoint(1, 1), primary.bottomRight() - QPoint(1, 1));
    // The release places the save button and shows the drawing tools; on a busy machine that can take a while.
    ASSERT_TRUE(wait_until([&] { return !app.windows("^Drawing tools$").isEmpty(); })) << "no selection was made";
    support::run_events_for(300);
    // The save button lies below the selection's right end, or above the screen's bottom.
    support::click_at(primary.bottomRight() - QPoint(28, 34) * scale);
    const QString folder = app.record_folder() + "/picture";
    ASSERT_TRUE(wait_until([&] { return !QDir(folder).entryList({"*.png"}).isEmpty(); }));
    const QImage picture(folder + "/" + QDir(folder).entryList({"*.png"}).first());
    ASSERT_GT(picture.width(), 1900);
    int ours = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor color = picture.pixelColor(x, y);
            ours += support::similar(color, accent) || support::similar(color, Qt::red) ||
                    support::similar(color, Qt::magenta);
        }
    }
    EXPECT_EQ(ours, 0);
}

// The overlay opens on the monitor under the pointer, and the picture is what was selected there.
TEST_P(two_monitors, a_region_screenshot_is_taken_on_the_second_monitor)
{
    const painted_area second(GetParam().second, Qt::green);
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"screenshot_is_hide", true}, {"capture_tool_messagebox", false}}));
    const QImage picture = screenshot_of(GetParam().second, {400, 300, 600, 400}, Qt::green);
    EXPECT_NEAR(picture.width(), 600, 6);
    EXPECT_NEAR(picture.height(), 400, 6);
    EXPECT_TRUE(is_all(picture, Qt::green));
}

INSTANTIATE_TEST_SUITE_P(layouts, two_monitors, testing::ValuesIn(layouts),
                         [](const testing::TestParamInfo<layout>& info) { return std::string(info.param.name); });

// The recording's bar takes the room of the area's own monitor, which may be taller than the primary one.
// A typed size is bounded by the monitor that the frame is on, here a larger one than the primary.
TEST_F(monitors_test, a_typed_size_may_fill_the_monitor_of_the_frame)
{
    const QRect primary(0, 0, 1280, 1024);
    const QRect second(1280, 0, 1920, 1080);
    ASSERT_TRUE(support::arrange_monitors({primary, second}));
    paint_blue(primary);
    const painted_area green(second, Qt::green);
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    choose_second_screen();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(second.topLeft()) && !frame_is_at({0, 0}); }));

    const auto type_width = [&](const char* width) {
        support::click_at(on_page(width_field));
        support::xdotool({"key", "ctrl+a"});
        support::xdotool({"type", width});
        support::xdotool({"key", "Return"});
    };
    type_width("1500");
    const QPoint right_side(second.x() + 1500, second.center().y());
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_side); })) << "the frame has not taken the typed width";
    type_width("1920");
    EXPECT_TRUE(wait_until([&] { return !frame_is_at(right_side); }));
    // At a scale, the program's window reaches past the small primary monitor, and its start button with it.
    support::xdotool({"key", "F7"});
    const support::media file = record(false);
    EXPECT_EQ(file.size, full_hd);
    EXPECT_TRUE(is_all(file.last_frame, Qt::green));
}

// A window that fills most of a monitor larger than the primary one is outlined where it is, and the bar beside it
// comes back to the primary monitor when that monitor is turned off.
TEST_F(monitors_test, a_window_recording_follows_the_monitor_of_its_window)
{
    if (scale != 1)
        GTEST_SKIP() << "the places in the window chooser are those of scale 1";
    constexpr QPoint window_tile(450, 150);
    constexpr QPoint select_window_button(330, 251);
    constexpr QSize chooser_size(1212, 690);
    constexpr QPoint first_tile(913, 172);
    constexpr QPoint chooser_record(1093, 656);
    const QRect primary(0, 0, 1280, 1024);
    const QRect second(1280, 0, 1920, 1080);
    ASSERT_TRUE(support::arrange_monitors({primary, second}));
    paint_blue(primary);
    const support::other_program green("GreenWin", "1600x1000+1380+20", "green");
    ASSERT_NE(green.id, 0U);

    app.seed_settings({{"record_end_open_view", false},
                       {"record_is_cutdown", true},
                       {"record_cutdown_time", 1},
                       {"mouse_is_show", false}});
    point_at_the_primary();
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
    window = page_origin(platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt()));
    const auto our_window_of = [&](QSize size) {
        for (const QString& id : app.windows("")) {
            const QRect rect = platform::window_client_rect(id.toUInt());
            if (rect.size() == size)
                return rect;
        }
        return QRect();
    };
    QRect chooser;
    ASSERT_TRUE(wait_until([&] {
        support::click_at(on_page(window_tile));
        support::run_events_for(500);
        support::click_at(on_page(select_window_button));
        return wait_until([&] { return !(chooser = our_window_of(chooser_size)).isNull(); }, 3000);
    })) << "no window chooser";
    support::click_at(chooser.topLeft() + first_tile);
    support::run_events_for(1000);
    support::click_at(chooser.topLeft() + chooser_record);
    // The countdown shows on the window's monitor, not on the page's.
    constexpr QSize dial_size(365, 365);
    QRect dial;
    ASSERT_TRUE(wait_until([&] { return !(dial = our_window_of(dial_size)).isNull(); })) << "no countdown";
    EXPECT_TRUE(second.contains(dial)) << "the countdown is at " << dial.x() << ", " << dial.y();
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));

    const QRect outlined = platform::window_frame_rect(green.id).adjusted(-2, -2, 2, 2);
    EXPECT_TRUE(wait_until([&] { return frame_is_at(outlined.topLeft()); })) << "the window is not outlined";
    EXPECT_FALSE(frame_is_at(primary.topLeft())) << "the frame is around the primary monitor";

    constexpr QSize bar_size(570, 70);
    ASSERT_TRUE(wait_until([&] { return second.contains(our_window_of(bar_size)); })) << "no bar beside the window";
    ASSERT_TRUE(support::arrange_monitors({primary}));
    EXPECT_TRUE(wait_until([&] { return primary.contains(our_window_of(bar_size)); })) << "the bar stays on no screen";
    support::run_events_for(2000);
    EXPECT_TRUE(app.stop_by_key());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(app.stored_media().size(), 1);
}

// The windows that we centre come up on the monitor of the main window, and the drawing tools of a recording at the
// right edge of the recorded monitor.
TEST_F(monitors_test, our_windows_come_up_on_the_monitor_where_the_user_works)
{
    constexpr QPoint window_tile(450, 150);
    constexpr QPoint select_window_button(330, 251);
    ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
    paint_blue(left_monitor);
    ASSERT_NO_FATAL_FAILURE(start_program());
    ASSERT_NO_FATAL_FAILURE(move_main_window_to(right_monitor));

    // The window chooser, the largest of our windows.
    const auto chooser = [&] {
        QRect largest;
        for (const platform::window_info& each : platform::list_windows()) {
            if (each.title == "Quelmo" && each.visible && each.client.width() > largest.width() &&
                each.client.width() > 1100 * scale)
                largest = each.frame;
        }
        return largest;
    };
    ASSERT_TRUE(wait_until([&] {
        support::click_at(on_page(window_tile));
        support::run_events_for(500);
        support::click_at(on_page(select_window_button));
        return wait_until([&] { return !chooser().isNull(); }, 3000);
    })) << "no window chooser";
    EXPECT_TRUE(right_monitor.contains(chooser())) << "the chooser is at " << chooser().x() << ", " << chooser().y();
    EXPECT_LE(std::abs(chooser().center().x() - right_monitor.center().x()), 2 * scale);
    support::xdotool({"key", "Escape"});
    EXPECT_EQ(app.quit(), 0);
}

struct recording_page {
    const char* name;
    QPoint tile;        ///< on the home page
    const char* folder; ///< of its recordings, in the record folder
};

const recording_page recording_pages[] = {{"webcam", {860, 151}, "video"}, {"audio", {650, 151}, "audio"}};

void PrintTo(const recording_page& page, std::ostream* out)
{
    *out << page.name;
}

class started_on_the_second_monitor : public monitors_test, public testing::WithParamInterface<recording_page>
{
protected:
    /// Starts the program with a countdown of that length, and opens the page on the second monitor.
    void open_the_page_there(int countdown_seconds)
    {
        ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
        paint_blue(left_monitor);
        declare_red_camera();
        ASSERT_NO_FATAL_FAILURE(
            start_program({{"record_is_cutdown", true}, {"record_cutdown_time", countdown_seconds}}));
        ASSERT_NO_FATAL_FAILURE(move_main_window_to(right_monitor));
        support::click_at(on_page(GetParam().tile));
        support::run_events_for(1500);
        ASSERT_EQ(app.framed_windows("^Quelmo$").size(), 1);
    }
};

// A recording started from a page on the second monitor shows its countdown, its bar and the webcam's window there,
// and none of our windows comes up on the primary monitor meanwhile.
TEST_P(started_on_the_second_monitor, shows_the_windows_of_its_recording_there)
{
    ASSERT_NO_FATAL_FAILURE(open_the_page_there(2));

    // Every window of ours, as often as the test looks, until the recording has run for a while.
    QStringList shown;
    QStringList astray;
    const auto look = [&] {
        for (const QString& id : app.windows()) {
            const QRect frame = platform::window_frame_rect(id.toUInt());
            if (frame.isNull())
                continue; // gone meanwhile
            const QString seen = QStringLiteral("%1 at %2, %3 (%4 x %5)")
                                     .arg(id)
                                     .arg(frame.x())
                                     .arg(frame.y())
                                     .arg(frame.width())
                                     .arg(frame.height());
            if (!shown.contains(seen))
                shown.push_back(seen);
            if (!right_monitor.contains(frame) && !astray.contains(seen))
                astray.push_back(seen);
        }
        return !QDir(app.record_folder() + "/" + GetParam().folder).isEmpty();
    };
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until(look)) << "no recording";
    for (int times = 0; times < 10; ++times) {
        look();
        support::run_events_for(200);
    }
    // The dial and the tip of the countdown, and the bar or the webcam's window.
    EXPECT_GE(shown.size(), 3) << shown.join(", ").toStdString();
    EXPECT_TRUE(astray.isEmpty()) << astray.join("; ").toStdString();
    stop_and_quit();
}

INSTANTIATE_TEST_SUITE_P(pages, started_on_the_second_monitor, testing::ValuesIn(recording_pages),
                         [](const testing::TestParamInfo<recording_page>& info) { return info.param.name; });

TEST_F(monitors_test, the_drawing_tools_of_a_recording_open_at_the_edge_of_its_monitor)
{
    ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
    paint_blue(left_monitor);
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    choose_second_screen();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()); })) << "the frame is not on screen 2";
    support::click_at(on_page(start_button));
    // The bar lies in the monitor's corner, 640 and 110 from it; its Annotate button 427 and 35 from its corner.
    const QPoint bar = right_monitor.bottomRight() + QPoint(1, 1) - QPoint(640, 110) * scale;
    const auto tools = [&] {
        const QStringList shown = app.windows("^Drawing tools$");
        return shown.isEmpty() ? QRect() : platform::window_frame_rect(shown.first().toUInt());
    };
    // The start key is not taken for a moment after a start, so the recording is stopped as the others are.
    record(true, [&] {
        ASSERT_TRUE(wait_until([&] {
            support::click_at(bar + QPoint(427, 35) * scale);
            return wait_until([&] { return !tools().isNull(); }, 2000);
        })) << "no drawing tools";
        EXPECT_TRUE(right_monitor.contains(tools())) << "the tools are at " << tools().x() << ", " << tools().y();
        EXPECT_GE(tools().right(), right_monitor.right() - 20 * scale);
    });
}

TEST(monitor_rules, the_bar_goes_below_an_area_where_its_own_monitor_has_room)
{
    ASSERT_TRUE(support::arrange_monitors({{0, 0, 1920, 1080}, {1920, 0, 1920, 1200}}));
    const QRect area(2000, 500, 800, 600); // 100 px above the second monitor's bottom, past the primary's
    EXPECT_GT(cwgt_utils::get_ctrl_bar_pos(area).y(), area.bottom());
}

// The list follows the X server: outputs turned off and on, and monitors that only RandR knows of.
TEST(monitor_rules, the_live_list_follows_outputs_and_split_monitors)
{
    ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
    platform::monitor_watch* watch = platform::monitor_watch::instance();
    QSignalSpy changes(watch, &platform::monitor_watch::changed);
    const auto places = [&] {
        QVector<QRect> rects;
        for (const platform::monitor_info& monitor : watch->monitors())
            rects << monitor.device;
        return rects;
    };
    ASSERT_TRUE(support::arrange_monitors({left_monitor}));
    EXPECT_TRUE(wait_until([&] { return places() == QVector<QRect>{left_monitor}; }));
    EXPECT_FALSE(changes.isEmpty());

    ASSERT_TRUE(support::arrange_monitors({{0, 0, 3840, 1080}}));
    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "left", "1920/254x1080/286+0+0", "DUMMY0"}), 0);
    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "right", "1920/254x1080/286+1920+0", "none"}), 0);
    EXPECT_TRUE(wait_until([&] {
        return places() == QVector<QRect>{left_monitor, right_monitor};
    })) << "the halves of a split output";
    QProcess::execute("xrandr", {"--delmonitor", "left"});
    QProcess::execute("xrandr", {"--delmonitor", "right"});
    EXPECT_TRUE(wait_until([&] { return places() == QVector<QRect>{{0, 0, 3840, 1080}}; }));

    changes.clear();
    ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
    EXPECT_TRUE(wait_until([&] { return places() == QVector<QRect>{left_monitor, right_monitor}; }));
    EXPECT_FALSE(changes.isEmpty());
}

// A monitor is found by what it is, wherever it comes in the list: by its output, or by its place and size where it
// has none, as the half of an output that the user has split.
TEST(monitor_rules, a_monitor_is_found_by_what_it_is_wherever_it_stands_in_the_list)
{
    ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor, third_monitor}));
    const std::optional<platform::monitor_info> third = platform::monitor_under(third_monitor.center());
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->index, 2);
    ASSERT_EQ(QProcess::execute("xrandr", {"--output", "DUMMY1", "--off"}), 0);
    ASSERT_TRUE(wait_until([] { return QGuiApplication::screens().size() == 2; }));
    std::optional<platform::monitor_info> found = platform::monitor_with_identity(third->identity);
    ASSERT_TRUE(found.has_value()) << "monitor 3 is lost when monitor 2 goes";
    EXPECT_EQ(found->index, 1);
    EXPECT_EQ(found->device, third_monitor);

    // One that changes size on its output is still itself.
    const std::optional<platform::monitor_info> primary = platform::monitor_with_index(0);
    ASSERT_TRUE(primary.has_value());
    ASSERT_TRUE(support::arrange_monitors({{0, 0, 1280, 1024}}));
    found = platform::monitor_with_identity(primary->identity);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->device, QRect(0, 0, 1280, 1024));

    ASSERT_TRUE(support::arrange_monitors({{0, 0, 3840, 1080}}));
    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "left", "1920/254x1080/286+0+0", "DUMMY0"}), 0);
    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "right", "1920/254x1080/286+1920+0", "none"}), 0);
    std::optional<platform::monitor_info> right_half;
    ASSERT_TRUE(wait_until([&] {
        return (right_half = platform::monitor_under(right_monitor.center())) && right_half->device == right_monitor;
    }));
    EXPECT_EQ(platform::monitor_with_identity({0, right_monitor})->device, right_monitor);
    EXPECT_FALSE(platform::monitor_with_identity({0, left_monitor}))
        << "a rectangle stands for a monitor with an output";
    QProcess::execute("xrandr", {"--delmonitor", "right"});
    EXPECT_TRUE(wait_until([&] { return !platform::monitor_with_identity(right_half->identity); }));
    QProcess::execute("xrandr", {"--delmonitor", "left"});
}

/// The area picker, opened on the primary monitor; `picked` holds what it gives.
struct area_picker {
    area_picker()
    {
        QObject::connect(&picker, &capture_range_box::sig_capture_size, [this](QRect rect, bool) { picked = rect; });
        support::xdotool({"mousemove", "960", "540"});
        picker.start_select();
    }

    bool is_open() const
    {
        return wait_until([&] { return QWidget::keyboardGrabber() == &picker && picker.isActiveWindow(); });
    }

    capture_range_box picker;
    std::optional<QRect> picked;
};

// The area picker of the screen page and the task editor opens under the pointer and follows it to the other
// monitor, where the area is taken.
TEST(monitor_rules, the_area_picker_follows_the_pointer_to_every_monitor)
{
    ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
    const painted_area green(right_monitor, Qt::green);
    area_picker open;
    ASSERT_TRUE(open.is_open());
    const capture_range_box& picker = open.picker;
    const std::optional<QRect>& picked = open.picked;
    EXPECT_EQ(picker.geometry(), left_monitor);

    support::xdotool({"mousemove", "2400", "500"});
    ASSERT_TRUE(wait_until([&] { return picker.geometry() == right_monitor; })) << "the picker stays on the primary";
    // It shows the second monitor's picture, dimmed nowhere before a drag.
    EXPECT_TRUE(wait_until([] {
        return is_all(QGuiApplication::screenAt({2400, 500})->grabWindow(0).toImage().copy(0, 0, 400, 400), Qt::green);
    }));
    support::drag({2300, 400}, {2700, 700});
    ASSERT_TRUE(wait_until([&] { return picked.has_value(); }));
    EXPECT_EQ(*picked, QRect(2300, 400, 400, 300));
}

// A press that comes at once after the pointer has reached a monitor of another size, before the picker has got
// there, still takes the rectangle dragged.
TEST(monitor_rules, the_area_picker_takes_a_drag_that_begins_as_the_pointer_arrives)
{
    ASSERT_TRUE(support::arrange_monitors({left_monitor, {1920, 0, 1280, 1024}}));
    area_picker open;
    ASSERT_TRUE(open.is_open());

    // All at once, while the picker handles nothing: it sees the press before it has moved.
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "2201", "201", "mousedown", "1", "mousemove", "2601", "501",
                                            "mouseup", "1"}),
              0);
    ASSERT_TRUE(wait_until([&] { return open.picked.has_value(); }));
    EXPECT_EQ(*open.picked, QRect(2201, 201, 400, 300));
}

/// Two monitors side by side, of which the second is turned off and on while the program runs.
class changing_monitors : public monitors_test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
        paint_blue(left_monitor);
        green.emplace(right_monitor, Qt::green);
    }

    void turn_second_off()
    {
        green.reset();
        ASSERT_TRUE(support::arrange_monitors({left_monitor}));
    }

    void turn_second_on()
    {
        ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor}));
        green.emplace(right_monitor, Qt::green);
    }

    /// Records the second screen and draws a line of the pen across the middle of it, at `middle` from its top.
    void record_a_drawing(const QJsonObject& settings = {})
    {
        ASSERT_NO_FATAL_FAILURE(open_screen_page(settings));
        choose_second_screen();
        ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()); })) << "the frame is not on screen 2";
        support::click_at(on_page(start_button));
        ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
        // The bar lies in the monitor's corner, 640 and 110 from it; its Annotate button 427 and 35 from its corner.
        const QPoint annotate =
            right_monitor.bottomRight() + QPoint(1, 1) - (QPoint(640, 110) - QPoint(427, 35)) * scale;
        const auto tools = [&] {
            const QStringList shown = app.windows("^Drawing tools$");
            return shown.isEmpty() ? QRect() : platform::window_frame_rect(shown.first().toUInt());
        };
        ASSERT_TRUE(wait_until([&] {
            support::click_at(annotate);
            return wait_until([&] { return !tools().isNull(); }, 2000);
        })) << "no drawing tools";
        // The pen, the second of the tools, and a line across the middle of the monitor.
        support::click_at(tools().topLeft() + QPoint(20, 65) * scale);
        support::run_events_for(1000);
        support::drag({right_monitor.x() + 600, middle}, {right_monitor.x() + 1300, middle});
        ASSERT_TRUE(wait_until([&] { return !is_shown_at({right_monitor.x() + 950, middle}, Qt::green); }));
        support::run_events_for(1000);
    }

    const int middle = right_monitor.center().y();

    std::optional<painted_area> green;
};

// The frame outlines the screen that is chosen; a screen that has gone is no longer offered, and the frame leaves it;
// one that comes back is offered again.
TEST_F(changing_monitors, the_screen_list_and_the_frame_follow_the_monitors)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    choose_second_screen();
    EXPECT_TRUE(wait_until([&] {
        return frame_is_at(right_monitor.topLeft()) && !frame_is_at({0, 0});
    })) << "the frame is not around screen 2";

    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    EXPECT_TRUE(wait_until([&] { return frame_is_at({0, 0}); })) << "the frame stays on the screen that has gone";
    choose_second_screen(); // there is none
    support::run_events_for(500);
    EXPECT_TRUE(frame_is_at({0, 0}));

    ASSERT_NO_FATAL_FAILURE(turn_second_on());
    choose_second_screen();
    EXPECT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()); })) << "screen 2 is not offered again";
    const support::media file = record();
    EXPECT_EQ(file.size, full_hd);
    EXPECT_TRUE(is_all(file.last_frame, Qt::green));
}

// The main window, left on a monitor that is turned off, comes whole onto the one that is left.
TEST_F(changing_monitors, the_main_window_comes_back_from_a_monitor_turned_off)
{
    ASSERT_NO_FATAL_FAILURE(start_program());
    const QString main_id = app.framed_windows("^Quelmo$").first();
    support::xdotool({"windowmove", main_id, "2000", "50"});
    ASSERT_TRUE(wait_until([&] { return right_monitor.contains(platform::window_frame_rect(main_id.toUInt())); }));

    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    EXPECT_TRUE(wait_until([&] { return left_monitor.contains(platform::window_frame_rect(main_id.toUInt())); }))
        << "the main window is at " << platform::window_frame_rect(main_id.toUInt()).x();
    EXPECT_EQ(app.quit(), 0);
}

// An area left on a monitor that is turned off comes to the primary one, where it is recorded: never as black.
TEST_F(changing_monitors, an_area_left_on_a_monitor_turned_off_is_recorded_where_the_frame_shows_it)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    support::click_at(on_page(custom_button));
    support::run_events_for(500);
    support::click_at(on_page(smallest_size));
    const QPoint centre = left_monitor.center();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(centre - QPoint(320, 240)); }));
    support::drag(centre, right_monitor.center());
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.center() - QPoint(320, 240)); }));

    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    EXPECT_TRUE(wait_until([&] { return frame_is_at(centre - QPoint(320, 240)); })) << "the frame has not come back";
    const support::media file = record();
    EXPECT_NEAR(file.size.width(), 640, 4);
    EXPECT_NEAR(file.size.height(), 480, 4);
    EXPECT_TRUE(is_all(file.last_frame, Qt::blue));
}

// The full-screen button of the frame's size bar fills the monitor that the frame is on.
TEST_F(changing_monitors, the_frame_fills_the_monitor_that_it_is_on)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    support::click_at(on_page(custom_button));
    support::run_events_for(500);
    support::click_at(on_page(smallest_size));
    ASSERT_TRUE(wait_until([&] { return frame_is_at(left_monitor.center() - QPoint(320, 240)); }));
    support::drag(left_monitor.center(), right_monitor.center());
    const QPoint area = right_monitor.center() - QPoint(320, 240);
    ASSERT_TRUE(wait_until([&] { return frame_is_at(area); }));

    support::click_at(area + QPoint(189, 26) * scale);
    EXPECT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()) && !frame_is_at(area); }))
        << "the frame has not filled the second monitor";
    const support::media file = record();
    EXPECT_EQ(file.size, full_hd);
    EXPECT_TRUE(is_all(file.last_frame, Qt::green));
}

// A webcam preview left on a monitor that is turned off comes back to the primary one.
TEST_F(changing_monitors, the_webcam_preview_comes_back_from_a_monitor_turned_off)
{
    declare_red_camera();
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    support::click_at(on_page(webcam_switch));
    const QPoint in_corner = left_monitor.bottomRight() - QPoint(60, 60) * scale;
    ASSERT_TRUE(wait_until([&] { return is_shown_at(in_corner, Qt::red); }));
    support::drag(in_corner, right_monitor.center());
    ASSERT_TRUE(wait_until([&] { return is_shown_at(right_monitor.center(), Qt::red); }))
        << "the preview was not moved";

    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    EXPECT_TRUE(wait_until([&] { return is_shown_at(in_corner, Qt::red); })) << "the preview stays on no screen";
}

// The recording stops once, with a word, and its file holds what was recorded until then.
TEST_F(changing_monitors, a_recording_whose_monitor_goes_away_stops_and_keeps_what_it_has)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"record_end_open_view", true}}));
    choose_second_screen();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()); }));
    support::click_at(on_page(start_button));
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    // The notice is the top-most window, above the list of files that opens after a recording.
    expect_stopped_with_a_notice(1000);
    EXPECT_EQ(app.output().count("has gone; the recording stops"), 1);
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    const support::media file = support::read_media(files[0]);
    EXPECT_EQ(file.size, full_hd);
    EXPECT_GT(file.duration, 1.5);
    EXPECT_TRUE(is_all(file.first_frame, Qt::green));
}

/// Whether the list of files opens after the recording.
class monitor_gone_notice : public changing_monitors, public testing::WithParamInterface<bool>
{
};

// The notice stands over the window that comes back, the list of files or the main window, also where that window
// was on the monitor that has gone.
TEST_P(monitor_gone_notice, is_centred_over_the_window_that_comes_back)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"record_end_open_view", GetParam()}}));
    // Away from the middle of the screen, where the user has put it.
    const QString main_id = app.framed_windows("^Quelmo$").first();
    support::xdotool({"windowmove", main_id, "40", "30"});
    ASSERT_TRUE(wait_until([&] { return platform::window_frame_rect(main_id.toUInt()).x() < 100; }));
    window = page_origin(platform::window_client_rect(main_id.toUInt()));
    choose_second_screen();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()); }));
    support::click_at(on_page(start_button));
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    ASSERT_TRUE(app.wait_for_output("on stop record end"));
    const auto ours = [](bool small) {
        for (const platform::window_info& window : platform::list_windows()) {
            if (window.title == "Quelmo" && window.visible && window.client.width() > 100 &&
                (window.client.width() < 700) == small)
                return window.client;
        }
        return QRect();
    };
    QRect notice;
    QRect returned;
    EXPECT_TRUE(wait_until([&] {
        notice = ours(true);
        returned = ours(false);
        return !notice.isNull() && !returned.isNull();
    })) << "no notice over a window";
    support::run_events_for(1000);
    notice = ours(true);
    returned = ours(false);
    EXPECT_LE((notice.center() - returned.center()).manhattanLength(), 4 * scale)
        << "the notice is at " << notice.x() << ", " << notice.y() << ", the window at " << returned.x() << ", "
        << returned.y();
    EXPECT_EQ(app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(after, monitor_gone_notice, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "the_list_of_files" : "the_main_window";
});

// The frame stays above every window; the notice of a recording that stopped by itself comes up without the focus
// over the page, across the frame's middle, and the frame steps aside until it goes.
TEST_F(changing_monitors, the_frame_steps_aside_for_a_stop_notice_that_lies_over_it)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    support::click_at(on_page(custom_button));
    support::run_events_for(500);
    support::click_at(on_page(smallest_size));
    const QPoint area = left_monitor.center() - QPoint(320, 240);
    ASSERT_TRUE(wait_until([&] { return frame_is_at(area); }));
    support::drag(left_monitor.center(), right_monitor.center());
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.center() - QPoint(320, 240)); }));
    support::click_at(on_page(start_button));
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    ASSERT_NO_FATAL_FAILURE(turn_second_off());
    ASSERT_TRUE(app.wait_for_output("on stop record end"));

    const auto notice = [] {
        for (const platform::window_info& window : platform::list_windows()) {
            if (window.title == "Quelmo" && window.visible && window.client.width() > 100 &&
                window.client.width() < 700)
                return window;
        }
        return platform::window_info{};
    };
    ASSERT_TRUE(wait_until([&] { return notice().client.isValid(); })) << "no notice";
    support::run_events_for(1500);
    const platform::window_info shown = notice();
    // The move handle sits in the middle of the area, where the notice's text is.
    const QPoint handle = left_monitor.center();
    ASSERT_TRUE(shown.client.contains(handle)) << "the notice does not lie over the frame's handle";
    EXPECT_FALSE(frame_is_at(handle)) << "the frame's move handle covers the notice";
    EXPECT_FALSE(frame_is_at(area)) << "the frame's outline runs over the page under the notice";

    // Its OK is the orange in its lower half.
    const QImage screen = support::grab_screen();
    QRect ok;
    for (int y = shown.client.center().y(); y <= shown.client.bottom(); ++y) {
        for (int x = shown.client.left(); x <= shown.client.right(); ++x) {
            if (support::similar(screen.pixelColor(x, y), QColor(accent)))
                ok |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ok.isEmpty()) << "the notice has no OK";
    support::click_at(ok.center());
    EXPECT_TRUE(wait_until([&] { return !notice().client.isValid(); })) << "the notice stays";
    EXPECT_TRUE(wait_until([&] { return frame_is_at(area); })) << "the frame has not come back";
    EXPECT_EQ(app.quit(), 0);
}

// A scheduled task records the custom area where it lies, on any monitor; one whose area lies on none records nothing
// and says why.
TEST_F(changing_monitors, a_task_records_its_area_on_the_second_monitor_and_refuses_one_on_none)
{
    app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});
    const QDateTime start = QDateTime::currentDateTime().addSecs(20);
    record_task_item on_second;
    record_task_item on_none;
    for (record_task_item* task : {&on_second, &on_none}) {
        task->duration = 3;
        task->task_area_options = task_area_custom;
        task->is_open = true;
    }
    on_second.task_name = "On the second";
    on_second.start_time = format_task_time(start);
    on_second.task_area_rect = {2020, 100, 800, 600};
    on_none.task_name = "Beside";
    on_none.start_time = format_task_time(start.addSecs(10));
    on_none.task_area_rect = {4000, 100, 800, 600};
    app.with_database([&](record_db& database) {
        database.create_task_table();
        for (const record_task_item* task : {&on_second, &on_none})
            ASSERT_TRUE(database.insert_task(task->task_id, record_task_config::task_to_json(task)));
    });

    app.set_environment("QT_SCALE_FACTOR", QString::number(scale));
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.wait_for_output("on stop record end"));
    EXPECT_TRUE(app.wait_for_output("lies on no connected screen"));
    // Tried once, and said once, in one notice over the main window.
    support::run_events_for(3000);
    EXPECT_EQ(app.output().count("lies on no connected screen"), 1);
    int notices = 0;
    for (const platform::window_info& each : platform::list_windows())
        notices += each.title == "Quelmo" && each.visible && each.client.width() < 700 && each.client.width() > 100;
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    const support::media file = support::read_media(files[0]);
    EXPECT_EQ(file.size, QSize(800, 600));
    EXPECT_TRUE(is_all(file.last_frame, Qt::green));
}

// A scheduled task's area goes on being recorded from the same part of its monitor when the monitor only moves, until
// the task's time is up.
TEST_F(changing_monitors, a_tasks_area_is_recorded_on_from_the_new_place_of_its_monitor)
{
    app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});
    record_task_item task;
    task.task_name = "On the second";
    task.duration = 8;
    task.task_area_options = task_area_custom;
    task.task_area_rect = {2020, 100, 800, 600};
    task.is_open = true;
    task.start_time = format_task_time(QDateTime::currentDateTime().addSecs(15));
    app.with_database([&](record_db& database) {
        database.create_task_table();
        ASSERT_TRUE(database.insert_task(task.task_id, record_task_config::task_to_json(&task)));
    });
    // The root's colour shows wherever the monitor stands.
    green.reset();
    blue.reset();
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "green"}), 0);
    app.set_environment("QT_SCALE_FACTOR", QString::number(scale));
    point_at_the_primary();
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }, 60000));
    support::run_events_for(2000);

    // The first output goes: the X server moves the second to 0,0.
    ASSERT_EQ(QProcess::execute("xrandr", {"--output", "DUMMY0", "--off"}), 0);
    QProcess::execute("xrandr", {});
    ASSERT_TRUE(wait_until([&] { return QGuiApplication::screens().size() == 1; }));
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "yellow"}), 0);
    EXPECT_TRUE(app.wait_for_output("on stop record end"));
    EXPECT_EQ(app.output().count("the recording stops"), 0);
    EXPECT_EQ(app.output().count("; the recording follows it"), 1);
    EXPECT_EQ(app.quit(), 0);
    QProcess::execute("xsetroot", {"-solid", "black"});

    int others = 0;
    const support::media file = the_recorded_file(
        [&](const QImage& frame, double) { others += unlike(frame, Qt::green) && unlike(frame, Qt::yellow); });
    EXPECT_EQ(file.size, QSize(800, 600));
    EXPECT_GT(file.duration, 6.5);
    EXPECT_EQ(others, 0) << "of " << file.frame_times.size() << " frames";
    EXPECT_TRUE(is_all(file.last_frame, Qt::yellow));
}

// A task records the monitor on which its area was chosen, at the place where that monitor stands when the task is
// due: here the monitors swap places 10 s and half a second before it, the second going to 0,0 and the primary to
// its right, as on a laptop beside an external monitor. The area has a colour of its own and the rest of its monitor
// another, so that a recording of a place beside the area shows.
struct swapped_monitors {
    const char* name;
    QRect primary;
    QRect second;
    QRect area; ///< on the second monitor, from its corner
};

const swapped_monitors swapped_monitors_cases[] = {
    {"full_hd", left_monitor, right_monitor, {100, 100, 800, 600}},
    {"laptop", left_monitor, {1920, 0, 1366, 768}, {100, 120, 300, 200}},
};

void PrintTo(const swapped_monitors& param, std::ostream* out)
{
    *out << param.name;
}

class swapped_before_the_task : public monitors_test,
                                public testing::WithParamInterface<std::tuple<swapped_monitors, int>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::arrange_monitors({monitors().primary, monitors().second}));
        paint(monitors().primary, monitors().second);
    }

    void TearDown() override { (void)support::arrange_monitors({left_monitor, right_monitor}); }

    static const swapped_monitors& monitors() { return std::get<0>(GetParam()); }

    /// Starts the program with a task of 3 s that records the area on the second monitor, and waits until the
    /// parameter's time before the task may start: up to a second before its time, which is kept to the second.
    void start_with_a_task_due_in(int seconds)
    {
        const swapped_monitors& layout = monitors();
        app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});
        const std::optional<platform::monitor_info> second = platform::monitor_under(layout.second.center());
        ASSERT_TRUE(second);
        ASSERT_EQ(second->device, layout.second);
        record_task_item task;
        task.task_name = "t";
        task.duration = 3;
        task.task_area_options = task_area_custom;
        task.task_area_rect = layout.area.translated(layout.second.topLeft() - layout.primary.topLeft());
        task.area_monitor = task_monitor{second->identity.output, layout.second, layout.area};
        task.is_open = true;
        task.start_time = format_task_time(QDateTime::currentDateTime().addSecs(seconds));
        app.with_database([&](record_db& database) {
            database.create_task_table();
            ASSERT_TRUE(database.insert_task(task.task_id, record_task_config::task_to_json(&task)));
        });
        app.set_environment("QT_SCALE_FACTOR", QString::number(scale));
        point_at_the_primary();
        ASSERT_TRUE(app.start());
        const qint64 until_due = QDateTime::currentDateTime().msecsTo(parse_task_time(task.start_time));
        support::run_events_for(int(until_due) - 1000 - std::get<1>(GetParam()));
    }

    /// The primary monitor blue, the second green and the area on it red, wherever they stand.
    void paint(const QRect& primary, const QRect& second)
    {
        area_shown.reset();
        green.reset();
        blue.reset();
        paint_blue(primary);
        green.emplace(second, Qt::green);
        area_shown.emplace(monitors().area.translated(second.topLeft()), Qt::red);
        area_shown->raise();
    }

    std::optional<painted_area> green;
    std::optional<painted_area> area_shown;
};

TEST_P(swapped_before_the_task, records_its_area_at_the_monitors_new_place)
{
    const swapped_monitors& layout = monitors();
    ASSERT_NO_FATAL_FAILURE(start_with_a_task_due_in(20));
    ASSERT_TRUE(QDir(app.record_folder() + "/video").isEmpty()) << "started before its time";
    const QRect second_after(QPoint(0, 0), layout.second.size());
    const QRect primary_after(QPoint(second_after.right() + 1, 0), layout.primary.size());
    ASSERT_EQ(QProcess::execute("xrandr", {"--output", "DUMMY1", "--pos", "0x0", "--output", "DUMMY0", "--pos",
                                           QStringLiteral("%1x0").arg(primary_after.x())}),
              0);
    QProcess::execute("xrandr", {});
    paint(primary_after, second_after);
    EXPECT_TRUE(app.wait_for_output("on stop record end"));
    EXPECT_EQ(app.output().count("lies on no connected screen"), 0);
    EXPECT_EQ(app.output().count("is no longer connected"), 0);
    EXPECT_EQ(app.quit(), 0);

    int others = 0;
    QString first_other;
    const support::media file = the_recorded_file([&](const QImage& frame, double time) {
        const std::optional<QPoint> point = unlike(frame, Qt::red);
        if (point && others++ == 0)
            first_other = QStringLiteral("the first at %1 s, %2 at %3, %4")
                              .arg(time)
                              .arg(frame.pixelColor(*point).name())
                              .arg(point->x())
                              .arg(point->y());
    });
    EXPECT_EQ(file.size, layout.area.size());
    EXPECT_GT(file.duration, 3);
    EXPECT_EQ(others, 0) << "of " << file.frame_times.size() << " frames; " << first_other.toStdString();
}

INSTANTIATE_TEST_SUITE_P(monitors, swapped_before_the_task,
                         testing::Combine(testing::ValuesIn(swapped_monitors_cases), testing::Values(10000, 500)),
                         [](const testing::TestParamInfo<std::tuple<swapped_monitors, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 10000
                                                                                     ? "_ten_seconds_before"
                                                                                     : "_half_a_second_before");
                         });

/// The monitor of the task's area turned off before the task is due.
class gone_before_the_task : public swapped_before_the_task
{
};

// A task whose monitor has gone records nothing, and says which monitor it was.
TEST_P(gone_before_the_task, records_nothing_and_names_the_monitor)
{
    const swapped_monitors& layout = monitors();
    ASSERT_NO_FATAL_FAILURE(start_with_a_task_due_in(15));
    ASSERT_EQ(QProcess::execute("xrandr", {"--output", "DUMMY1", "--off"}), 0);
    QProcess::execute("xrandr", {});
    const QString notice = QStringLiteral("The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. "
                                          "Nothing was recorded.")
                               .arg(layout.second.width())
                               .arg(layout.second.height())
                               .arg(layout.second.x())
                               .arg(layout.second.y());
    EXPECT_TRUE(app.wait_for_output(notice)) << "no word that the monitor has gone";
    support::run_events_for(1500);
    EXPECT_TRUE(QDir(app.record_folder() + "/video").isEmpty()) << "something was recorded";
    EXPECT_EQ(app.output().count("lies on no connected screen"), 0);
    EXPECT_EQ(app.quit(), 0);
    EXPECT_TRUE(app.stored_media().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(monitors, gone_before_the_task,
                         testing::Combine(testing::Values(swapped_monitors_cases[1]), testing::Values(5000)),
                         [](const testing::TestParamInfo<std::tuple<swapped_monitors, int>>& info) {
                             return std::string(std::get<0>(info.param).name);
                         });

// The window page records the primary monitor when no window is chosen; a change of that monitor stops it, before a
// frame shows the smaller monitor in a corner of black.
TEST_F(changing_monitors, the_window_pages_full_screen_recording_stops_when_its_monitor_changes)
{
    ASSERT_NO_FATAL_FAILURE(start_window_page_recording());
    green.reset();
    ASSERT_TRUE(support::arrange_monitors({{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}));
    expect_stopped_with_a_notice(700);
    EXPECT_EQ(app.output().count("has changed; the recording stops"), 1);
    EXPECT_EQ(app.quit(), 0);

    int part_black = 0;
    const support::media file =
        the_recorded_file([&](const QImage& frame, double) { part_black += unlike(frame, Qt::blue).has_value(); });
    EXPECT_EQ(file.size, full_hd);
    EXPECT_GT(file.duration, 1.5);
    EXPECT_EQ(part_black, 0) << "of " << file.frame_times.size() << " frames";
}

struct turned_off {
    const char* name;
    const char* output;
    bool recording_goes_on;
    int screen_3_moves_by = 0; ///< To the left, when the monitors at its left leave room.
};

void PrintTo(const turned_off& param, std::ostream* out)
{
    *out << param.name;
}

/// Three monitors side by side; "screen 3" is recorded while one of the others or it itself is turned off. Monitor 3
/// shows the root's own colour, without a window of the test's.
class three_monitors : public monitors_test, public testing::WithParamInterface<turned_off>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::arrange_monitors({left_monitor, right_monitor, third_monitor}));
        paint_blue(left_monitor);
        red.emplace(right_monitor, Qt::red);
        ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "green"}), 0);
    }

    void TearDown() override { QProcess::execute("xsetroot", {"-solid", "black"}); }

    std::optional<painted_area> red;
};

// Monitor 2 turned off moves monitor 3 up the list, and the file goes on showing monitor 3; monitor 3 turned off
// stops the recording, once, with a word, and keeps the file.
TEST_P(three_monitors, a_recording_of_screen_3_stops_only_when_screen_3_goes)
{
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    support::click_at(on_page(screen_choice));
    support::run_events_for(500);
    support::xdotool({"key", "Down", "Down", "Return"});
    ASSERT_TRUE(wait_until([&] { return frame_is_at(third_monitor.topLeft()); })) << "the frame is not on screen 3";
    support::click_at(on_page(start_button));
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);

    // The windows stay where they are, which may then be on monitor 3.
    blue.reset();
    red.reset();
    ASSERT_EQ(QProcess::execute("xrandr", {"--output", GetParam().output, "--off"}), 0);
    QProcess::execute("xrandr", {});
    ASSERT_TRUE(wait_until([] { return QGuiApplication::screens().size() == 2; }));
    if (GetParam().recording_goes_on) {
        // What monitor 3 shows from now on, so that a picture held from before the change does not pass.
        ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "yellow"}), 0);
        const QRect now = third_monitor.translated(-GetParam().screen_3_moves_by, 0);
        EXPECT_TRUE(wait_until([&] { return frame_is_at(now.topLeft()); })) << "the frame stays behind";
        // The bar in the monitor's corner, as at the start: a point on the top strip of its body.
        const QPoint on_bar = now.bottomRight() + QPoint(1, 1) - QPoint(640 - 160, 110 - 13) * scale;
        EXPECT_TRUE(wait_until([&] { return is_shown_at(on_bar, Qt::white); })) << "the bar stays behind";
        support::run_events_for(2000);
        EXPECT_EQ(app.output().count("the recording stops"), 0);
        EXPECT_EQ(app.output().count("; the recording follows it"), GetParam().screen_3_moves_by ? 1 : 0);
        EXPECT_TRUE(app.stop_by_key());
    } else {
        expect_stopped_with_a_notice(700);
        EXPECT_EQ(app.output().count("has gone; the recording stops"), 1);
    }
    EXPECT_EQ(app.quit(), 0);

    int others = 0;
    const support::media file = the_recorded_file(
        [&](const QImage& frame, double) { others += unlike(frame, Qt::green) && unlike(frame, Qt::yellow); });
    EXPECT_EQ(file.size, full_hd);
    EXPECT_GT(file.duration, 1.5);
    EXPECT_EQ(others, 0) << "frames show no monitor 3, of " << file.frame_times.size();
    EXPECT_TRUE(is_all(file.first_frame, Qt::green));
    if (GetParam().recording_goes_on) {
        EXPECT_TRUE(is_all(file.last_frame, Qt::yellow));
    }
}

const turned_off outputs_turned_off[] = {
    {"the_second", "DUMMY1", true},
    // The X server moves the others to the origin.
    {"the_first", "DUMMY0", true, 1920},
    {"the_recorded", "DUMMY2", false},
};

INSTANTIATE_TEST_SUITE_P(monitor_turned_off, three_monitors, testing::ValuesIn(outputs_turned_off),
                         [](const testing::TestParamInfo<turned_off>& info) { return info.param.name; });

/// A monitor that is recorded while it only moves: the monitor at its left is turned off, as a laptop's screen is
/// beside an external one, or it is moved to another place.
struct moving_monitor {
    const char* name;
    QRect primary;
    QRect recorded;
    bool custom_area;
    QVector<QRect> then; ///< As tests/support/monitors arranges them; one alone turns the primary output off.
    support::monitor_change how = support::monitor_change::at_once;
};

void PrintTo(const moving_monitor& param, std::ostream* out)
{
    *out << param.name;
}

class moving_monitors : public monitors_test, public testing::WithParamInterface<moving_monitor>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::arrange_monitors({GetParam().primary, GetParam().recorded}));
        paint_blue(GetParam().primary);
        ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "green"}), 0);
    }

    void TearDown() override
    {
        QProcess::execute("xsetroot", {"-solid", "black"});
        (void)support::arrange_monitors({left_monitor, right_monitor});
    }

    /// Leaves only the recorded output, wherever the X server then puts it.
    static bool leave_the_recorded_one()
    {
        if (QProcess::execute("xrandr", {"--output", "DUMMY0", "--off"}) != 0)
            return false;
        QProcess::execute("xrandr", {});
        return true;
    }

    /// Moves the monitors while `area` (device pixels) of the one at `recorded` is being recorded, and checks that
    /// the recording goes on from its new place, `moved_to`, until the user stops it; `outlined` whether the frame
    /// shows around the area. Answers the file.
    support::media move_while_recording(const QRect& recorded, const QRect& area, const QRect& moved_to, bool outlined)
    {
        const moving_monitor& param = GetParam();
        if (param.then.size() == 1) {
            EXPECT_TRUE(leave_the_recorded_one());
        } else {
            EXPECT_TRUE(support::arrange_monitors(param.then, param.how));
        }
        EXPECT_TRUE(wait_until([&] { return QGuiApplication::screens().size() == param.then.size(); }));
        EXPECT_EQ(QProcess::execute("xsetroot", {"-solid", "yellow"}), 0);
        EXPECT_TRUE(wait_until([&] {
            return app.output().contains("; the recording follows it") || app.output().contains("the recording stops");
        })) << "the recording does not follow";
        const QRect moved_area = area.translated(moved_to.topLeft() - recorded.topLeft());
        if (outlined) {
            EXPECT_TRUE(wait_until([&] { return frame_is_at(moved_area.topLeft()); })) << "the frame stays behind";
        }
        support::run_events_for(2000);
        EXPECT_EQ(app.output().count("the recording stops"), 0);
        EXPECT_EQ(app.output().count("; the recording follows it"), 1);
        EXPECT_TRUE(app.stop_by_key());
        EXPECT_EQ(app.quit(), 0);

        int others = 0;
        QString first_other;
        const support::media file = the_recorded_file([&](const QImage& frame, double time) {
            const std::optional<QPoint> point = unlike(frame, Qt::green);
            if (!point || !unlike(frame, Qt::yellow))
                return;
            if (others++ == 0)
                first_other = QStringLiteral("the first at %1 s, %2 at %3, %4")
                                  .arg(time)
                                  .arg(frame.pixelColor(*point).name())
                                  .arg(point->x())
                                  .arg(point->y());
        });
        EXPECT_GT(file.duration, 3.5);
        EXPECT_EQ(others, 0) << "of " << file.frame_times.size() << " frames; " << first_other.toStdString();
        EXPECT_TRUE(is_all(file.last_frame, Qt::yellow));
        return file;
    }
};

// The recording goes on from the monitor's new place: the same part of it, with the frame and the bar along, until
// the user stops it.
TEST_P(moving_monitors, a_recording_goes_on_from_the_new_place)
{
    const moving_monitor& param = GetParam();
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    choose_second_screen();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(param.recorded.topLeft()); })) << "the frame is not on screen 2";
    QRect area = param.recorded;
    if (param.custom_area) {
        support::click_at(on_page(custom_button));
        support::run_events_for(500);
        support::click_at(on_page(smallest_size));
        area = QRect(param.recorded.center() - QPoint(320, 240), QSize(640, 480));
        ASSERT_TRUE(wait_until([&] { return frame_is_at(area.topLeft()); })) << "no area on screen 2";
    }
    support::click_at(on_page(start_button));
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);

    blue.reset();
    const support::media file = move_while_recording(param.recorded, area, param.then.last(), true);
    if (param.custom_area) {
        EXPECT_NEAR(file.size.width(), 640, 4);
        EXPECT_NEAR(file.size.height(), 480, 4);
    } else {
        EXPECT_EQ(file.size, param.recorded.size());
    }
}

// A monitor that no longer fits the screen is turned off by xrandr, the screen resized and the monitor turned on again
// at its new place. A change made slowly reaches the program a notice at a time, ahead of Qt's screens; without the
// server held, the program may also see each step.
const moving_monitor swapped{
    "swapped", left_monitor, right_monitor, false, {right_monitor, left_monitor}, support::monitor_change::slowly};
const moving_monitor swapped_in_steps{"swapped_in_steps",
                                      left_monitor,
                                      right_monitor,
                                      false,
                                      {right_monitor, left_monitor},
                                      support::monitor_change::in_steps};

const moving_monitor moving_monitors_cases[] = {
    // The dummy driver makes a 1366 x 768 screen 1368 wide.
    {"a_laptops_screen_turned_off", {0, 0, 1368, 768}, {1368, 0, 1920, 1080}, false, {{0, 0, 1920, 1080}}},
    {"moved_below",
     left_monitor,
     right_monitor,
     false,
     {left_monitor, {0, 1080, 1920, 1080}},
     support::monitor_change::slowly},
    {"moved_below_in_steps",
     left_monitor,
     right_monitor,
     false,
     {left_monitor, {0, 1080, 1920, 1080}},
     support::monitor_change::in_steps},
    swapped,
    swapped_in_steps,
    {"a_custom_area_as_the_first_goes", left_monitor, right_monitor, true, {{0, 0, 1920, 1080}}},
};

INSTANTIATE_TEST_SUITE_P(monitors, moving_monitors, testing::ValuesIn(moving_monitors_cases),
                         [](const testing::TestParamInfo<moving_monitor>& info) { return info.param.name; });

/// The monitors change while the countdown of a recording runs: the one at the right, which the recording is of, is
/// swapped with the other, moved below it, or turned off where the case names no monitors after the change.
class monitors_in_countdown : public moving_monitors
{
protected:
    /// Whether the recorded monitor goes on, at its new place.
    static bool recorded_goes_on() { return GetParam().then.size() > 1; }

    /// Makes the change once the countdown shows on the recorded monitor. The other monitor is blue where it then is,
    /// the recorded one shows the root's green.
    void change_when_the_countdown_shows()
    {
        ASSERT_TRUE(wait_until([&] {
            const QStringList windows = app.windows("^Quelmo$");
            return std::any_of(windows.begin(), windows.end(), [&](const QString& id) {
                return GetParam().recorded.contains(platform::window_frame_rect(id.toUInt()));
            });
        })) << "no countdown on the recorded monitor";
        blue.reset();
        const QVector<QRect> then = recorded_goes_on() ? GetParam().then : QVector<QRect>{GetParam().primary};
        ASSERT_TRUE(support::arrange_monitors(then, GetParam().how));
        paint_blue(then.first());
    }

    /// Once the countdown is over: the recording of the monitor at its new place, with nothing of the other, or none
    /// at all and a word why.
    void expect_the_recorded_monitor_or_a_notice()
    {
        const QString video = app.record_folder() + "/video";
        if (!recorded_goes_on()) {
            EXPECT_TRUE(app.wait_for_output("is no longer connected. Nothing was recorded."))
                << "no word that the monitor has gone";
            EXPECT_TRUE(wait_until([] {
                const QVector<platform::window_info> windows = platform::list_windows();
                return std::any_of(windows.begin(), windows.end(), [](const platform::window_info& window) {
                    return window.title == "Quelmo" && window.visible && window.client.width() > 100 &&
                           window.client.width() < 700;
                });
            })) << "no notice";
            support::run_events_for(1500);
            EXPECT_TRUE(QDir(video).isEmpty()) << "something was recorded";
            EXPECT_EQ(app.quit(), 0);
            EXPECT_TRUE(app.stored_media().isEmpty());
            return;
        }
        ASSERT_TRUE(wait_until([&] { return !QDir(video).isEmpty(); })) << "no recording";
        support::run_events_for(2000);
        stop_and_quit();
        // The camera's picture lies in a corner, between the points looked at.
        int others = 0;
        const support::media file =
            the_recorded_file([&](const QImage& frame, double) { others += unlike(frame, Qt::green).has_value(); });
        EXPECT_EQ(file.size, full_hd);
        EXPECT_GT(file.duration, 1.5);
        EXPECT_EQ(others, 0) << "of " << file.frame_times.size() << " frames show more than the recorded monitor";
        // The camera keeps to its corner of the recorded monitor, above the bar, which lies in the same corner.
        const QPoint corner = QPoint(full_hd.width(), full_hd.height()) - QPoint(60, 60) * scale;
        bool camera_in_corner = false;
        for (int y = corner.y(); y > full_hd.height() / 2 && !camera_in_corner; y -= 10)
            camera_in_corner = support::similar(file.last_frame.pixelColor(corner.x(), y), Qt::red);
        EXPECT_TRUE(camera_in_corner) << "no camera in the recorded monitor's corner";
    }
};

// A screen chosen on the page is recorded wherever it has gone when the countdown is over, with the webcam's picture
// in its corner, or nothing is recorded and the user is told why.
TEST_P(monitors_in_countdown, the_chosen_screen_is_recorded_where_it_went)
{
    declare_red_camera();
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"record_is_cutdown", true}, {"record_cutdown_time", 3}}));
    support::click_at(on_page(webcam_switch));
    ASSERT_TRUE(wait_until([&] { return is_shown_at(left_monitor.bottomRight() - QPoint(60, 60) * scale, Qt::red); }));
    choose_second_screen();
    ASSERT_TRUE(wait_until([&] { return frame_is_at(right_monitor.topLeft()); })) << "the frame is not on screen 2";
    support::click_at(on_page(start_button));
    ASSERT_NO_FATAL_FAILURE(change_when_the_countdown_shows());
    if (recorded_goes_on()) {
        EXPECT_TRUE(wait_until([&] { return frame_is_at(GetParam().then.last().topLeft()); }))
            << "the frame stays behind";
    }
    ASSERT_NO_FATAL_FAILURE(expect_the_recorded_monitor_or_a_notice());
}

const moving_monitor changes_in_countdown[] = {
    {"swapped", left_monitor, right_monitor, false, {right_monitor, left_monitor}},
    {"swapped_in_steps",
     left_monitor,
     right_monitor,
     false,
     {right_monitor, left_monitor},
     support::monitor_change::in_steps},
    {"moved_below", left_monitor, right_monitor, false, {left_monitor, {0, 1080, 1920, 1080}}},
    {"turned_off", left_monitor, right_monitor, false, {}},
};

INSTANTIATE_TEST_SUITE_P(countdown, monitors_in_countdown, testing::ValuesIn(changes_in_countdown),
                         [](const testing::TestParamInfo<moving_monitor>& info) { return info.param.name; });

// The window page records the primary monitor when no window is chosen. Turned off during the countdown, it is not
// taken for the other, which the X server moves to its place: nothing is recorded, and the user is told why.
TEST_F(changing_monitors, the_window_pages_screen_turned_off_in_the_countdown_is_not_taken_for_another)
{
    constexpr QPoint window_tile(450, 150);
    constexpr QPoint record_button(840, 448);
    ASSERT_NO_FATAL_FAILURE(start_program({{"record_is_cutdown", true}, {"record_cutdown_time", 3}}));
    ASSERT_TRUE(wait_until([&] {
        support::click_at(on_page(window_tile));
        return wait_until([&] { return is_shown_at(on_page(record_button), accent); }, 3000);
    })) << "no window page";
    const QString page = app.framed_windows("^Quelmo$").first();
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").contains(page); })) << "the page stays";
    green.reset();
    ASSERT_EQ(QProcess::execute("xrandr", {"--output", "DUMMY0", "--off"}), 0);
    QProcess::execute("xrandr", {});
    ASSERT_TRUE(wait_until([] { return QGuiApplication::screens().size() == 1; }));
    EXPECT_TRUE(app.wait_for_output("is no longer connected. Nothing was recorded."))
        << "no word that the monitor has gone";
    support::run_events_for(1500);
    EXPECT_TRUE(QDir(app.record_folder() + "/video").isEmpty()) << "the other monitor was recorded";
    EXPECT_EQ(app.quit(), 0);
}

class moved_in_countdown : public started_on_the_second_monitor
{
};

// The windows of a recording started from a page on the second monitor come up on it, where it has gone during the
// countdown, and not on the monitor that has taken its place.
TEST_P(moved_in_countdown, the_windows_of_the_recording_come_up_where_the_pages_monitor_went)
{
    ASSERT_NO_FATAL_FAILURE(open_the_page_there(3));
    const QStringList page = app.framed_windows("^Quelmo$");
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").contains(page.first()); })) << "the page stays";
    ASSERT_TRUE(support::arrange_monitors({right_monitor, left_monitor}));

    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/" + GetParam().folder).isEmpty(); }))
        << "no recording";
    QStringList astray;
    const bool shown = wait_until([&] {
        astray.clear();
        const QStringList windows = app.windows();
        for (const QString& id : windows) {
            const QRect frame = platform::window_frame_rect(id.toUInt());
            if (!frame.isNull() && !left_monitor.contains(frame))
                astray << QStringLiteral("%1 at %2, %3").arg(id).arg(frame.x()).arg(frame.y());
        }
        return !windows.isEmpty() && astray.isEmpty();
    });
    EXPECT_TRUE(shown) << "not where the page's monitor went: " << astray.join("; ").toStdString();
    stop_and_quit();
}

INSTANTIATE_TEST_SUITE_P(countdown, moved_in_countdown, testing::ValuesIn(recording_pages),
                         [](const testing::TestParamInfo<recording_page>& info) { return info.param.name; });

// When the recorded monitor moves to where another part of the desktop lies, the drawing comes along, over what lies
// at the new place, in every frame.
TEST_F(changing_monitors, a_drawing_shows_the_picture_of_the_monitor_at_its_new_place)
{
    ASSERT_NO_FATAL_FAILURE(record_a_drawing());

    // The recorded monitor moves below the other, where the desktop shows another colour.
    const QRect moved_to(0, 1080, 1920, 1080);
    const painted_area below(moved_to, Qt::blue);
    green.reset();
    ASSERT_TRUE(support::arrange_monitors({left_monitor, moved_to}));
    ASSERT_TRUE(wait_until([&] { return frame_is_at(moved_to.topLeft()); })) << "the frame stays behind";
    ASSERT_TRUE(app.wait_for_output("; the recording follows it"));
    support::run_events_for(2500);
    EXPECT_TRUE(app.stop_by_key());
    EXPECT_EQ(app.quit(), 0);

    bool seen_green = false;
    int with_drawing = 0;
    int without_drawing = 0; ///< Between frames with it: the stop takes it away before the file ends.
    int missing = 0;
    const support::media file = the_recorded_file([&](const QImage& frame, double) {
        seen_green = seen_green || support::similar(frame.pixelColor(200, 200), Qt::green);
        const QColor drawing = frame.pixelColor(950, middle);
        if (!support::similar(drawing, Qt::green) && !support::similar(drawing, Qt::blue)) {
            ++with_drawing;
            without_drawing += std::exchange(missing, 0);
        } else if (with_drawing > 0 && support::similar(frame.pixelColor(200, 200), Qt::blue)) {
            // Of the new place: until the recording has followed the monitor, the old place is not its picture.
            ++missing;
        }
    });
    EXPECT_TRUE(seen_green) << "the monitor's first picture is not in the file";
    EXPECT_GT(with_drawing, 0);
    EXPECT_EQ(without_drawing, 0) << "beside " << with_drawing << " with it";
    const QImage& last = file.last_frame;
    for (const QPoint point : {QPoint(200, 200), QPoint(1700, 200), QPoint(200, 900), QPoint(950, 300)}) {
        EXPECT_TRUE(support::similar(last.pixelColor(point), Qt::blue))
            << point.x() << "," << point.y() << ": " << last.pixelColor(point).name().toStdString();
    }
    EXPECT_FALSE(support::similar(last.pixelColor(950, middle), Qt::blue)) << "the drawing is not in the file";
}

// Each time the monitors swap places the drawing goes along with the recorded one, and no frame shows either place
// without it: not the old one, which the recording may still read after the drawing has left it, nor the new one.
TEST_F(changing_monitors, a_drawing_stays_in_every_frame_as_the_monitors_swap_again_and_again)
{
    ASSERT_NO_FATAL_FAILURE(record_a_drawing({{"video_fps", "60fps"}}));
    // Terminals that write without a pause keep the X server busy, as a screen often is, in a corner of each monitor.
    std::vector<std::unique_ptr<QProcess>> terminals;
    for (const char* place : {"+0+800", "+1920+800"}) {
        auto& terminal = *terminals.emplace_back(std::make_unique<QProcess>());
        terminal.start("xterm", {"-geometry", QString("90x14") + place, "-e", "while :; do date +%N; done"});
        ASSERT_TRUE(terminal.waitForStarted());
    }
    support::run_events_for(1000);
    constexpr int swaps = 16;
    for (int swap = 1; swap <= swaps; ++swap) {
        const QVector<QRect> places =
            swap % 2 ? QVector{right_monitor, left_monitor} : QVector{left_monitor, right_monitor};
        ASSERT_TRUE(support::arrange_monitors(places));
        ASSERT_TRUE(wait_until([&] { return app.output().count("; the recording follows it") == swap; }));
        ASSERT_TRUE(wait_until([&] { return frame_is_at(places[1].topLeft()); })) << "the frame stays behind";
        support::run_events_for(300);
    }
    EXPECT_TRUE(app.stop_by_key());
    EXPECT_EQ(app.quit(), 0);
    for (const auto& terminal : terminals) {
        terminal->kill();
        terminal->waitForFinished();
    }

    // The desktop is blue at the left and green at the right, wherever the monitors are: a frame whose desktop has
    // the colour of the frames with the drawing before it is of the old place.
    int with_drawing = 0;
    std::array<int, 2> without_drawing = {}; ///< At the old place, at the new one; between frames with it.
    std::array<int, 2> missing = {};
    QColor drawn_place;
    (void)the_recorded_file([&](const QImage& frame, double) {
        const QColor drawing = frame.pixelColor(950, middle);
        const QColor place = frame.pixelColor(200, 200);
        if (!support::similar(drawing, Qt::green) && !support::similar(drawing, Qt::blue)) {
            ++with_drawing;
            drawn_place = place;
            for (size_t i = 0; i < missing.size(); ++i)
                without_drawing[i] += std::exchange(missing[i], 0);
        } else if (with_drawing > 0) {
            ++missing[support::similar(place, drawn_place) ? 0 : 1];
        }
    });
    EXPECT_GT(with_drawing, 0);
    EXPECT_EQ(without_drawing[0], 0) << "frames of the old place without the drawing, beside " << with_drawing
                                     << " with it";
    EXPECT_EQ(without_drawing[1], 0) << "frames of the new place without it";
}

/// The window page records the primary monitor when no window is chosen.
class moving_primary : public moving_monitors
{
};

TEST_P(moving_primary, the_window_pages_recording_goes_on_from_the_new_place)
{
    const moving_monitor& param = GetParam();
    blue.reset();
    ASSERT_NO_FATAL_FAILURE(start_window_page_recording());
    const support::media file = move_while_recording(param.primary, param.primary, param.then.first(), false);
    EXPECT_EQ(file.size, param.primary.size());
}

const moving_monitor moving_primary_cases[] = {
    {"moved_below",
     left_monitor,
     right_monitor,
     false,
     {{0, 1080, 1920, 1080}, left_monitor},
     support::monitor_change::slowly},
    swapped,
    swapped_in_steps,
};

INSTANTIATE_TEST_SUITE_P(monitors, moving_primary, testing::ValuesIn(moving_primary_cases),
                         [](const testing::TestParamInfo<moving_monitor>& info) { return info.param.name; });

/// One wide output that the user has split into two monitors, which Qt does not see.
class split_output : public monitors_test, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::arrange_monitors({{0, 0, 3840, 1080}}));
        ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "left", "1920/254x1080/286+0+0", "DUMMY0"}), 0);
        ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "right", "1920/254x1080/286+1920+0", "none"}), 0);
        paint_blue({0, 0, 1920, 1080});
    }

    void TearDown() override
    {
        QProcess::execute("xrandr", {"--delmonitor", "left"});
        QProcess::execute("xrandr", {"--delmonitor", "right"});
    }
};

TEST_P(split_output, each_offered_screen_records_its_own_pixels)
{
    const painted_area right_half({1920, 0, 1920, 1080}, Qt::green);
    ASSERT_NO_FATAL_FAILURE(open_screen_page());
    if (GetParam() == 2)
        choose_second_screen();
    const support::media file = record();
    EXPECT_EQ(file.size, full_hd);
    EXPECT_TRUE(is_all(file.last_frame, GetParam() == 1 ? Qt::blue : Qt::green));
}

TEST_P(split_output, a_region_screenshot_on_either_half_holds_what_was_selected)
{
    const painted_area right_half({1920, 0, 1920, 1080}, Qt::green);
    ASSERT_NO_FATAL_FAILURE(open_screen_page({{"screenshot_is_hide", true}, {"capture_tool_messagebox", false}}));
    const QRect half = GetParam() == 1 ? left_monitor : right_monitor;
    const QColor color = GetParam() == 1 ? Qt::blue : Qt::green;
    const QImage picture = screenshot_of(half, {400, 300, 600, 400}, color);
    EXPECT_NEAR(picture.width(), 600, 6);
    EXPECT_NEAR(picture.height(), 400, 6);
    EXPECT_TRUE(is_all(picture, color));
}

INSTANTIATE_TEST_SUITE_P(screens, split_output, testing::Values(1, 2), [](const testing::TestParamInfo<int>& info) {
    return "screen_" + std::to_string(info.param);
});

} // namespace
