// Recordings of the screen alone on a software renderer take the screen source's pixels straight; the rest take
// libobs's canvas. Both give the same picture.

#include "platform/deskmedia/output/picture_feed.h"
#include "tests/platform/deskmedia/patch.h"
#include "tests/platform/deskmedia/studio.h"
#include "tests/support/picture_path.h"
#include "tests/support/x11_tools.h"

#include <QProcess>
#include <QScopeGuard>

#include <functional>

using namespace deskmedia;
using namespace support;

namespace {

/// The way that the latest recording's pictures took, as the module logged it.
QString latest_path()
{
    return latest_picture_path(logged_lines().join('\n'));
}

/// The way that a recording of the screen alone takes here.
QString screen_path()
{
    return screen_picture_path(logged_lines().join('\n'));
}

// The largest of the three differences counts, so one wrong channel cannot hide behind two right
// ones: (255, 0, 0) against (250, 8, 0) gives 8, which is over the limit of 6 that the colour test
// sets.
int channel_difference(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

/// Vertical bars of saturated and mixed colours, in which a wrong colour matrix turns the hues.
class colour_chart : public QWidget
{
public:
    // The chart paints from this array and the colour test reads its expectations from it, so a
    // colour added here narrows the bars and is checked without a change to the test.
    static inline const QColor colours[] = {Qt::red,     Qt::green,  Qt::blue,       Qt::cyan,
                                            Qt::magenta, Qt::yellow, {220, 120, 40}, {128, 128, 128}};

    // Bypassing the window manager keeps frames and placement rules away, so screen coordinates
    // and chart coordinates agree when the chart sits at the origin.
    explicit colour_chart(const QRect& place) : QWidget(nullptr, Qt::X11BypassWindowManagerHint) { setGeometry(place); }

    // Whole pixels only: 1003 pixels give bars of 125 and leave 3 unpainted at the right edge. The
    // test finds its bars by this same number, so both round alike.
    int bar_width() const { return width() / int(std::size(colours)); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (size_t i = 0; i < std::size(colours); ++i)
            painter.fillRect(int(i) * bar_width(), 0, bar_width(), height(), colours[i]);
    }
};

class screen_pixels : public studio
{
protected:
    // A failed ASSERT leaves a test before its own qunsetenv, and the variable would then send the
    // next test's recordings through the canvas as well.
    void TearDown() override
    {
        qunsetenv(canvas_only_variable);
        studio::TearDown();
    }

    // The local reference to the source ends with this function; the scene keeps its own. The
    // returned item belongs to the scene, so callers change it but do not release it.
    obs_sceneitem_t* add_screen(bool with_pointer, int monitor = 0)
    {
        const OBSSourceAutoRelease source =
            obs_source_create_private(id::monitor_capture, "screen",
                                      obs_settings({{key::capture_cursor, with_pointer}, {key::monitor, monitor}}));
        return obs_scene_add(scene, source);
    }

    // Puts an empty scene on channel 0, so that a case does not inherit the items of the one
    // before it.
    void new_scene()
    {
        scene = obs_scene_create_private("scene");
        obs_set_output_source(0, obs_scene_get_source(scene));
    }
};

} // namespace

TEST(software_renderer, is_told_from_a_graphics_card_by_its_name)
{
    // "LLVM" alone decides nothing, since the Radeon driver's name holds it just as llvmpipe's
    // does. An empty name counts as a graphics card.
    const std::pair<const char*, bool> names[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (AMD Radeon RX 6600)", false},
        {"", false},
    };
    for (const auto& [name, software] : names)
        EXPECT_EQ(is_software_renderer(name), software) << name;
}

TEST_F(screen_pixels, the_screen_alone_goes_straight_and_anything_else_through_the_canvas)
{
    // Shown before any case runs, because the last case captures it by its X11 window id, written
    // in hexadecimal.
    patch window({700, 100, 200, 100}, sky, Qt::Window);
    window.appear();
    // `screen_alone` describes the scene and `canvas_asked_for` the environment. The straight way
    // is expected only when the first holds and the second does not.
    struct scene_case {
        const char* name;
        std::function<void()> build;
        bool screen_alone;
        bool canvas_asked_for = false;
    };
    const scene_case cases[] = {
        {"the screen and the sound",
         [&] {
             add_screen(true);
             add(id::output_capture);
         },
         true},
        {"the screen without the pointer", [&] { add_screen(false); }, true},
        {"the screen at a place that a custom area gives it",
         [&] {
             // A negative position moves the area right and down: the canvas's top left corner
             // then shows the screen's pixel (300, 120).
             const vec2 place = {-300, -120};
             obs_sceneitem_set_pos(add_screen(true), &place);
         },
         true},
        {"the screen while the canvas is asked for", [&] { add_screen(true); }, true, true},
        {"a scaled screen",
         [&] {
             const vec2 half = {0.5, 0.5};
             obs_sceneitem_set_scale(add_screen(true), &half);
         },
         false},
        {"a cropped screen",
         [&] {
             // The crop is a filter on the source, while the item's position and scale stay as in
             // a plain screen. A check of the item's transform alone would take this scene for the
             // screen alone.
             obs_sceneitem_t* item = add_screen(true);
             const OBSSourceAutoRelease crop =
                 obs_source_create_private(id::crop_filter, "crop", obs_settings({{key::left, 10}, {key::top, 10}}));
             obs_source_filter_add(obs_sceneitem_get_source(item), crop);
         },
         false},
        {"a window beside the screen",
         [&] {
             add_screen(true);
             add(id::window_capture, {{key::window, "0x" + QString::number(window.winId(), 16)}});
         },
         false},
    };
    for (const scene_case& c : cases) {
        SCOPED_TRACE(c.name);
        new_scene();
        c.build();
        if (c.canvas_asked_for)
            qputenv(canvas_only_variable, "1");
        recorder file(folder.filePath("path.mp4"));
        ASSERT_TRUE(file.start());
        // The fourth case has the screen alone and the canvas asked for, so the condition is false
        // and the canvas is expected.
        EXPECT_EQ(latest_path(), c.screen_alone && !c.canvas_asked_for ? screen_path() : through_canvas);
        run_events_for(300);
        // The logged way says nothing about pictures arriving, so each case must also yield
        // frames.
        EXPECT_FALSE(file.finish().frame_times.empty());
        qunsetenv(canvas_only_variable);
    }
}

TEST_F(screen_pixels, colours_are_those_of_the_screen_on_either_path)
{
    colour_chart chart({{0, 0}, canvas});
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart, 30000));
    add_screen(false);
    // The first bar has to be visible through the scene before recording starts, or a late chart
    // would look like a wrong colour.
    ASSERT_TRUE(shows({chart.bar_width() / 2, 240}, Qt::red));

    for (const bool canvas_asked_for : {false, true}) {
        SCOPED_TRACE(canvas_asked_for ? "through the canvas" : "straight");
        if (canvas_asked_for)
            qputenv(canvas_only_variable, "1");
        recorder file(folder.filePath("chart.mp4"));
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), canvas_asked_for ? through_canvas : screen_path());
        run_events_for(1000);
        const media recording = file.finish();
        ASSERT_FALSE(recording.last_frame.isNull());
        for (size_t i = 0; i < std::size(colour_chart::colours); ++i) {
            // Each bar is read in its middle, away from edges where neighbouring colours may mix.
            // With bars of 160 pixels the third is read at 2 * 160 + 80 = 400.
            const QColor seen =
                recording.last_frame.pixelColor(int(i) * chart.bar_width() + chart.bar_width() / 2, 240);
            EXPECT_LE(channel_difference(seen, colour_chart::colours[i]), 6)
                << colour_chart::colours[i].name().toStdString() << " became " << seen.name().toStdString();
        }
        qunsetenv(canvas_only_variable);
    }
}

