/*
 * Checks where the control bar and its pop-ups end up, first with the plain calculations of
 * bar_geometry on made-up screens, then with real windows, a real pointer and real monitors. The
 * tests on windows poll for the expected place, because moves and docking finish some time after
 * the call, and then often let events run on to see that the place is kept. Expected coordinates
 * are written out for a bar of 570 x 70, mostly on monitors of 1920 x 1080. Tests that need a
 * second monitor are skipped without one, and those that rearrange the monitors finish by putting
 * two of 1920 x 1080 side by side.
 */
#include "bar_fixture.h"
#include "image_drawer/color_ctrl_pannel.h"
#include "image_drawer/shape_ctrl_panel.h"
#include "record_control_bar/bar_geometry.h"
#include "record_control_bar/full_screen_ontop_hint.h"
#include "record_control_bar/output_device_setting.h"
#include "tests/support/x11_tools.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace {

using support::wait_until;

TEST(bar_geometry, a_dragged_bar_stays_on_a_screen_that_does_not_start_at_the_origin)
{
    const QRect screen(1000, 200, 1920, 1080);
    const QSize bar(570, 70);
    // The screen reaches from (1000, 200) to (2920, 1280). A bar too far left is set to x = 1000,
    // one too far right to 2920 - 570 = 2350, and one too low to 1280 - 70 = 1210. At the top it
    // stops ten pixels short of the edge, at 210.
    const std::pair<QPoint, QPoint> cases[] = {
        {{1500, 600}, {1500, 600}}, {{900, 0}, {1000, 210}}, {{2900, 1270}, {2350, 1210}}};
    for (const auto& [wanted, allowed] : cases)
        EXPECT_EQ(bar_geometry::dragged_position({wanted, bar}, screen), allowed);

    // Centred across, 1000 + (1920 - 570) / 2 = 1675, with the top of the bar 270 above the lower
    // edge: 1280 - 270 = 1010.
    EXPECT_EQ(bar_geometry::default_position(bar, screen), QPoint(1675, 1010));
    // At x = 2350 the bar touches the right edge. A gap of 15 counts as near and one of 30 does
    // not.
    EXPECT_TRUE(bar_geometry::is_near_edge({{2350 - 15, 600}, bar}, screen));
    EXPECT_FALSE(bar_geometry::is_near_edge({{2350 - 30, 600}, bar}, screen));
}

TEST(bar_geometry, pop_ups_stack_under_the_bar_or_above_it_when_there_is_no_room)
{
    // Takes the bar's rectangle, the size of the device pop-up and whether it is open, the same
    // for the spotlight pop-up, and the screen. The spotlight is always open here.
    const auto place = [](int bar_y, bool device_open) {
        return bar_geometry::place_popups({600, bar_y, 570, 70}, {493, 68}, device_open, {284, 84}, true,
                                          {0, 0, 1920, 1080});
    };
    // The bar's last column is 1169 and its last row 569. A pop-up ends 7 pixels in from the right
    // and overlaps the bar by about 10, so that the margin around its panel does not show as a
    // gap.
    EXPECT_EQ(place(500, false).spotlight, QPoint(1169 - 7 - 284, 569 - 10));
    // With the device pop-up open, the spotlight goes below that one and overlaps it by 5: 559 +
    // 68 - 5 = 622.
    EXPECT_EQ(place(500, true).spotlight, QPoint(1169 - 7 - 284, 569 + 68 - 15));
    EXPECT_EQ(place(500, true).device, QPoint(1169 - 7 - 493, 569 - 10));
    // A bar at 1000 ends at 1070, which leaves ten rows beneath it. The stack is mirrored upwards:
    // the device pop-up reaches 10 into the bar from above, at 942, and the spotlight overlaps the
    // device pop-up by 5, at 863.
    EXPECT_EQ(place(1000, true).device.y(), 1010 - 68);
    EXPECT_EQ(place(1000, true).spotlight.y(), 1010 - 68 + 5 - 84);
}

