// The dashed frame and the region picker, under the real pointer.

#include "patch.h"
#include "record_desktop_frame/capture_range_box.h"
#include "record_desktop_frame/dotted_range_box.h"
#include "tests/support/other_program.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

const QColor accent(0xFF7D38);

struct area_frame : testing::Test {
    void SetUp() override
    {
        frame.set_area({320, 180, 1280, 720});
        frame.show();
        ASSERT_TRUE(wait_for_colour({320, 180}, accent));
    }

    [[nodiscard]] bool drag_gives(QPoint from, QPoint to, const QRect& area)
    {
        support::drag(from, to);
        return wait_until([&] { return frame.get_area(true) == area; }, 10000);
    }

    patch beneath{{200, 100, 1500, 900}, Qt::blue};
    dotted_range_box frame;
};

TEST_F(area_frame, hides_nothing_and_takes_no_click_inside)
{
    EXPECT_TRUE(wait_for_colour({600, 600}, Qt::blue));
    support::click_at({600, 600});
    EXPECT_TRUE(wait_until([&] { return beneath.presses == 1; }));
}

TEST_F(area_frame, shows_an_area_that_was_set_while_it_was_hidden)
{
    frame.hide();
    ASSERT_TRUE(wait_for_colour({320, 180}, Qt::blue));
    frame.set_area({500, 400, 600, 300});
    frame.show();
    EXPECT_TRUE(wait_for_colour({500, 400}, accent));
}

TEST_F(area_frame, a_click_on_the_size_opens_the_presets)
{
    const auto* size = frame.findChild<QLabel*>("lab_display");
    support::click_at(size->mapToGlobal(size->rect().center()));
    ASSERT_TRUE(wait_until([] { return QApplication::activePopupWidget(); }));
    support::run_events_for(600); // the list ignores releases for a double-click's time
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_TRUE(list);
    support::click_at(list->geometry().center());
    EXPECT_TRUE(wait_until([&] { return frame.get_area(true) == QRect(533, 300, 854, 480); }));
}

TEST_F(area_frame, resizes_to_no_less_than_100_and_moves_within_the_desktop)
{
    ASSERT_TRUE(drag_gives({1599, 899}, {10, 500}, {320, 180, 100, 320}));
    EXPECT_EQ(frame.findChild<QLabel*>("lab_display")->text(), "100 x 320");
    ASSERT_TRUE(drag_gives({370, 340}, {1919, 1079}, {1820, 760, 100, 320}));
    EXPECT_TRUE(drag_gives({1820, 760}, {0, 0}, {0, 0, 1920, 1080}));
    EXPECT_TRUE(frame.is_full_screen());
}

TEST_F(area_frame, while_recording_a_corner_moves_it_once_unlocked)
{
    int releases = 0;
    QObject::connect(&frame, &dotted_range_box::sig_recording_release, [&] { ++releases; });
    frame.set_recording(true);
    support::drag({320, 180}, {100, 100});
    support::run_events_for(200);
    EXPECT_EQ(frame.get_area(true), QRect(320, 180, 1280, 720));

    frame.set_locked(false);
    ASSERT_TRUE(wait_for_colour({317, 180}, accent));
    EXPECT_TRUE(drag_gives({320, 180}, {220, 200}, {220, 200, 1280, 720}));
    EXPECT_TRUE(wait_until([&] { return releases == 1; }));
}

/// Opens the picker, acts, and answers what it reports.
std::pair<QRect, bool> pick(capture_range_box& picker, const std::function<void()>& act)
{
    std::optional<std::pair<QRect, bool>> result;
    const QObject context;
    QObject::connect(&picker, &capture_range_box::sig_capture_size, &context, [&](QRect rect, bool taken) {
        result = {rect, taken};
    });
    picker.start_select();
    EXPECT_TRUE(wait_until([&] { return QWidget::keyboardGrabber() == &picker && picker.isActiveWindow(); }));
    act();
    EXPECT_TRUE(wait_until([&] { return result.has_value(); }));
    EXPECT_FALSE(picker.isVisible());
    return result.value_or(std::pair(QRect(), false));
}

TEST(region_picker, takes_a_window_or_a_rectangle_or_nothing)
{
    support::other_program other("other", "400x300+200+150");
    const QRect window = platform::window_frame_rect(other.id);
    const auto click_window = [] { support::click_at({300, 300}); };
    capture_range_box picker;

    EXPECT_EQ(pick(picker, click_window), std::pair(window, true));
    EXPECT_EQ(pick(picker, [] { support::drag({900, 700}, {870, 660}); }).first, QRect(900, 700, 100, 100));
    EXPECT_EQ(pick(picker, [] { support::drag({1900, 100}, {1910, 400}); }).first, QRect(1820, 100, 100, 300));
    EXPECT_EQ(pick(picker, [] { support::xdotool({"key", "Escape"}); }), std::pair(QRect(), false));
    EXPECT_EQ(pick(picker, [&] { picker.close(); }), std::pair(QRect(), false));

    other.end();
    EXPECT_EQ(pick(picker, click_window).first, QRect(300, 300, 100, 100));
}

// Also run at 1, 1.25, 1.5 and 1.75 on 1366 x 768 (capture_area_scaled*), where the screen is no whole number of Qt's
// pixels wide, and on awesome, whose bar lies at the top of the screen: the picker covers every pixel of it, and a
// drag from corner to corner picks the whole screen, to its last row and column, as the screenshot overlay does.
TEST(region_picker, covers_every_pixel_of_its_screen_and_picks_it_from_corner_to_corner)
{
    const QRect device = platform::screen_rect(QGuiApplication::primaryScreen());
    QLabel white;
    white.setStyleSheet("background: white;");
    white.showFullScreen();
    // Xfwm4 may stop compositing a full-screen window once it has shown it, which leaves it black for a moment.
    ASSERT_TRUE(support::wait_until_held(
        [&] { return support::grab_screen().pixelColor(device.width() - 1, device.height() / 2) == Qt::white; }, 300));
    capture_range_box picker;
    const QPoint last = device.bottomRight() - device.topLeft();
    const auto [picked, taken] = pick(picker, [&] {
        EXPECT_EQ(platform::window_client_rect(platform::window_id(picker.winId())), device);
        support::drag({0, 0}, last);
    });
    EXPECT_TRUE(taken);
    EXPECT_EQ(picked, device) << picked.width() << " x " << picked.height() << " at " << picked.x() << ", "
                              << picked.y();
}

} // namespace
