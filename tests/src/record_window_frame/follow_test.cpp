// The dashed frame around a followed window that fills the part of its monitor that the panels leave lies along that
// part, on every monitor; also run on i3 (followed_window_i3), whose bar is at the lower edge, and on awesome
// (followed_window_awesome), whose bars are at the top of each monitor. Neither states a work area.

#include "platform/desktop/windows.h"
#include "record_window_frame/follow_geometry.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace support;

namespace {

std::string text(const QRect& rect)
{
    return QString("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

/// Its frame, once the window manager has stopped changing it.
QRect settled_frame(const QWidget& window)
{
    const auto frame = [&] { return platform::window_frame_rect(static_cast<platform::window_id>(window.winId())); };
    QRect last = frame();
    for (int steady = 0, tries = 0; steady < 5 && tries < 100; ++tries) {
        run_events_for(50);
        const QRect now = frame();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    return last;
}

} // namespace

TEST(followed_window, a_window_that_fills_the_free_part_of_its_monitor_is_framed_along_that_part)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect monitor = platform::screen_rect(screen);
        // A new window opens on the monitor under the pointer; a tiling manager fills it with the window, the others
        // maximise it there.
        xdotool({"mousemove", QString::number(monitor.center().x()), QString::number(monitor.center().y())});
        // Without a frame from the manager, as a player's or a browser's window, where it does without one (i3).
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setWindowTitle("Followed");
        window.setGeometry(QRect(QPoint(), QSize(400, 300)).translated(screen->geometry().center()));
        window.showMaximized();
        ASSERT_TRUE(wait_until([&] { return window.isVisible() && monitor.contains(settled_frame(window)); }))
            << text(settled_frame(window)) << " on " << text(monitor);
        const QRect frame = settled_frame(window);
        ASSERT_GT(frame.height(), monitor.height() / 2) << text(frame);
        // Not two pixels outside it, which would lie over the bar.
        EXPECT_EQ(followed_frame_area(frame, work_area_around(frame)), frame) << text(frame) << " on " << text(monitor);
    }
}