using bar_placement = bar_fixture;

TEST_F(bar_placement, a_pop_up_points_to_the_bar_from_beneath_it_or_from_above)
{
    record_control_bar bar(true);
    bar.show_and_start();
    button(bar, "btn_setting")->click();
    // Near the tip of the pointer to the Setting button, in the margin around the panel: white, or the faint
    // shadow of the panel.
    const auto points_from = [](bool top) {
        QWidget* popup = shown<output_device_setting>();
        // Column 460 lies under the Setting button. Row 2 from the top and row 2 from the bottom
        // are equally far from their edges, so one probe serves both directions.
        const QColor colour = popup->grab().toImage().pixelColor(460, top ? 2 : popup->height() - 3);
        return colour.alpha() == 255 && colour.lightness() > 230;
    };

    bar.place_at({300, 300});
    ASSERT_TRUE(wait_until([&] { return shown<output_device_setting>(); }));
    EXPECT_TRUE(points_from(true));
    EXPECT_FALSE(points_from(false));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Leaves a single free row beneath the bar, so the pop-up has to change sides. The wait is for
    // the pop-up to lie above the bar, since it is already visible from the first placing.
    bar.place_at({300, screen.bottom() - bar.height()});
    ASSERT_TRUE(wait_until([&] { return shown<output_device_setting>()->y() < bar.y(); }));
    EXPECT_TRUE(points_from(false));
    EXPECT_FALSE(points_from(true));
}

// Also run on i3 (control_bar_i3), whose bar Qt counts as free screen.
TEST_F(bar_placement, a_pop_up_near_the_screens_lower_edge_lies_wholly_in_its_free_part)
{
    record_control_bar bar(true);
    bar.show_and_start();
    button(bar, "btn_setting")->click();
    const QRect free = support::above_dock();
    // Moves the bar down in steps of ten, from ample room beneath it to none, and so across the
    // height at which the pop-up changes sides.
    for (int above = 150; above >= 0; above -= 10) {
        SCOPED_TRACE(above);
        // QRect::bottom() is the last row inside, hence the + 1. At 0 the bar ends flush with the
        // free part.
        bar.place_at({300, free.bottom() + 1 - bar.height() - above});
        QWidget* popup = nullptr;
        ASSERT_TRUE(wait_until([&] { return (popup = shown<output_device_setting>()); }));
        // The pop-up may still be visible at its former place when the wait succeeds, so it gets
        // time to move before it is measured.
        support::run_events_for(100);
        EXPECT_TRUE(free.contains(popup->geometry())) << testing::PrintToString(popup->geometry());
    }
}

constexpr QPoint grip(235, 35); // on the time

// As beside a recorded window that reaches over the screen's edge, or one left where a monitor was.
TEST_F(bar_placement, a_floating_bar_is_placed_wholly_on_a_screen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    record_control_bar bar(true);
    bar.show_and_start();
    const QSize size = bar.size();
    // The first place leaves about 400 x 50 pixels for a bar of 570 x 70, so the bar is pushed
    // back flush with the corner. The second is to the right of all monitors, where no screen can
    // hold it, so it gets the default place. The third already fits and is left alone.
    const std::pair<QPoint, QPoint> places[] = {
        {screen.bottomRight() - QPoint(400, 50),
         screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())},
        {{desktop.right() + 100, 300}, bar_geometry::default_position(size, screen)},
        {{300, 300}, {300, 300}},
    };
    for (const auto& [wanted, given] : places) {
        bar.place_at(wanted);
        // Read without waiting: place_at must correct the position itself, not later.
        EXPECT_EQ(bar.pos(), given) << "placed at " << wanted.x() << ", " << wanted.y();
    }
}

