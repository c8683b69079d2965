#include "image_drawer/capture_selection.h"

#include <gtest/gtest.h>

namespace {

constexpr QSize screen(1000, 800);

TEST(Selection, FollowsTheDrags)
{
    const QLine first(100, 100, 500, 400);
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
    EXPECT_EQ(tool_bar_position({100, 100, 400, 300}, screen, 552), QPoint(539, 110));
    EXPECT_EQ(tool_bar_position({100, 600, 850, 100}, screen, 552), QPoint(50, 248));
    EXPECT_EQ(tool_bar_position({0, 0, 1000, 800}, screen, 552), QPoint(949, 10));
    EXPECT_EQ(buttons_position({100, 100, 400, 300}, screen), QPoint(409, 413));
    EXPECT_EQ(buttons_position({0, 760, 40, 40}, screen), QPoint(0, 750));
}

} // namespace
