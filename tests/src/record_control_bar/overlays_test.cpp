// What the overlays put on the screen, and that the mouse reaches the window beneath them.

#include "bar_fixture.h"
#include "image_drawer/color_ctrl_pannel.h"
#include "image_drawer/shape_ctrl_panel.h"
#include "record_control_bar/WaterDrop.h"
#include "record_control_bar/full_screen_ontop_hint.h"
#include "record_control_bar/keyboard_capture_widget.h"
#include "record_control_bar/mouse_effects.h"
#include "record_control_bar/mouse_shape.h"
#include "record_control_bar/spotlight_widget.h"
#include "tests/support/media_reader.h"
#include "tests/support/on_screen.h"
#include "tests/support/x11_tools.h"

namespace {

using support::wait_until;

/// The screen's colour around a point, averaged over four rows so that stripes count as a tint.
QColor colour_at(QPoint point)
{
    const QImage column = support::grab_screen().copy({point, QSize(1, 4)});
    return column.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

// Polls, because a repaint reaches the screen some time after the call that causes it. The colour
// needs only to be similar, not equal.
bool turns(QPoint point, QColor colour)
{
    return wait_until([&] { return support::similar(colour_at(point), colour); });
}

/// Over a white window that counts its clicks.
class overlays : public bar_fixture
{
protected:
    // Runs the fixture's own set-up first. A failed wait for the white window ends the test before
    // its body, so no test compares colours against a window that is not there yet.
    void SetUp() override
    {
        bar_fixture::SetUp();
        beneath.setWindowFlags(Qt::FramelessWindowHint);
        beneath.setStyleSheet("background: white; border: none;");
        beneath.setGeometry(100, 100, 1200, 800);
        // A push button reacts to the left mouse button only, so clicks with the others are not
        // counted.
        QObject::connect(&beneath, &QPushButton::pressed, [this] { ++clicks; });
        beneath.show();
        ASSERT_TRUE(turns({110, 110}, Qt::white));
    }

    bool click_gets_through(QPoint point)
    {
        // Compares with the count before the click, so that a test can call this repeatedly.
        const int before = clicks;
        support::click_at(point);
        return wait_until([&] { return clicks > before; });
    }

    QPushButton beneath;
    int clicks = 0;
};

// Also run at 1.5 and 2 on 1366 x 768 (overlays_small_screen*), where the column as designed is taller than the screen.
using drawing_tools = bar_fixture;

TEST_F(drawing_tools, lie_whole_on_the_screen_with_every_colour_panel)
{
    full_screen_ontop_hint host;
    host.create_shape_panel(true);
    host.show();
    auto* bar = host.findChild<shape_ctrl_panel*>();
    ASSERT_TRUE(wait_until([&] { return bar->isVisible(); }));
    EXPECT_EQ(support::cut_on_screen(bar), QStringList());

    for (const char* tool : {"btn_free_pen", "btn_highlight", "btn_line", "btn_arrow", "btn_rect", "btn_ellipse",
                             "btn_label", "btn_text"}) {
        // Each tool is clicked in turn with the panel of the previous one possibly still open, so
        // every change of tool is checked as well.
        button(*bar, tool)->click();
        const auto* panel = shown<color_ctrl_pannel>();
        ASSERT_NE(panel, nullptr) << tool;
        EXPECT_EQ(support::cut_on_screen(panel), QStringList()) << tool;
    }
}

TEST_F(overlays, the_host_takes_only_the_clicks_on_its_bar)
{
    full_screen_ontop_hint host;
    host.create_control_bar("unused.mp4");
    host.create_shape_panel(false);
    host.move_control_bar({200, 200});
    host.show();
    bool annotating = false;
    QObject::connect(&host, &full_screen_ontop_hint::sig_is_show_white_board, [&](bool on) { annotating = on; });
    // An offset within the bar. With the bar at (200, 200) the click lands at (627, 235), which is
    // also over the white window, so a click that the host lets through would be counted.
    const QPoint annotate(427, 35);

    EXPECT_TRUE(click_gets_through({900, 600}));
    support::click_at(QPoint(200, 200) + annotate);
    EXPECT_TRUE(wait_until([&] { return annotating; }));

    // The area that takes clicks has to move with the bar: the old spot must be free at once, and
    // the new one must be free as well while the bar is hidden.
    host.move_control_bar({200, 500});
    EXPECT_TRUE(click_gets_through(QPoint(200, 200) + annotate));
    host.set_control_bar_visible(false);
    EXPECT_TRUE(click_gets_through(QPoint(200, 500) + annotate));
    host.set_control_bar_visible(true);
    // A second click on the same button switches annotating off, which shows that the bar takes
    // clicks again after being hidden.
    support::click_at(QPoint(200, 500) + annotate);
    EXPECT_TRUE(wait_until([&] { return !annotating; }));
}

TEST_F(overlays, the_spotlight_dims_all_but_a_circle_around_the_pointer)
{
    const QColor dimmed(58, 58, 58);
    // The pointer is put in place before the spotlight exists, so the first circle must be drawn
    // without any further movement.
    support::xdotool({"mousemove", "400", "500"});
    spotlight_widget spotlight;
    spotlight.setGeometry(beneath.geometry());
    spotlight.set_radius(200);
    spotlight.connect_mouse_history();
    spotlight.show();
    // The circle around x = 400 with radius 200 ends at 600, so 610 is just outside it and 590
    // just inside.
    EXPECT_TRUE(turns({610, 500}, dimmed));
    EXPECT_TRUE(turns({590, 500}, Qt::white));

    // The click also carries the pointer to (1000, 500). The circle then starts at x = 800, which
    // leaves 590 dimmed, and (1000, 310) is 190 above its centre and so inside.
    EXPECT_TRUE(click_gets_through({1000, 500}));
    EXPECT_TRUE(turns({590, 500}, dimmed));
    EXPECT_TRUE(turns({1000, 310}, Qt::white));
}

TEST_F(overlays, the_highlight_follows_the_pointer_and_a_click_makes_a_ripple)
{
    settings.mouse_is_show_area = settings.mouse_click_animation = true;
    settings.mouse_area_color = "#0000FF";
    start_mouse_effects();
    // Started twice on purpose: the single stop at the end must still remove everything.
    start_mouse_effects();
    support::xdotool({"mousemove", "500", "500"});
    // Blue at half strength over white: red and green fall from 255 to 127, blue stays at 255. The
    // point lies a little off the pointer's tip.
    EXPECT_TRUE(turns({490, 498}, {127, 127, 255}));

    // Connected last, this sees each ripple at its start.
    QVector<QPair<QRect, QColor>> ripples;
    // Ends the connection with the test, since the mouse history outlives it. It is declared after
    // the list, so it is destroyed before the list that the lambda writes to.
    QObject context;
    QObject::connect(mouse_history::instance(), &mouse_history::sig_mouse_is_press, &context, [&](bool press) {
        if (auto* ripple = press ? shown<WaterDrop>() : nullptr)
            ripples.append({ripple->geometry(), ripple->grab().toImage().pixelColor(18, 8)});
    });
    for (const auto& [mouse_button, colour] : {std::pair{1, "#F64848"}, {3, "#008CFF"}, {2, "#008CFF"}}) {
        ripples.clear();
        support::click_at({500, 500}, mouse_button);
        // Waits until the ripple is gone and the highlight is back, so that the next click starts
        // from the same state.
        ASSERT_TRUE(wait_until([&] { return !ripples.isEmpty() && !shown<WaterDrop>() && shown<mouse_shape>(); }));
        // 36 wide and centred on the click: 482 + 18 = 500.
        EXPECT_EQ(ripples[0].first, QRect(482, 482, 36, 36));
        EXPECT_TRUE(support::similar(ripples[0].second, colour)) << "button " << mouse_button;
    }
    // Three clicks were made, but only the left one counts on the window beneath.
    EXPECT_EQ(clicks, 1);

    stop_mouse_effects();
    EXPECT_TRUE(turns({490, 498}, Qt::white));
}

TEST_F(overlays, keys_run_together_shortcuts_stand_alone_and_the_box_goes_away)
{
    keyboard_capture_widget box;
    box.set_max_width(400);
    const auto* field = box.findChild<QLineEdit*>();
    // Key, modifiers held, text expected. The order matters, since each step builds on the text
    // before it: plain keys are appended, while a step with modifiers replaces the text, and so
    // does the first plain key after a shortcut.
    const std::array<QString, 3> steps[] = {
        {"H", "", "H"},
        {"E", "", "HE"},
        {"Y", "", "HEY"},
        {"ctrl", "ctrl", "ctrl"},
        {"C", "ctrl", "ctrl + C"},
        {"shift", "ctrl + shift", "ctrl + shift"},
        {"V", "", "V"},
        {" space ", "", "V space "},
    };
    for (const auto& [key, modifiers, text] : steps) {
        box.show_key(key, modifiers);
        EXPECT_EQ(field->text(), text);
        EXPECT_GT(box.width(), field->fontMetrics().horizontalAdvance(text));
    }
    // Far more text than 400 pixels can hold, so the box must stop growing.
    for (int i = 0; i < 30; ++i)
        box.show_key("W", "");
    EXPECT_LT(box.width(), 400);

    ASSERT_TRUE(wait_until([&] { return box.isHidden(); }));
    // Once the box has hidden itself, the next key starts a new text, and the box shrinks back
    // from its widest to a square.
    box.show_key("I", "");
    EXPECT_EQ(field->text(), "I");
    EXPECT_EQ(box.size(), QSize(70, 70));
}

} // namespace
