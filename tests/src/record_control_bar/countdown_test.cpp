// The countdown's dial and hot-key tip, shown by the program on a real screen.

#include "record_control_bar/countdown.h"
#include "record_control_bar/cutdown_animation.h"
#include "record_control_bar/cutdown_tip_widget.h"
#include "tests/support/shown.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// At 2 on 1920 x 1080 the screen is 540 of Qt's pixels high: the dial in the middle leaves too little room below.
TEST(countdown, the_dial_and_its_tip_lie_whole_on_the_screen_apart)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect dial;
    QRect tip;
    // The timer is set before the call because show_countdown does not return until the countdown
    // is over. It fires in the meantime, while both windows can still be found and measured.
    QTimer::singleShot(300, [&] {
        if (auto* window = support::shown<cutdown_animation>())
            dial = window->geometry();
        if (auto* window = support::shown<cutdown_tip_widget>())
            tip = window->geometry();
    });
    EXPECT_TRUE(show_countdown(1, screen));
    ASSERT_FALSE(dial.isNull());
    ASSERT_FALSE(tip.isNull());
    // dial_rect is in the window's own coordinates. Only the dial has to lie on the screen, not
    // the window around it.
    const QRect dial_shown = cutdown_animation::dial_rect().translated(dial.topLeft());
    EXPECT_TRUE(screen.contains(dial_shown)) << "dial " << dial_shown.y() << "-" << dial_shown.bottom();
    EXPECT_TRUE(screen.contains(tip)) << "tip " << tip.y() << "-" << tip.bottom() << " of " << screen.height();
    EXPECT_GT(tip.top(), dial_shown.bottom());
    EXPECT_EQ(tip.center().x(), dial.center().x());
}

TEST(countdown, the_tip_closes_in_on_the_dial_and_stays_whole_on_a_screen_too_low_for_both)
{
    const QSize window(365, 365);
    const QRect dial(39, 39, 287, 287);
    const QSize tip(300, 76);
    // The dial and the tip together are 287 + 76 = 363 high. A screen of 384 rows holds them
    // apart; 320 and 300 rows do not.
    struct {
        QRect screen;
        bool apart;
    } const cases[] = {
        {{0, 0, 1920, 1080}, true}, {{1920, 0, 960, 540}, true}, {{0, 200, 683, 384}, true},
        {{0, 0, 400, 320}, false},  {{0, 0, 280, 300}, false},
    };
    for (const auto& [screen, apart] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        const countdown_places places = place_countdown(screen, window, dial, tip);
        const QRect tip_at(places.tip, tip);
        const QRect dial_at = dial.translated(places.dial);
        // On the 280 wide screen the tip of 300 cannot fit, so only there may it reach over the
        // sides.
        EXPECT_TRUE(screen.contains(tip_at) || tip.width() > screen.width());
        EXPECT_EQ(tip_at.top() > dial_at.bottom(), apart);
        if (apart) {
            EXPECT_TRUE(screen.contains(dial_at));
        }
    }
    // Where there is room, the dial stays in the middle.
    EXPECT_EQ(place_countdown({0, 0, 1920, 1080}, window, dial, tip).dial, QPoint(777, 357));
}

} // namespace
