/*
 * Checks how a drag becomes a selection rectangle and where the tool bar and the buttons stand
 * beside it. The first test replays presses and releases on a capture_selection. The other two
 * call tool_bar_position first and hand the bar's rectangle to buttons_position, since the buttons
 * have to give way to the bar. Exact places are checked on a screen of 1000 x 800, freedom from
 * overlap on a grid of screen sizes and selections.
 */
#include "image_drawer/capture_selection.h"
#include "image_drawer/shape_ctrl_panel.h"

#include <gtest/gtest.h>

namespace {

constexpr QSize screen(1000, 800);

TEST(Selection, FollowsTheDrags)
{
    // Gives the rectangle 100,100 400x300, whose last pixel is 499,399 because a QRect includes
    // its right column and bottom row. The second drags start from these numbers to hit a handle,
    // the inside or the outside.
    const QLine first(100, 100, 500, 400);
    // The press decides what a later drag does. From inside it moves the rectangle, stopped at the
    // screen: 1000 - 400 = 600 and 800 - 300 = 500. From the handle at 499,100 to 600,50 it sets
    // the right edge to 600 and the top to 50, so 500x350. A side handle ignores the other axis,
    // and one pulled past the opposite edge turns the rectangle over. On a 4x4 selection the press
    // at 102,102 takes the top left handle, which leaves 50 to 104.
    const struct {
        const char* what;
        std::vector<QLine> drags;
        QRect expected;
    } cases[] = {
        {"backwards", {{500, 400, 100, 100}}, {100, 100, 400, 300}},
        {"click", {{10, 20, 10, 20}}, {10, 20, 40, 40}},
        {"click in the corner", {{990, 790, 990, 790}}, {990, 790, 10, 10}},
        {"flat", {{10, 20, 60, 20}}, {10, 20, 50, 1}},
        {"into the far corner", {{0, 0, 999, 799}}, {0, 0, 1000, 800}},
        {"past the far corner", {{10, 10, 1500, 1500}}, {10, 10, 990, 790}},
        {"never drawn anew", {first, {600, 600, 700, 700}}, {100, 100, 400, 300}},
        {"moved", {first, {200, 200, 210, 230}}, {110, 130, 400, 300}},
        {"moved to the far corner", {first, {200, 200, 999, 799}}, {600, 500, 400, 300}},
        {"moved to the near corner", {first, {300, 300, 0, 0}}, {0, 0, 400, 300}},
        {"top right handle", {first, {499, 100, 600, 50}}, {100, 50, 500, 350}},
        {"bottom handle", {first, {299, 399, 0, 500}}, {100, 100, 400, 400}},
        {"right handle to the edge", {first, {499, 249, 999, 249}}, {100, 100, 900, 300}},
        {"left handle past the right edge", {first, {100, 249, 600, 0}}, {500, 100, 100, 300}},
        {"overlapping handles", {{100, 100, 104, 104}, {102, 102, 50, 50}}, {50, 50, 54, 54}},
    };
    for (const auto& [what, drags, expected] : cases) {
        // A new selection for each case, as the first drag draws the rectangle and later ones only
        // change it.
        capture_selection selection(screen);
        for (const QLine& drag : drags) {
            selection.press(drag.p1());
            selection.release(drag.p2());
        }
        EXPECT_EQ(selection.get_current_rect(), expected) << what;
    }
}

TEST(Selection, ControlsStayOnTheScreen)
{
    const QSize bar(42, 552);
    const QSize buttons(80, 32);
    // The last column 499 plus 40 gives 539, and the top 100 plus 10 gives 110.
    EXPECT_EQ(tool_bar_position({100, 100, 400, 300}, QRect({}, screen), bar), QPoint(539, 110));
    // 949 + 40 + 42 would pass the right edge, so the bar goes to the left of the selection. Its
    // height lifts it to 800 - 552 = 248.
    EXPECT_EQ(tool_bar_position({100, 600, 850, 100}, QRect({}, screen), bar), QPoint(50, 248));
    EXPECT_EQ(tool_bar_position({0, 0, 1000, 800}, QRect({}, screen), bar), QPoint(949, 10));
    // A bar 100 wide would end at 1049 if it began at 949, so it is pushed back to 900.
    EXPECT_EQ(tool_bar_position({0, 0, 1000, 800}, QRect({}, screen), {100, 552}), QPoint(900, 10));
    EXPECT_EQ(buttons_position({100, 100, 400, 300}, QRect({}, screen), buttons, {{539, 110}, bar}), QPoint(409, 413));
    EXPECT_EQ(buttons_position({0, 0, 1000, 800}, QRect({}, screen), buttons, {{949, 10}, bar}), QPoint(909, 750));
    // Where the bar stands over their place, the buttons keep their row beside it.
    const QSize tall_bar(42, 780);
    // The bar fills columns 949 to 990 and rows 10 to 789, so the buttons end 8 pixels before it:
    // 949 - 8 - 80 = 861.
    EXPECT_EQ(buttons_position({0, 0, 1000, 800}, QRect({}, screen), buttons, {{949, 10}, tall_bar}), QPoint(861, 750));
    EXPECT_EQ(buttons_position({0, 0, 60, 800}, QRect({}, screen), buttons, {{0, 10}, tall_bar}), QPoint(50, 750));
    // At the left edge the buttons would fill columns 0 to 79 and touch the bar's first column.
    // There is no room on its left, so they go to 79 + 42 + 8 = 129.
    EXPECT_EQ(buttons_position({0, 760, 40, 40}, QRect({}, screen), buttons, {{79, 248}, bar}), QPoint(129, 750));
}

// The overlay's tool bar as it is fitted to each screen, from 1366 x 768 and 1920 x 1080 at scales 1 to 2, beside
// selections of the whole screen, along each edge, in each corner and small ones: nothing of the bar and the buttons
// covers the other, and all of them lie whole on the screen.
TEST(Selection, TheToolBarAndTheButtonsLeaveEachOtherFree)
{
    const QSize buttons(80, 32);
    for (const QSize device : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            // Qt's pixels that lie wholly on the monitor.
            const QSize size(int(device.width() / scale), int(device.height() / scale));
            const QRect whole({}, size);
            QWidget host;
            auto* bar = new shape_ctrl_panel(&host);
            bar->set_white_board_visible(false);
            bar->set_mosaic_visible(false);
            // Comes after the two calls that hide tools, and before bar->size() is read for the
            // placing below.
            bar->fit_to(whole);
            const int w = size.width();
            const int h = size.height();
            const QRect selections[] = {
                whole,
                {10, 10, w - 20, h - 20},
                {0, 0, w, 200},       // top edge
                {0, h - 200, w, 200}, // bottom edge
                {0, 0, 200, h},       // left edge
                {w - 200, 0, 200, h}, // right edge
                {w - 40, 0, 40, 40},  // corners, small
                {w - 40, h - 40, 40, 40},
                {0, h - 40, 40, 40},
                {0, 0, 40, 40},
                {w - 1, 100, 1, 1},      // the least one, at the right edge
                {w / 2, h / 2, 40, 40},  // small, in the middle
                {w - 120, 100, 120, 50}, // narrow, at the right edge
                {80, h - 60, w - 80, 60},
            };
            for (const QRect& selected : selections) {
                const QRect placed_bar(tool_bar_position(selected, QRect({}, size), bar->size()), bar->size());
                const QRect placed_buttons(buttons_position(selected, QRect({}, size), buttons, placed_bar), buttons);
                // Called only when a check fails, because gtest evaluates the streamed message
                // just then.
                const auto where = [&] {
                    return QString("%1x%2 at %3, selection %4,%5 %6x%7: bar %8,%9 %10x%11, buttons at %12,%13")
                        .arg(device.width())
                        .arg(device.height())
                        .arg(scale)
                        .arg(selected.x())
                        .arg(selected.y())
                        .arg(selected.width())
                        .arg(selected.height())
                        .arg(placed_bar.x())
                        .arg(placed_bar.y())
                        .arg(placed_bar.width())
                        .arg(placed_bar.height())
                        .arg(placed_buttons.x())
                        .arg(placed_buttons.y())
                        .toStdString();
                };
                EXPECT_FALSE(placed_bar.intersects(placed_buttons)) << where();
                EXPECT_TRUE(whole.contains(placed_bar)) << where();
                EXPECT_TRUE(whole.contains(placed_buttons)) << where();
            }
        }
    }
}

} // namespace