// A custom area moves while it is recorded; the output may be smaller than the area; the pointer is blended in at its
// place. The bar's screenshot draws the scene meanwhile.
TEST_F(screen_pixels, a_moving_area_a_smaller_output_and_the_pointer_are_as_the_canvas_would_show_them)
{
    // The pointer is a red square of 16 pixels held at its centre, so at (400, 300) it covers 392
    // to 407 across and 292 to 307 down. It has this shape only over the ground.
    patch ground({0, 0, 1200, 800}, grass);
    QPixmap square(16, 16);
    square.fill(alarm_red);
    ground.setCursor(QCursor(square, 8, 8));
    ground.appear();
    patch window({100, 50, 200, 100}, sky);
    window.appear();
    xdotool({"mousemove", "400", "300"});
    // Runs on every way out of the test and parks the pointer beyond the ground, where it cannot
    // cover what later tests look at.
    const auto pointer_away = qScopeGuard([] { xdotool({"mousemove", "1500", "900"}); });

    obs_sceneitem_t* screen = add_screen(true);
    // Screen pixel (x, y) now lies at (x - 100, y - 50) on the canvas: the window fills (0, 0) to
    // (200, 100) and the pointer is centred on (300, 250).
    const vec2 area = {-100, -50};
    obs_sceneitem_set_pos(screen, &area);
    ASSERT_TRUE(shows({100, 50}, sky));

    for (const int divisor : {1, 2}) {
        SCOPED_TRACE(divisor);
        // The round before left the screen at (0, 0), so the starting area has to be set again.
        obs_sceneitem_set_pos(screen, &area);
        recorder file(folder.filePath("area.mp4"),
                      {{key::scale_width, canvas.width() / divisor}, {key::scale_height, canvas.height() / divisor}});
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), screen_path());
        run_events_for(700);
        // Taken while the recording runs, so the scene must still draw in full, pointer included,
        // even though the recording does not take the canvas.
        const QImage shot = scene_picture();
        EXPECT_TRUE(similar(shot.pixelColor(100, 50), sky)) << "the screenshot of the scene is empty";
        EXPECT_TRUE(similar(shot.pixelColor(300, 250), alarm_red));

        const vec2 moved = {0, 0};
        // With the area back at the origin, canvas and screen coordinates agree: the window's
        // middle is at (200, 100) and the pointer at (400, 300).
        obs_sceneitem_set_pos(screen, &moved);
        run_events_for(700);
        const media recording = file.finish();
        EXPECT_EQ(recording.size, canvas / divisor);
        // Takes canvas coordinates for both output sizes: at half size (300, 250) is read at (150,
        // 125).
        const auto at = [&](const QImage& frame, int x, int y) { return frame.pixelColor(x / divisor, y / divisor); };
        EXPECT_TRUE(similar(at(recording.first_frame, 100, 50), sky));
        EXPECT_TRUE(similar(at(recording.first_frame, 300, 250), alarm_red));
        // Just outside the pointer's square, so a pointer drawn too large or shifted up and left
        // shows here.
        EXPECT_TRUE(similar(at(recording.first_frame, 280, 230), grass));
        // Where the pointer would be if the area's offset were left out for it. The last frame's
        // check at (300, 250) likewise finds a pointer that stayed behind when the area moved.
        EXPECT_TRUE(similar(at(recording.first_frame, 400, 300), grass));
        EXPECT_TRUE(similar(at(recording.last_frame, 200, 100), sky));
        EXPECT_TRUE(similar(at(recording.last_frame, 50, 25), grass));
        EXPECT_TRUE(similar(at(recording.last_frame, 400, 300), alarm_red));
        EXPECT_TRUE(similar(at(recording.last_frame, 300, 250), grass));
    }
}

