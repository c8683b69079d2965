#include "platform/desktop/fonts.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/window_watcher.h"
#include "tests/support/other_program.h"
#include "tests/support/x11_tools.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

TEST(windows, are_listed_top_first_and_pictured_while_covered)
{
    const other_program below("below", "400x200+100+100", "red");
    const other_program above("above", "600x400+50+50", "blue");

    const QVector<window_info> windows = list_windows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0].title, "above");
    EXPECT_EQ(windows[1].client.size(), QSize(400, 200));
    EXPECT_EQ(windows[1].frame.topLeft(), QPoint(100, 100));

    const QImage thumbnail = window_thumbnail(below.id, {100, 100});
    ASSERT_EQ(thumbnail.size(), QSize(100, 50));
    EXPECT_EQ(thumbnail.pixelColor(50, 25), QColor(Qt::red));
}

TEST(windows, are_followed_until_they_vanish_and_then_give_empty_answers)
{
    other_program other("followed", "300x200+100+100");
    window_watcher watcher(other.id);
    QSignalSpy moved(&watcher, &window_watcher::moved);
    QSignalSpy hidden(&watcher, &window_watcher::hidden);
    QSignalSpy closed(&watcher, &window_watcher::closed);

    xdotool({"windowmove", QString::number(other.id), "500", "400"});
    EXPECT_TRUE(wait_until([&] { return !moved.isEmpty() && moved.last()[0].toRect().topLeft() == QPoint(500, 400); }));
    xdotool({"windowminimize", QString::number(other.id)});
    EXPECT_TRUE(wait_until([&] { return hidden.size() == 1 && is_window_minimized(other.id); }));
    activate_window(other.id);
    EXPECT_TRUE(wait_until([&] { return is_window_visible(other.id); }));

    other.end();
    // Right after the kill, the window manager's list still names the window.
    for (const window_info& window : list_windows())
        EXPECT_FALSE(window.frame.isNull());
    ASSERT_TRUE(wait_until([&] { return closed.size() == 1; }));
    EXPECT_TRUE(window_frame_rect(other.id).isNull());
    EXPECT_TRUE(window_thumbnail(other.id, {100, 100}).isNull());
    EXPECT_TRUE(window_icon(other.id, {20, 20}).isNull());
}

TEST(window_effects, shape_what_shows_and_what_takes_clicks)
{
    QPushButton beneath;
    beneath.setWindowFlags(Qt::FramelessWindowHint);
    beneath.setGeometry(100, 100, 400, 400);
    beneath.setStyleSheet("background: blue; border: none");
    beneath.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beneath, 30000));

    QPushButton overlay;
    overlay.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    overlay.setGeometry(100, 100, 400, 400);
    overlay.setStyleSheet("background: red; border: none");
    QWidget body(&overlay);
    body.setGeometry(20, 20, 360, 360);
    mask_to_body(&overlay, &body, 10);
    set_input_region(&overlay, QRect(0, 0, 200, 400));
    overlay.show();
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(300, 300) == Qt::red; }));
    EXPECT_TRUE(wait_until([] { return grab_screen().pixelColor(110, 300) == Qt::blue; }));

    QSignalSpy passed(&beneath, &QPushButton::clicked);
    QSignalSpy taken(&overlay, &QPushButton::clicked);
    click_at({400, 300});
    click_at({200, 300});
    EXPECT_TRUE(wait_until([&] { return passed.size() == 1 && taken.size() == 1; }));
}

TEST(panels, are_hidden_and_brought_back)
{
    const other_program dock("dock", "800x40+0+0");
    const QString id = QString::number(dock.id);
    QProcess::execute("xprop", {"-id", id, "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set", "_NET_WM_WINDOW_TYPE",
                                "_NET_WM_WINDOW_TYPE_DOCK"});
    EXPECT_TRUE(list_windows().isEmpty());

    set_taskbar_visible(false);
    EXPECT_TRUE(wait_until([&] { return !is_window_visible(dock.id); }));
    set_taskbar_visible(true);
    EXPECT_TRUE(wait_until([&] { return is_window_visible(dock.id); }));
}

TEST(fonts, keep_their_weight_when_substituted)
{
    set_up_fonts();
    const auto width = [](const char* family) { return QFontMetrics(QFont(family, 40)).horizontalAdvance("Quelmo"); };
    EXPECT_TRUE(QStringList({"Poppins", "Inter"}).contains(QFontInfo(QFont("poppins")).family()));
    EXPECT_LT(width("Poppins"), width("Poppins Medium"));
    EXPECT_LT(width("Poppins Medium"), width("Poppins SemiBold"));
}