TEST_F(bar_placement, only_the_left_button_drags_and_the_pop_up_follows)
{
    record_control_bar bar(true);
    bar.place_at({300, 300});
    bar.show_and_start();
    button(bar, "btn_setting")->click();

    support::click_at(bar.pos() + grip, 3);
    support::xdotool({"mousemove", "900", "700"});
    // There is no event to wait for when nothing should happen, so the test gives a wrong move a
    // fixed time to show.
    support::run_events_for(300);
    EXPECT_EQ(bar.pos(), QPoint(300, 300));

    // The grip is added to both ends, so the bar's corner moves by exactly the distance that the
    // pointer does.
    support::drag(bar.pos() + grip, QPoint(700, 500) + grip);
    ASSERT_TRUE(wait_until([&] { return bar.pos() == QPoint(700, 500) && shown<output_device_setting>(); }));
    // x is 700 + 569 - 7 - 493 = 769 and y is 500 + 69 - 10 = 559, as in the calculation for
    // pop-ups beneath the bar.
    EXPECT_TRUE(wait_until([] { return shown<output_device_setting>()->pos() == QPoint(769, 559); }));
}

TEST_F(bar_placement, it_docks_at_the_edge_and_comes_out_under_the_pointer)
{
    record_control_bar bar(true);
    bar.place_at({300, 300});
    bar.show_and_start();
    // Docked, the bar shrinks to 100 wide and starts 90 before the edge at 1920, so its last ten
    // pixels lie beyond the screen.
    const QRect docked(1830, 300, 100, 70);

    // Dropped at 1340 the bar ends at 1910, ten from the edge, which is near enough to dock.
    support::drag(bar.pos() + grip, QPoint(1340, 300) + grip);
    ASSERT_TRUE(wait_until([&] { return bar.geometry() == docked; }));
    support::xdotool({"mousemove", "1880", "335"});
    // The bar comes out with its right end at 1900, twenty from the edge, so the pointer at 1880
    // is on it. Without that overlap the pointer would have left the bar as soon as it came out.
    ASSERT_TRUE(wait_until([&] { return bar.geometry() == QRect(1330, 300, 570, 70); }));
    // The button is at x = 1473, well left of the docked bar, so the pointer does not bring it out
    // again after it docks.
    support::click_at({1330 + 143, 335}); // Minimize
    EXPECT_TRUE(wait_until([&] { return bar.geometry() == docked; }));
}

TEST_F(bar_placement, keeps_to_the_monitor_that_it_is_dragged_on_and_docks_at_its_edge)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs a second monitor";
    // The order of the list does not decide which monitor is the second: it is the one that is not
    // the primary.
    const QPoint second =
        (screens[0] == QGuiApplication::primaryScreen() ? screens[1] : screens[0])->geometry().topLeft();
    record_control_bar bar(true);
    bar.place_at(second + QPoint(300, 300));
    bar.show_and_start();

    support::drag(bar.pos() + grip, second + QPoint(700, 500) + grip);
    ASSERT_TRUE(wait_until([&] { return bar.pos() == second + QPoint(700, 500); }));
    // The same distances as on a single monitor, counted from this monitor's corner. The drop
    // leaves ten pixels to its edge.
    support::drag(bar.pos() + grip, second + QPoint(1340, 300) + grip);
    EXPECT_TRUE(wait_until([&] { return bar.geometry() == QRect(second + QPoint(1830, 300), QSize(100, 70)); }));
}

