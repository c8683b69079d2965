/*
 * Checks the rules that place the recorded area, choose a camera's format and name keys, with
 * plain values and no window. Each test calls a rule and compares its answer, often from a table
 * of cases, and the tests share nothing but a constant screen rectangle.
 */
#include "record_common/camera_formats.h"
#include "record_common/record_start.h"
#include "record_desktop_frame/area_geometry.h"
#include "record_desktop_frame/keystroke_text.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace {

const QRect screen(0, 0, 1920, 1080);

TEST(area_rules, a_side_on_the_screens_edge_moves_inwards)
{
    // A side on the edge moves in by 2 while the opposite one stays: 0 to 799 becomes 2 to 799,
    // 798 wide. The whole screen is left alone. With the size fixed too, 301 x 51 becomes 300 x
    // 100.
    const std::tuple<QRect, area_fix, QRect> cases[] = {
        {screen, area_fix::edges, screen},
        {{0, 0, 800, 600}, area_fix::edges, {2, 2, 798, 598}},
        {{640, 360, 1280, 720}, area_fix::edges, {640, 360, 1278, 718}},
        {{100, 100, 301, 51}, area_fix::edges, {100, 100, 301, 51}},
        {{100, 100, 301, 51}, area_fix::edges_and_size, {100, 100, 300, 100}},
        {{0, 0, 1280, 720}, area_fix::edges_and_size, {2, 2, 1278, 718}},
    };
    // On a screen that starts elsewhere the rules must count from its own corner.
    const QPoint elsewhere(1280, 200);
    for (const auto& [area, fix, expected] : cases) {
        EXPECT_EQ(fix_record_rect(area, screen, fix), expected);
        EXPECT_EQ(fix_record_rect(area.translated(elsewhere), screen.translated(elsewhere), fix),
                  expected.translated(elsewhere));
    }
}

TEST(area_rules, a_typed_size_keeps_the_corner_only_where_it_fits)
{
    EXPECT_EQ(resized_at_origin({900, 100, 200, 200}, {1020, 500}, screen), QRect(900, 100, 1020, 500));
    // 900 + 1020 just reaches 1920, but 900 + 1280 does not fit, so the width is centred: (1920 -
    // 1280) / 2 = 320.
    EXPECT_EQ(resized_at_origin({900, 100, 200, 200}, {1280, 500}, screen), QRect(320, 100, 1280, 500));
}

TEST(camera_formats, preview_and_recording_choose_differently)
{
    const camera_formats formats{{"640x480", {15, 60}}, {"1280x720", {10, 25}}, {"1920x1080", {5}}};
    // The preview prefers 720p at 25 to 1080p at 5; the recording gives up size for 60.
    EXPECT_EQ(choose_preview_format(formats).resolution, "1280x720");
    EXPECT_EQ(choose_preview_format(formats).fps, 25);
    EXPECT_EQ(choose_recording_format(formats).size(), QSize(640, 480));
    EXPECT_EQ(choose_recording_format(formats).fps, 60);
    EXPECT_EQ(choose_preview_format({{"3840x2160", {}}, {"1920x1080", {}}}).resolution, "1920x1080");
    EXPECT_EQ(choose_preview_format({}).resolution, "");
    EXPECT_EQ(choose_recording_format({}).resolution, "");
}

TEST(keystroke_text, names_keys_and_modifiers)
{
    const std::pair<int, QString> keys[] = {
        {Qt::Key_A, "A"},           {Qt::Key_F5, "F5"},         {Qt::Key_Control, "ctrl"}, {Qt::Key_Return, "enter"},
        {Qt::Key_Enter, " enter "}, {Qt::Key_Space, " space "}, {Qt::Key_Shift, "shift"},  {0, ""},
    };
    for (const auto& [key, text] : keys)
        EXPECT_EQ(key_name_text(key), text);
    EXPECT_EQ(modifiers_text(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier), "shift + alt");
    EXPECT_EQ(modifiers_text(Qt::ControlModifier), "ctrl");
    EXPECT_EQ(modifiers_text(Qt::ControlModifier | Qt::KeypadModifier), "");
}

} // namespace
