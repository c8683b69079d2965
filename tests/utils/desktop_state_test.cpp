/*
 * Checks the helpers that depend on the desktop around the program: where the control bar goes,
 * how pixels convert between screens, which edge holds the taskbar, what the clipboard announces
 * and how long a user counts as new. The geometry functions are fed plain rectangles, so their
 * results don't depend on the screen at hand. The other tests need a running desktop session, and
 * the taskbar test also needs a window manager that maximises a window.
 */
#include "platform/desktop/windows.h"
#include "tests/support/wait.h"
#include "utils/clipboard.h"
#include "utils/cwgt_utils.h"
#include "utils/file_utils.h"
#include "utils/global_define.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(cwgt_utils, the_control_bar_goes_below_above_or_inside_the_area)
{
    // The first area ends at y 699 and the bar sits below it at 709. The second ends 20 pixels
    // above the screen's lower edge, so the bar goes above its top, from 200 to 125. The third
    // fills the screen and gets the bar inside. The last is near the left edge, where x stops at
    // 0.
    const std::pair<QRect, QPoint> cases[] = {{{100, 100, 800, 600}, {274, 709}},
                                              {{0, 200, 1920, 860}, {1294, 125}},
                                              {{0, 0, 1920, 1080}, {1279, 969}},
                                              {{10, 10, 200, 200}, {0, 219}}};
    for (const QPoint origin : {QPoint(0, 0), QPoint(1280, 300)}) {
        for (const auto& [area, position] : cases)
            EXPECT_EQ(control_bar_position(area.translated(origin), {origin, QSize(1920, 1080)}), position + origin);
    }
}

// Qt scales each screen about its own corner: a point or an area on a screen stays on it, also one at its edges.
TEST(cwgt_utils, pixels_convert_by_the_screen_that_shows_them)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect device = platform::screen_rect(screen);
        const QRect logical = screen->geometry();
        EXPECT_EQ(cwgt_utils::to_physical_rect(logical), device);
        // QRect's bottomRight is the last pixel inside, so going back 199 and taking a size of 200
        // ends exactly on the screen's corner.
        const QRect corner(logical.bottomRight() - QPoint(199, 199), QSize(200, 200));
        EXPECT_EQ(cwgt_utils::to_physical_rect(corner).bottomRight(), device.bottomRight());
        const QPoint inside(300, 150);
        // The offset within the screen is scaled, not the whole coordinate: at a ratio of 1.5,
        // (300, 150) becomes (200, 100) from the logical corner.
        EXPECT_EQ(cwgt_utils::to_logical_point(device.topLeft() + inside),
                  logical.topLeft() + inside / screen->devicePixelRatio());
    }
}

TEST(cwgt_utils, the_taskbar_edge_does_not_depend_on_where_the_screen_starts)
{
    const QRect screen(1280, 300, 1920, 1080);
    EXPECT_EQ(reserved_edge(screen, screen.adjusted(40, 0, 0, 0)), taskbar_left);
    EXPECT_EQ(reserved_edge(screen, screen.adjusted(0, 40, 0, 0)), taskbar_top);
    EXPECT_EQ(reserved_edge(screen, screen.adjusted(0, 0, 0, -40)), taskbar_bottom);
    // With nothing reserved the answer is the right edge.
    EXPECT_EQ(reserved_edge(screen, screen), taskbar_right);
}

// Also run on i3 (utils_i3), whose bar is at the lower edge, and on awesome (utils_awesome), whose bar is at the top:
// neither states a work area, so Qt counts their bars as free.
TEST(cwgt_utils, the_taskbar_edge_is_the_side_that_a_maximised_window_leaves)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(400, 300);
    window.showMaximized();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(support::wait_until([&] { return window.isVisible() && window.height() > screen.height() / 2; }));
    // The manager may still take its frame off the size.
    for (QRect last; last != window.frameGeometry();) {
        last = window.frameGeometry();
        support::run_events_for(250);
    }
    const QRect frame = window.frameGeometry();
    const std::pair<int, taskbar_edge> gaps[] = {{frame.left() - screen.left(), taskbar_left},
                                                 {frame.top() - screen.top(), taskbar_top},
                                                 {screen.right() - frame.right(), taskbar_right},
                                                 {screen.bottom() - frame.bottom(), taskbar_bottom}};
    const auto widest = std::max_element(std::begin(gaps), std::end(gaps));
    if (widest->first <= 0)
        GTEST_SKIP() << "no panel";
    EXPECT_EQ(cwgt_utils::get_taskbar_edge(), widest->second)
        << frame.width() << "x" << frame.height() << "+" << frame.x() << "+" << frame.y();
}

TEST(clipboard, announces_every_text_and_nothing_else)
{
    QSignalSpy texts(clipboard::instance(), &clipboard::sig_clipboard_change);
    clipboard::instance()->start_watch();
    QGuiApplication::clipboard()->setText("same");
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setText("same");
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.last().first().toString(), "same");
}

TEST(global_define, a_user_is_new_for_a_day)
{
    // QSettings objects on the same file in one process share their values, so this one sees what
    // global_define writes and the other way round.
    QSettings file(file_utils::get_default_record_path() + "/ga.ini", QSettings::IniFormat);
    EXPECT_TRUE(global_define::instance()->is_new_user());
    EXPECT_TRUE(file.contains("ga/setup_time"));

    // A set-up time more than a day ahead counts as not new, just like one more than a day back.
    for (const auto& [hours, is_new] : {std::pair(-23, true), {-25, false}, {25, false}}) {
        file.setValue("ga/setup_time",
                      QDateTime::currentDateTime().addSecs(hours * 3600LL).toString("yyyy-MM-dd hh:mm:ss"));
        EXPECT_EQ(global_define::instance()->is_new_user(), is_new) << hours;
    }
}

} // namespace