// A docked bar comes out whole on its own monitor, under the pointer, also where another monitor lies beyond the edge
// that it docks at: on its own, as in a window recording, and inside the overlay of a screen recording.
TEST_F(bar_placement, comes_out_of_its_dock_on_its_own_monitor)
{
    if (QGuiApplication::screens().size() < 2)
        GTEST_SKIP() << "needs a second monitor";
    // Two of one size, and a laptop's beside a larger one.
    const QVector<QRect> layouts[] = {{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}},
                                      {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}}};
    for (const QVector<QRect>& layout : layouts) {
        ASSERT_TRUE(support::arrange_monitors(layout));
        for (const QRect& monitor : layout) {
            for (const bool floating : {true, false}) {
                SCOPED_TRACE(QString("monitor %1x%2+%3, %4")
                                 .arg(monitor.width())
                                 .arg(monitor.height())
                                 .arg(monitor.x())
                                 .arg(floating ? "floating" : "in the overlay")
                                 .toStdString());
                // Parks the pointer well below the bar and its dock, so that one left over from
                // the round before cannot bring the bar out early.
                support::xdotool({"mousemove", QString::number(monitor.center().x()), "700"});
                const QPoint place = monitor.topLeft() + QPoint(300, 300);
                // Both owners live for one round, and only one of them is filled. The plain
                // pointer below refers to the bar in either case and owns nothing.
                std::unique_ptr<record_control_bar> floating_bar;
                std::unique_ptr<QWidget> canvas;
                record_control_bar* bar = nullptr;
                if (floating) {
                    floating_bar = std::make_unique<record_control_bar>(true);
                    bar = floating_bar.get();
                    bar->place_at(place);
                    bar->show_and_start();
                } else {
                    canvas = std::make_unique<QWidget>();
                    // The canvas ends 100 before the monitor's edge while the docked bar starts 90
                    // before it, so docking must go by the monitor and not by the canvas.
                    canvas->setGeometry(monitor - QMargins(100, 100, 100, 100));
                    auto* host = new full_screen_ontop_hint(canvas.get());
                    host->create_control_bar(QString());
                    host->move_control_bar(place);
                    host->show();
                    bar = host->findChild<record_control_bar*>();
                }
                // Inside the overlay the bar's own position is relative to its parent, so both
                // kinds are compared in desktop coordinates.
                const auto on_desktop = [&] { return QRect(bar->mapToGlobal(QPoint()), bar->size()); };
                ASSERT_TRUE(wait_until([&] { return bar->isVisible() && on_desktop().topLeft() == place; }));

                button(*bar, "btn_min")->click();
                const int edge = monitor.x() + monitor.width();
                // On a left-hand monitor the last ten pixels of the docked bar lie on its
                // neighbour, which must not make the bar change monitors.
                const QRect docked(edge - 90, 300, 100, 70);
                ASSERT_TRUE(wait_until([&] { return on_desktop() == docked; }));
                const QPoint pointer(docked.x() + 50, 335);
                support::xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
                // For the 1366 wide monitor the dock starts at 1276, the pointer goes to 1316, and
                // the bar comes out from 776 up to 1346, still under the pointer.
                const QRect out(edge - 590, 300, 570, 70);
                EXPECT_TRUE(wait_until([&] { return on_desktop() == out; }))
                    << "the bar is at " << on_desktop().x() << ", " << on_desktop().y();
                // The bar must also stay out while the pointer rests on it, rather than swing
                // between the two places.
                support::run_events_for(400);
                EXPECT_EQ(on_desktop(), out);
                EXPECT_TRUE(out.contains(pointer));
                // Its whole area must be visible, with nothing cut off by the overlay around it.
                EXPECT_EQ(bar->visibleRegion().boundingRect(), bar->rect());
            }
        }
    }
    ASSERT_TRUE(support::arrange_monitors({{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}));
}