TEST_F(screen_pixels, a_monitor_other_than_the_primary_one_is_recorded_from_its_own_place)
{
    patch ground({0, 0, 1920, 1080}, grass);
    ground.appear();
    patch window({1000, 100, 200, 100}, sky);
    window.appear();
    // Declares a monitor of 900 by 700 pixels at (1000, 100), with 200 and 150 as its millimetres
    // and no output attached. Its corner is the window's corner.
    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "right", "900/200x700/150+1000+100", "none"}), 0);
    // Set up before the next ASSERT, so that a failure does not leave a second monitor to later
    // tests.
    const auto remove_monitor = qScopeGuard([] { QProcess::execute("xrandr", {"--delmonitor", "right"}); });
    ASSERT_EQ(listed(id::monitor_capture, key::monitor).size(), 2);
    add_screen(false, 1);
    // Pixel (10, 10) is (1010, 110) on the screen, inside the window. Taken from the screen's
    // origin it would be grass.
    ASSERT_TRUE(shows({10, 10}, sky));

    recorder file(folder.filePath("second.mp4"));
    ASSERT_TRUE(file.start());
    EXPECT_EQ(latest_path(), screen_path());
    run_events_for(500);
    const media recording = file.finish();
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(10, 10), sky));
    // Close to the window's far corner, which shows that the picture is neither shifted nor
    // scaled; (300, 300) is already past it.
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(190, 90), sky));
    EXPECT_TRUE(similar(recording.last_frame.pixelColor(300, 300), grass));
}