// The drawing tools of a screen recording go with the recorded monitor where it moves, and the colour panel of the
// chosen tool stays beside its column on that monitor, also beside a monitor of another height.
TEST_F(bar_placement, the_colour_panel_stays_beside_the_drawing_tools_as_their_monitor_moves)
{
    if (QGuiApplication::screens().size() < 2)
        GTEST_SKIP() << "needs a second monitor";
    const QRect first(0, 0, 1920, 1080);
    const QRect recorded(1920, 0, 1920, 1080);
    ASSERT_TRUE(support::arrange_monitors({first, recorded}));
    QWidget canvas;
    canvas.setGeometry(recorded - QMargins(4, 4, 4, 4));
    auto* host = new full_screen_ontop_hint(&canvas);
    host->create_shape_panel(true);
    host->show();
    auto* tools = host->findChild<shape_ctrl_panel*>();
    ASSERT_TRUE(wait_until([&] { return tools->isVisible(); }));
    button(*tools, "btn_free_pen")->click();
    const color_ctrl_pannel* panel = shown<color_ctrl_pannel>();
    ASSERT_NE(panel, nullptr);
    // The offset is taken once, before any move, and every later position is compared with it.
    const QPoint beside = panel->pos() - tools->pos();
    // The panel ends to the left of the tools, with a gap between them.
    ASSERT_LT(beside.x() + panel->width(), 0);

    struct move {
        const char* name;
        QVector<QRect> monitors; ///< the recorded one last
    } const moves[] = {
        {"below the other", {first, {0, 1080, 1920, 1080}}},
        {"beside it again", {first, recorded}},
        {"swapped with it", {{1920, 0, 1920, 1080}, {0, 0, 1920, 1080}}},
        {"below one of another height", {{0, 0, 1366, 768}, {0, 768, 1920, 1080}}},
        {"beside one of another height", {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}}},
    };
    QRect now = recorded;
    for (const move& each : moves) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(support::arrange_monitors(each.monitors));
        const QRect there = each.monitors.last();
        // Takes the distance moved, not the new place: from (1920, 0) to (0, 1080) it is (-1920,
        // 1080). That is why the last place is kept in now and has to be updated after each move.
        host->follow_monitor(there.topLeft() - now.topLeft());
        now = there;
        EXPECT_TRUE(there.contains(tools->geometry())) << "the tools are not on their monitor";
        // The tools are checked at once, but the panel is given time to catch up with them.
        EXPECT_TRUE(wait_until([&] { return panel->pos() - tools->pos() == beside; }))
            << "the panel is at " << panel->x() << ", " << panel->y() << ", the tools at " << tools->x() << ", "
            << tools->y();
        EXPECT_TRUE(there.contains(panel->geometry()));
    }
    ASSERT_TRUE(support::arrange_monitors({first, recorded}));
}

// A floating bar goes wherever it is dragged, also onto a monitor of another size, and is kept wholly on the one
// that it is dropped on.
TEST_F(bar_placement, is_dragged_onto_another_monitor_and_kept_wholly_on_it)
{
    if (QGuiApplication::screens().size() < 2)
        GTEST_SKIP() << "needs a second monitor";
    const QRect first(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1280, 1024);
    ASSERT_TRUE(support::arrange_monitors({first, second}));
    struct drag {
        const char* name;
        QPoint from;
        QPoint to;
        QPoint then;
    };
    // Start of the drag, where it is dropped, and where the bar must be afterwards. In the second
    // case 965 + 70 passes the lower edge at 1024, so the bar is moved up to 954 and keeps its x.
    const drag drags[] = {
        {"onto the second monitor", {300, 300}, {2320, 400}, {2320, 400}},
        {"past the second monitor's bottom", {300, 300}, {2320, 965}, {2320, 1024 - 70}},
        {"back onto the primary monitor", {2320, 400}, {600, 500}, {600, 500}},
    };
    for (const drag& each : drags) {
        SCOPED_TRACE(each.name);
        // A new bar for each drag, so no result depends on the drag before.
        record_control_bar bar(true);
        bar.place_at(each.from);
        bar.show_and_start();
        ASSERT_TRUE(wait_until([&] { return bar.isVisible() && bar.pos() == each.from; }));

        support::drag(bar.pos() + grip, each.to + grip);
        EXPECT_TRUE(wait_until([&] { return bar.pos() == each.then; }))
            << "the bar is at " << bar.pos().x() << ", " << bar.pos().y();
        // Runs on past dock_ms, so that a late docking or correction would show. The bar must
        // still be at full width.
        support::run_events_for(bar_geometry::dock_ms + 200);
        EXPECT_EQ(bar.geometry(), QRect(each.then, QSize(bar_geometry::full_width, 70)));
    }
    ASSERT_TRUE(support::arrange_monitors({first, {1920, 0, 1920, 1080}}));
}

// A floating bar whose monitor goes away or changes goes to its default place on a monitor that is there; one whose
// monitor stays as it was keeps its place, and one whose monitor only moves goes with it.
TEST_F(bar_placement, follows_the_monitors_when_they_change)
{
    if (QGuiApplication::screens().size() < 2)
        GTEST_SKIP() << "needs a second monitor";
    const QRect first(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1920, 1080);
    const QRect smaller_second(1920, 0, 1280, 1024);
    struct change {
        const char* name;
        QPoint place;
        QVector<QRect> monitors;
        QPoint then;
    };
    // The default place is centred with its top 270 above the lower edge: (675, 810) on 1920 x
    // 1080 and (355, 754) on 1280 x 1024. The smaller second monitor ends before x = 1300, so a
    // bar there loses its place.
    const change changes[] = {
        {"the second monitor turned off", second.topLeft() + QPoint(300, 300), {first}, {675, 810}},
        {"the second monitor made smaller",
         second.topLeft() + QPoint(1300, 900),
         {first, smaller_second},
         smaller_second.topLeft() + QPoint(355, 754)},
        {"the other monitor changed", {300, 300}, {first, smaller_second}, {300, 300}},
        // Its old place now lies on the other monitor.
        {"the primary monitor made smaller", {1300, 900}, {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}, {355, 754}},
        // A monitor that only moves takes the bar along, also where another monitor now stands in its place.
        {"the monitors swapped places", second.topLeft() + QPoint(300, 300), {second, first}, {300, 300}},
    };
    for (const change& each : changes) {
        SCOPED_TRACE(each.name);
        // Each case starts from the same two monitors, set before the bar is made, so that the bar
        // sees only the change under test.
        ASSERT_TRUE(support::arrange_monitors({first, second}));
        record_control_bar bar(true);
        bar.place_at(each.place);
        bar.show_and_start();
        ASSERT_TRUE(wait_until([&] { return bar.isVisible() && bar.pos() == each.place; }));

        ASSERT_TRUE(support::arrange_monitors(each.monitors));
        EXPECT_TRUE(wait_until([&] { return bar.pos() == each.then; }))
            << "the bar is at " << bar.pos().x() << ", " << bar.pos().y();
        // Where the bar should stay put, the wait above succeeds at once, perhaps before the
        // change has been handled. Only this extra time shows that the bar really keeps its place.
        support::run_events_for(300);
        EXPECT_EQ(bar.pos(), each.then);
    }
    ASSERT_TRUE(support::arrange_monitors({first, second}));
}

TEST_F(bar_placement, an_embedded_bar_neither_moves_nor_docks)
{
    // Without the window manager the window lies exactly where it is put. The bar then ends at
    // 1300 + 50 + 570 = 1920, right at the edge of such a screen, where a floating bar would be
    // near enough to dock.
    QWidget window(nullptr, Qt::BypassWindowManagerHint);
    window.setGeometry(1300, 300, 620, 200);
    auto* bar = new record_control_bar(false, &window);
    bar->set_record_mode(record_mode_webcam);
    bar->set_movable(false);
    bar->move(50, 100);
    QVector<record_control_type> reports;
    QObject::connect(bar, &record_control_bar::sig_ctrl_operator_type, [&](auto type) { reports << type; });
    window.show();
    bar->show_and_start();

    support::drag(bar->mapToGlobal(grip), bar->mapToGlobal(grip) - QPoint(0, 60));
    button(*bar, "btn_min")->click();
    support::run_events_for(bar_geometry::dock_ms + 200);
    EXPECT_EQ(bar->geometry(), QRect(50, 100, 570, 70));
    // The button still reports that it was pressed, once, and leaves the reaction to the receiver.
    // Neither the start nor the attempted drag adds a report.
    EXPECT_EQ(reports, QVector{record_control_minimize});
}

} // namespace
