// Runs twice: with and without a compositing manager.

#include "platform/deskmedia/picture/screen_grabber.h"
#include "platform/deskmedia/picture/window_grabber.h"
#include "platform/deskmedia/picture/x_connection.h"
#include "platform/desktop/window_effects.h"
#include "tests/platform/deskmedia/patch.h"
#include "tests/platform/deskmedia/studio.h"
#include "tests/support/x11_tools.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <set>
#include <thread>

#include <poll.h>
#include <xcb/shape.h>

using namespace deskmedia;
using namespace support;

namespace {

int count_pixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& counts)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2)
            count += counts(image.pixelColor(x, y));
    }
    return count;
}

QString value_for(const QWidget& window)
{
    return "0x" + QString::number(window.winId(), 16);
}

/// The percentage of sampled pixels in which two pictures of one size differ.
double percent_differing(const QImage& picture, const QImage& expected)
{
    int sampled = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2, ++sampled)
            differing += !similar(picture.pixelColor(x, y), expected.pixelColor(x, y));
    }
    return 100.0 * differing / sampled;
}

/// A window's shape of many short dashes along its edges, as the recording frame has.
QRegion dashed_outline(const QSize& size)
{
    constexpr int dash = 8;
    constexpr int thickness = 2;
    QRegion dashes;
    for (int x = 0; x < size.width(); x += 2 * dash) {
        dashes += QRect(x, 0, dash, thickness);
        dashes += QRect(x, size.height() - thickness, dash, thickness);
    }
    for (int y = 0; y < size.height(); y += 2 * dash) {
        dashes += QRect(0, y, thickness, dash);
        dashes += QRect(size.width() - thickness, y, thickness, dash);
    }
    return dashes;
}

/// The root window's own background, set as `display -window root` sets it: no property names the picture.
class root_background
{
public:
    explicit root_background(const QImage& picture)
    {
        const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
        const XPixmap pixmap(m_x);
        xcb_create_pixmap(m_x, m_x.screen().root_depth, pixmap, m_x.root(), rows.width(), rows.height());
        const uint32_t no_exposures = 0;
        const xcb_gcontext_t context = xcb_generate_id(m_x);
        xcb_create_gc(m_x, context, pixmap, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
        constexpr int band = 64;
        for (int y = 0; y < rows.height(); y += band) {
            const int height = std::min(band, rows.height() - y);
            xcb_put_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, rows.width(), height, 0, y, 0,
                          m_x.screen().root_depth, rows.bytesPerLine() * height, rows.constScanLine(y));
        }
        xcb_free_gc(m_x, context);
        set(pixmap); // The root keeps the pixmap.
    }
    ~root_background() { set(XCB_BACK_PIXMAP_NONE); } // The server's own background comes back.

private:
    void set(uint32_t pixmap)
    {
        xcb_change_window_attributes(m_x, m_x.root(), XCB_CW_BACK_PIXMAP, &pixmap);
        xcb_clear_area(m_x, false, m_x.root(), 0, 0, 0, 0);
        m_x.take_events();
    }

    XConnection m_x;
};

/// A plain wallpaper named by the root's property, as tools that set one name it; the root's own background stays.
class named_wallpaper
{
public:
    explicit named_wallpaper(QColor colour) : m_pixmap(m_x)
    {
        xcb_create_pixmap(m_x, m_x.screen().root_depth, m_pixmap, m_x.root(), 8, 8);
        const xcb_rectangle_t all = {0, 0, 8, 8};
        const xcb_render_color_t fill = {uint16_t(colour.red() * 257), uint16_t(colour.green() * 257),
                                         uint16_t(colour.blue() * 257), 0xFFFF};
        xcb_render_fill_rectangles(m_x, XCB_RENDER_PICT_OP_SRC, m_x.make_picture(m_pixmap, m_x.screen().root_visual),
                                   fill, 1, &all);
        const uint32_t value = m_pixmap;
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_x.root(), m_x.atom("_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 32, 1,
                            &value);
        m_x.take_events();
    }
    ~named_wallpaper()
    {
        xcb_delete_property(m_x, m_x.root(), m_x.atom("_XROOTPMAP_ID"));
        m_x.take_events();
    }

private:
    XConnection m_x;
    XPixmap m_pixmap;
};

class picture : public studio
{
protected:
    obs_source_t* add_screen() { return add(id::monitor_capture, {{key::capture_cursor, false}}); }
};

} // namespace

TEST_F(picture, the_screen_is_shown_exactly_and_can_be_cropped)
{
    patch window({100, 50, 200, 100}, sky);
    window.appear();
    obs_source_t* screen = add_screen();
    EXPECT_EQ(QSize(obs_source_get_width(screen), obs_source_get_height(screen)), QSize(1920, 1080));
    EXPECT_EQ(listed(id::monitor_capture, key::monitor).size(), 1);
    ASSERT_TRUE(shows({100, 50}, sky));
    EXPECT_TRUE(shows({299, 149}, sky));
    EXPECT_FALSE(similar(snapshot().pixelColor(99, 49), sky));

    const OBSSourceAutoRelease crop = obs_source_create_private(
        id::crop_filter, "crop",
        obs_settings({{key::left, 100}, {key::top, 50}, {key::right, 1700}, {key::bottom, 0}}));
    obs_source_filter_add(screen, crop);
    EXPECT_TRUE(shows({0, 0}, sky));
    EXPECT_TRUE(shows({119, 99}, sky));
    EXPECT_TRUE(shows({120, 99}, Qt::black));
    EXPECT_EQ(obs_source_get_width(screen), 120U);
}

TEST_F(picture, the_pointer_is_drawn_only_on_request)
{
    patch window({{0, 0}, canvas}, sky);
    QPixmap square(16, 16);
    square.fill(alarm_red);
    window.setCursor(QCursor(square, 8, 8));
    window.appear();
    xdotool({"mousemove", "2", "200"});
    obs_source_t* screen = add(id::monitor_capture, {{key::capture_cursor, true}});
    EXPECT_TRUE(shows({9, 192}, alarm_red));
    EXPECT_TRUE(shows({10, 192}, sky));
    obs_source_update(screen, obs_settings({{key::capture_cursor, false}}));
    EXPECT_TRUE(shows({9, 192}, sky));
    xdotool({"mousemove", "1500", "900"});
}

TEST_F(picture, marked_windows_are_in_no_frame_whatever_they_do)
{
    patch ground({{0, 0}, canvas}, sky, Qt::FramelessWindowHint);
    patch framed({60, 60, 200, 80}, alarm_red, Qt::Tool | Qt::WindowStaysOnTopHint);
    patch moving({0, 200, 120, 80}, alarm_red);
    patch blinking({400, 40, 100, 100}, QColor(255, 0, 0, 200));
    patch unmarked({100, 400, 400, 60}, QColor(255, 255, 255, 128));
    patch over_unmarked({300, 410, 300, 40}, alarm_red);
    for (patch* window : {&framed, &moving, &blinking, &over_unmarked})
        platform::exclude_from_capture(window);
    for (patch* window : {&ground, &framed, &moving, &unmarked, &over_unmarked})
        window->appear();
    ASSERT_TRUE(wait_until([&] { return grab_screen().pixelColor(framed.geometry().center()) == alarm_red; }));
    add_screen();
    ASSERT_TRUE(shows(framed.geometry().center(), sky));

    int step = 0;
    QTimer animation;
    animation.callOnTimeout([&] {
        ++step;
        moving.move(step * 37 % 500, 180 + step * 13 % 100);
        blinking.setVisible(step / 5 % 2);
        ground.set_colour(step / 20 % 2 ? grass : sky);
    });
    recorder file(folder.filePath("marked.mp4"), {{key::video_settings, "crf=10"}});
    ASSERT_TRUE(file.start());
    animation.start(10);
    EXPECT_TRUE(wait_until([&] { return step >= 200; }));
    animation.stop();

    std::set<bool> under_framed;
    const media recording = file.finish([&](const QImage& frame, double seconds) {
        const auto is_foreign = [](QColor colour) { return !similar(colour, sky, 70) && !similar(colour, grass, 70); };
        EXPECT_EQ(count_pixels(frame, {0, 0, 640, 390}, is_foreign), 0) << seconds;
        under_framed.insert(similar(frame.pixelColor(framed.geometry().center()), sky));
        // The translucent window is there, and looks the same where it had to be painted again.
        EXPECT_TRUE(similar(frame.pixelColor(450, 430), frame.pixelColor(150, 430), 70)) << seconds;
        EXPECT_GT(frame.pixelColor(450, 430).red(), 100) << seconds;
    });
    EXPECT_FALSE(recording.frame_times.empty());
    EXPECT_EQ(under_framed.size(), 2U) << "the picture stood still under the marked window";
}

TEST_F(picture, under_a_marked_window_are_the_desktop_and_the_shapes_of_other_windows)
{
    patch half({100, 100, 200, 100}, sky);
    half.setMask(QRect(0, 0, 100, 100));
    patch marked({80, 80, 300, 200}, alarm_red);
    platform::exclude_from_capture(&marked);
    add_screen();
    half.appear();
    marked.appear();
    ASSERT_TRUE(wait_until([&] { return grab_screen().pixelColor(150, 150) == alarm_red; }));
    half.set_colour(grass);
    EXPECT_TRUE(shows({150, 150}, grass));
    EXPECT_TRUE(shows({250, 150}, grab_screen().pixelColor(1000, 1000)));

    const named_wallpaper wallpaper(Qt::yellow);
    // Only a compositing manager paints the picture that the property names; without one, the screen goes on showing
    // the root's own background (see the test of tools that change it).
    if (XConnection().has_compositing_manager()) {
        EXPECT_TRUE(shows({250, 150}, Qt::yellow));
    }
}

TEST_F(picture, marked_windows_give_way_to_the_desktop_as_the_screen_shows_it_bare)
{
    QImage wallpaper(canvas, QImage::Format_RGB32);
    for (int y = 0; y < wallpaper.height(); ++y) {
        for (int x = 0; x < wallpaper.width(); ++x)
            wallpaper.setPixel(x, y, qRgb(x * 255 / canvas.width(), y * 255 / canvas.height(), 128));
    }
    const root_background background(wallpaper);
    // A compositing manager paints the desktop itself, and knows no picture that no property names.
    if (!XConnection().has_compositing_manager()) {
        ASSERT_TRUE(wait_until([&] { return grab_screen().copy({{0, 0}, canvas}) == wallpaper; }));
    }
    const QImage bare = grab_screen().copy({{0, 0}, canvas});

    // Shown before the source starts, as the recording frame is: what lies under them has never been seen.
    patch frame({{10, 10}, canvas - QSize(20, 20)}, alarm_red);
    frame.setMask(dashed_outline(frame.size()));
    patch early({100, 100, 80, 60}, alarm_red);
    patch late({300, 200, 80, 60}, alarm_red);
    for (patch* window : {&frame, &early, &late})
        platform::exclude_from_capture(window);
    frame.appear();
    early.appear();
    ASSERT_TRUE(wait_until([&] { return grab_screen().pixelColor(10, 10) == alarm_red; }));
    add_screen();
    ASSERT_TRUE(shows({140, 130}, bare.pixelColor(140, 130)));

    recorder file(folder.filePath("bare.mp4"), {{key::video_settings, "crf=10"}});
    ASSERT_TRUE(file.start());
    late.appear();
    ASSERT_TRUE(wait_until([&] { return grab_screen().pixelColor(340, 230) == alarm_red; }));
    late.move(450, 320);
    ASSERT_TRUE(wait_until([&] { return grab_screen().pixelColor(490, 350) == alarm_red; }));
    run_events_for(300);

    const media recording = file.finish([&](const QImage& picture, double seconds) {
        EXPECT_LE(percent_differing(picture, bare), 2) << seconds;
        EXPECT_TRUE(similar(picture.pixelColor(340, 230), bare.pixelColor(340, 230))) << seconds;
        EXPECT_TRUE(similar(picture.pixelColor(490, 350), bare.pixelColor(490, 350))) << seconds;
    });
    EXPECT_FALSE(recording.frame_times.empty());
}

TEST_F(picture, marked_windows_follow_the_root_background_as_tools_change_it)
{
    if (XConnection().has_compositing_manager())
        GTEST_SKIP() << "a compositing manager paints the desktop itself, from the wallpaper property";
    QImage gradient(canvas, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / canvas.width(), 60, y * 255 / canvas.height()));
    }
    // Set as `display -window root` sets it; the tools below name it in no property of the root.
    const root_background background(gradient);
    const auto forget_wallpaper = qScopeGuard([] {
        XConnection x;
        for (const char* property : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
            xcb_delete_property(x, x.root(), x.atom(property));
        x.take_events();
    });
    ASSERT_TRUE(wait_until([&] { return grab_screen().copy({{0, 0}, canvas}) == gradient; }));

    patch frame({{10, 10}, canvas - QSize(20, 20)}, alarm_red);
    frame.setMask(dashed_outline(frame.size()));
    patch bar({200, 150, 160, 50}, alarm_red);
    for (patch* window : {&frame, &bar})
        platform::exclude_from_capture(window);
    frame.appear();
    bar.appear();
    ASSERT_TRUE(wait_until([&] { return grab_screen().pixelColor(10, 10) == alarm_red; }));
    add_screen();
    const QPoint under_bar(280, 175);
    const QPoint under_frame(14, 11);
    const QPoint bare_spot(100, 300);
    ASSERT_TRUE(shows(under_bar, gradient.pixelColor(under_bar)));

    const QColor stale(200, 190, 40);
    QImage fill(QSize(64, 64), QImage::Format_RGB32);
    fill.fill(stale);
    ASSERT_TRUE(fill.save(folder.filePath("fill.png")));
    struct Stage {
        std::vector<std::pair<QString, QStringList>> commands;
        QColor colour;
    };
    const std::vector<Stage> stages = {
        {{{"xsetroot", {"-solid", sky.name()}}}, sky},
        // The wallpaper property that the first tool left names a picture that the screen no longer shows.
        {{{"hsetroot", {"-fill", folder.filePath("fill.png")}}, {"xsetroot", {"-solid", grass.name()}}}, grass},
    };
    recorder file(folder.filePath("changed.mp4"), {{key::video_settings, "crf=10"}});
    ASSERT_TRUE(file.start());
    run_events_for(300);
    for (const Stage& stage : stages) {
        for (const auto& [program, arguments] : stage.commands)
            ASSERT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString();
        ASSERT_TRUE(wait_until([&] { return similar(grab_screen().pixelColor(bare_spot), stage.colour, 2); }));
        EXPECT_TRUE(shows(under_bar, stage.colour));
        EXPECT_TRUE(shows(under_frame, stage.colour));
        run_events_for(300);
    }

    // The last frame before each change shows the desktop of its time around the bar and along the frame.
    // Between the two tools of a change, the screen shows neither desktop.
    std::vector<QImage> last_frames(stages.size() + 1);
    const media recording = file.finish([&](const QImage& picture, double) {
        const QColor shown = picture.pixelColor(bare_spot);
        if (similar(shown, gradient.pixelColor(bare_spot)))
            last_frames[0] = picture;
        for (size_t i = 0; i < stages.size(); ++i) {
            if (similar(shown, stages[i].colour))
                last_frames[i + 1] = picture;
        }
    });
    EXPECT_FALSE(recording.frame_times.empty());
    for (size_t i = 0; i < last_frames.size(); ++i) {
        const QImage& picture = last_frames[i];
        ASSERT_FALSE(picture.isNull()) << "no frame of stage " << i;
        for (const QPoint point : {under_bar, under_frame, QPoint(320, 469)}) {
            const QColor expected = i == 0 ? gradient.pixelColor(point) : stages[i - 1].colour;
            EXPECT_TRUE(similar(picture.pixelColor(point), expected))
                << "stage " << i << " at " << point.x() << "," << point.y() << ": "
                << picture.pixelColor(point).name().toStdString();
        }
    }
}

TEST_F(picture, monitor_0_is_the_primary_one_wherever_it_lies)
{
    patch window({1000, 100, 100, 100}, sky);
    patch marked({1020, 120, 50, 50}, alarm_red);
    platform::exclude_from_capture(&marked);
    window.appear();
    marked.appear();

    ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "*right", "900/200x700/150+1000+100", "none"}), 0);
    const auto remove_monitor = qScopeGuard([] { QProcess::execute("xrandr", {"--delmonitor", "right"}); });

    EXPECT_EQ(listed(id::monitor_capture, key::monitor).size(), 2);
    obs_source_t* screen = add_screen();
    EXPECT_EQ(obs_source_get_width(screen), 900U);
    EXPECT_TRUE(shows({0, 0}, sky));
    EXPECT_TRUE(shows({40, 40}, sky));
    obs_source_update(screen, obs_settings({{key::monitor, 1}}));
    EXPECT_TRUE(wait_until([&] { return obs_source_get_width(screen) == 1920; }));
}

TEST_F(picture, a_window_is_whole_while_covered_and_its_last_picture_outlasts_it)
{
    auto window = std::make_unique<patch>(QRect(700, 300, 300, 200), sky, Qt::Window);
    patch cover({650, 250, 600, 500}, alarm_red);
    window->appear();
    cover.appear();
    obs_source_t* source = add(id::window_capture, {{key::window, value_for(*window)}});
    EXPECT_EQ(obs_source_get_width(source), 300U);
    EXPECT_TRUE(shows({0, 0}, sky));
    window->set_colour(grass);
    EXPECT_TRUE(shows({299, 199}, grass));
    EXPECT_TRUE(shows({300, 200}, Qt::black));

    window->resize(400, 300);
    EXPECT_TRUE(shows({399, 299}, grass));
    window->showMinimized();
    run_events_for(300);
    window->showNormal();
    window->set_colour(sky);
    EXPECT_TRUE(shows({399, 299}, sky));

    recorder file(folder.filePath("closed.mp4"));
    ASSERT_TRUE(file.start());
    window.reset();
    run_events_for(1000);
    EXPECT_TRUE(similar(file.finish().last_frame.pixelColor(390, 290), sky));
    EXPECT_EQ(obs_source_get_width(source), 400U);
}

TEST_F(picture, a_window_that_the_server_paints_has_its_colours_whatever_its_unused_byte_holds)
{
    // The server fills the window's background itself, with a pixel whose fourth byte is 0: a window without alpha,
    // read as it is, must not come out transparent over what lies under it in the scene.
    patch under({100, 100, 300, 200}, alarm_red);
    under.appear();
    add(id::window_capture, {{key::window, value_for(under)}});
    ASSERT_TRUE(shows({0, 0}, alarm_red));
    XConnection x;
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t pixel = uint32_t(sky.red()) << 16 | uint32_t(sky.green()) << 8 | uint32_t(sky.blue());
    const uint32_t values[] = {pixel, true};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, x.root(), 700, 300, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(x, window);
    x.take_events();
    const auto destroy = qScopeGuard([&] {
        xcb_destroy_window(x, window);
        x.take_events();
    });
    add(id::window_capture, {{key::window, "0x" + QString::number(window, 16)}});
    EXPECT_TRUE(shows({0, 0}, sky));
    EXPECT_TRUE(shows({299, 199}, sky));
}

TEST_F(picture, windows_are_listed_under_distinct_names_without_the_marked_ones)
{
    patch first({0, 0, 50, 50}, sky, Qt::Window);
    patch second({0, 0, 50, 50}, sky, Qt::Window);
    patch marked({0, 0, 50, 50}, sky, Qt::Window);
    platform::exclude_from_capture(&marked);
    for (patch* window : {&marked, &first, &second}) {
        window->setWindowTitle("Übung");
        window->appear();
    }
    const QMap<QString, QString> expected = {{"Übung", value_for(first)}, {"Übung (2)", value_for(second)}};
    EXPECT_TRUE(wait_until([&] { return listed(id::window_capture, key::window) == expected; }));
    EXPECT_EQ(listed(id::window_capture, key::hwnd), expected);
}

namespace {

/// The grabber's picture of the primary monitor, or a null image while the one before still holds; `place` takes where
/// the grabber has the monitor.
QImage grab_with(Grabber& grabber, std::optional<Image>& image, const PictureHold& hold = {}, Rect* place = nullptr)
{
    const Grabber::Picture picture = grabber.grab(
        [&](const Rect& size) -> Image& {
            if (!image || !image->has_size_of(size))
                image.emplace(grabber.connection(), size.width, size.height);
            return *image;
        },
        hold);
    if (place)
        *place = picture.place;
    if (!picture.read)
        return {};
    return QImage(picture.read->pixels(), picture.place.width, picture.place.height, QImage::Format_RGB32).copy();
}

} // namespace

/// Stands in for a compositing manager that has not drawn the latest changes yet: the screen shows only what it is
/// told to draw.
class lagging_compositor
{
public:
    lagging_compositor()
    {
        const xcb_window_t owner = xcb_generate_id(m_x);
        xcb_create_window(m_x, 0, owner, m_x.root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          0, nullptr);
        xcb_set_selection_owner(m_x, owner, m_x.atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        xcb_composite_redirect_subwindows(m_x, m_x.root(), XCB_COMPOSITE_REDIRECT_MANUAL);
        const auto overlay =
            m_x.reply(xcb_composite_get_overlay_window_reply, xcb_composite_get_overlay_window(m_x, m_x.root()));
        m_overlay = overlay ? overlay->overlay_win : XCB_NONE;
        // Clicks go through it, as through a real one's.
        const XRegion nothing = m_x.make_region({});
        xcb_xfixes_set_window_shape_region(m_x, m_overlay, XCB_SHAPE_SK_INPUT, 0, 0, nothing);
        m_x.take_events();
    }
    ~lagging_compositor() { xcb_composite_release_overlay_window(m_x, m_x.root()); }

    /// Draws the desktop black, or with the wallpaper that the root names, and the windows where they are now.
    void draw(const std::vector<const QWidget*>& windows, bool with_wallpaper = false)
    {
        const XPicture screen = m_x.make_picture(m_overlay, m_x.screen().root_visual);
        const xcb_rectangle_t all = {0, 0, m_x.screen().width_in_pixels, m_x.screen().height_in_pixels};
        xcb_render_fill_rectangles(m_x, XCB_RENDER_PICT_OP_SRC, screen, {0, 0, 0, 0xFFFF}, 1, &all);
        const std::vector<uint32_t> wallpaper = m_x.numbers(m_x.root(), "_XROOTPMAP_ID");
        if (with_wallpaper && !wallpaper.empty()) {
            xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC,
                                 m_x.make_picture(wallpaper.front(), m_x.screen().root_visual, true), XCB_NONE, screen,
                                 0, 0, 0, 0, 0, 0, all.width, all.height);
        }
        for (const QWidget* window : windows) {
            const QRect place = window->geometry();
            xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC,
                                 m_x.window_contents(window->winId(), m_x.screen().root_visual), XCB_NONE, screen, 0, 0,
                                 0, 0, int16_t(place.x()), int16_t(place.y()), uint16_t(place.width()),
                                 uint16_t(place.height()));
        }
        m_x.take_events();
    }

private:
    XConnection m_x;
    xcb_window_t m_overlay = XCB_NONE;
};

TEST(screen_grabber, a_marked_window_that_moves_before_a_picture_is_read_is_painted_out_where_it_appeared)
{
    if (XConnection().has_compositing_manager())
        GTEST_SKIP() << "stands in for the compositing manager itself";
    lagging_compositor compositor;

    // One window of ours is there from the start, so that the desktop is read by painting it out.
    patch early({100, 100, 80, 60}, alarm_red);
    platform::exclude_from_capture(&early);
    early.appear();
    compositor.draw({&early});
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(140, 130) == alarm_red; }));
    ScreenGrabber grabber(0);
    std::optional<Image> image;
    const QImage bare = grab_with(grabber, image);
    ASSERT_FALSE(bare.isNull());
    ASSERT_EQ(bare.pixelColor(140, 130), Qt::black);

    // Another appears and moves before the next picture, while the screen still shows it where it appeared.
    patch late({300, 200, 80, 60}, alarm_red);
    platform::exclude_from_capture(&late);
    late.appear();
    compositor.draw({&early, &late});
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(340, 230) == alarm_red; }));
    late.move(450, 320);
    QCursor::pos();
    ASSERT_EQ(grab_screen().pixelColor(340, 230), alarm_red);

    QImage picture;
    ASSERT_TRUE(wait_until([&] { return !(picture = grab_with(grabber, image)).isNull(); }));
    EXPECT_EQ(picture.pixelColor(340, 230), Qt::black) << "where it appeared";
}

// Windows of ours go along with a monitor that moves: its picture is taken only where they stand, and otherwise for
// no longer than a moment.
TEST(screen_grabber, keeps_its_picture_until_the_windows_that_follow_the_monitor_stand_where_it_is)
{
    patch window({100, 100, 80, 60}, sky);
    window.appear();
    ScreenGrabber grabber(0);
    std::optional<Image> image;
    PictureHold hold;
    hold.windows_at(0, 0);
    QImage picture;
    const auto read = [&] { return !(picture = grab_with(grabber, image, hold)).isNull(); };
    ASSERT_TRUE(wait_until(read));
    EXPECT_EQ(picture.pixelColor(140, 130), sky);

    // They set out: what the screen shows meanwhile is not taken.
    hold.windows_moving();
    window.set_colour(alarm_red);
    QElapsedTimer since;
    since.start();
    int taken = 0;
    while (since.elapsed() < 300) {
        taken += read();
        run_events_for(20);
    }
    EXPECT_EQ(taken, 0);
    hold.windows_at(0, 0);
    ASSERT_TRUE(wait_until(read));
    EXPECT_EQ(picture.pixelColor(140, 130), alarm_red);

    // They stand elsewhere, as if the monitor had not come along: only a moment.
    hold.windows_at(1920, 0);
    window.set_colour(sky);
    since.restart();
    ASSERT_TRUE(wait_until(read));
    EXPECT_GE(since.elapsed(), 400);
    EXPECT_EQ(picture.pixelColor(140, 130), sky);
}

// The screen shrinks as the monitor at the left goes, and the monitors move over: the grabber may read the recorded one
// where it was before it hears of the move, beyond the screen's edge, where a copy of the screen is black. A monitor
// that lies partly beyond the screen stands for that moment here. A window of ours in each place has the desktop read
// by painting it out, which is where the black would come from.
TEST(screen_grabber, gives_no_picture_of_a_monitor_while_it_lies_beyond_the_screen)
{
    patch window({100, 100, 80, 60}, sky);
    window.appear();
    std::vector<std::unique_ptr<patch>> ours;
    for (const QRect& place : {QRect(300, 300, 50, 50), QRect(1600, 500, 50, 50)}) {
        ours.push_back(std::make_unique<patch>(place, alarm_red));
        platform::exclude_from_capture(ours.back().get());
        ours.back()->appear();
    }
    const auto set_monitor = [](const QString& geometry) {
        QProcess::execute("xrandr", {"--delmonitor", "part"});
        return QProcess::execute("xrandr", {"--setmonitor", "part", geometry, "screen"}) == 0;
    };
    ASSERT_TRUE(set_monitor("800/200x600/150+0+0"));
    const auto remove_monitor = qScopeGuard([] { QProcess::execute("xrandr", {"--delmonitor", "part"}); });

    ScreenGrabber grabber(0);
    std::optional<Image> image;
    Rect place;
    QImage picture;
    // As the reader asks between pictures: a monitor set by hand raises no event.
    const auto read = [&] {
        grabber.look_around();
        return !(picture = grab_with(grabber, image, {}, &place)).isNull();
    };
    ASSERT_TRUE(wait_until(read));
    ASSERT_EQ(picture.size(), QSize(800, 600));
    EXPECT_EQ(picture.pixelColor(140, 130), sky);

    // Its right part beyond the screen, for as long as a few pictures take once the grabber knows.
    ASSERT_TRUE(set_monitor("800/200x600/150+1500+400"));
    const Rect beyond = {1500, 400, 800, 600};
    int tries = 0;
    int taken = 0;
    const auto read_there = [&] {
        window.set_colour(++tries % 2 ? sky : grass);
        const bool given = read();
        taken += given && place == beyond;
        return place == beyond;
    };
    ASSERT_TRUE(wait_until(read_there)) << "the monitor is not looked for there";
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 300) {
        read_there();
        run_events_for(20);
    }
    EXPECT_EQ(taken, 0) << "a picture there shows " << picture.pixelColor(700, 300).name().toStdString();

    // Back on the screen, it is read again.
    ASSERT_TRUE(set_monitor("800/200x600/150+0+0"));
    window.set_colour(grass);
    ASSERT_TRUE(wait_until([&] { return read() && picture.pixelColor(140, 130) == grass; }));
}

TEST(screen_grabber, around_a_marked_window_is_the_desktop_that_the_compositing_manager_paints)
{
    if (XConnection().has_compositing_manager())
        GTEST_SKIP() << "stands in for the compositing manager itself";
    const named_wallpaper wallpaper(Qt::yellow);

    // One manager paints the wallpaper that the root names; another paints black where no window is.
    for (const bool paints_wallpaper : {true, false}) {
        SCOPED_TRACE(paints_wallpaper ? "wallpaper painted" : "black desktop");
        const QColor desktop = paints_wallpaper ? QColor(Qt::yellow) : QColor(Qt::black);
        lagging_compositor compositor;
        patch bar({200, 150, 160, 50}, alarm_red);
        platform::exclude_from_capture(&bar);
        bar.appear();
        compositor.draw({&bar}, paints_wallpaper);
        ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(280, 175) == alarm_red; }));
        ASSERT_EQ(grab_screen().pixelColor(170, 175), desktop);

        ScreenGrabber grabber(0);
        std::optional<Image> image;
        for (int frame = 0; frame < 3; ++frame) {
            const QImage picture = grab_with(grabber, image);
            ASSERT_FALSE(picture.isNull());
            // Under the bar, and beside it where a shadow might be.
            for (const QPoint point : {QPoint(280, 175), QPoint(170, 175), QPoint(280, 225), QPoint(600, 400)})
                EXPECT_EQ(picture.pixelColor(point), desktop) << frame << " at " << point.x() << "," << point.y();
            compositor.draw({&bar}, paints_wallpaper);
        }
    }
}

namespace {

/// A plain X window whose program paints what has been exposed only a while later, or only when told, as a busy
/// program does. It paints sky when it first shows and grass where it is exposed after that, so that a picture tells
/// what the program painted again from what lay beside it.
class slow_painter
{
public:
    slow_painter(const QRect& place, std::optional<std::chrono::milliseconds> delay)
        : m_window(xcb_generate_id(m_x))
        , m_delay(delay)
    {
        const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 1, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_window, m_x.root(), int16_t(place.x()), int16_t(place.y()),
                          uint16_t(place.width()), uint16_t(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          m_x.screen().root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                          values);
        xcb_map_window(m_x, m_window);
        xcb_flush(m_x);
        m_program = std::thread([this] { run(); });
    }
    ~slow_painter()
    {
        m_stopping = true;
        m_program.join();
        xcb_destroy_window(m_x, m_window);
        m_x.take_events();
    }

    xcb_window_t id() const { return m_window; }
    /// Has what was exposed painted now.
    void paint_now() { m_told = true; }

private:
    void run()
    {
        bool shown = false;
        std::vector<xcb_rectangle_t> exposed;
        auto due = std::chrono::steady_clock::time_point::max();
        while (!m_stopping) {
            pollfd connection = {xcb_get_file_descriptor(m_x), POLLIN, 0};
            poll(&connection, 1, 5);
            for (const auto& event : m_x.poll_events()) {
                if (event_type(*event) != XCB_EXPOSE)
                    continue;
                const auto& expose = reinterpret_cast<const xcb_expose_event_t&>(*event);
                exposed.push_back({int16_t(expose.x), int16_t(expose.y), expose.width, expose.height});
                if (expose.count == 0 && !shown) {
                    shown = true;
                    fill(sky, {{0, 0, 0x7FFF, 0x7FFF}});
                    exposed.clear();
                } else if (expose.count == 0 && m_delay) {
                    due = std::chrono::steady_clock::now() + *m_delay;
                }
            }
            if (!exposed.empty() && (m_told || std::chrono::steady_clock::now() >= due)) {
                fill(grass, exposed);
                exposed.clear();
                due = std::chrono::steady_clock::time_point::max();
            }
        }
    }

    void fill(QColor colour, const std::vector<xcb_rectangle_t>& parts)
    {
        const xcb_render_color_t value = {uint16_t(colour.red() * 257), uint16_t(colour.green() * 257),
                                          uint16_t(colour.blue() * 257), 0xFFFF};
        xcb_render_fill_rectangles(m_x, XCB_RENDER_PICT_OP_SRC, m_x.make_picture(m_window, m_x.screen().root_visual),
                                   value, uint32_t(parts.size()), parts.data());
        xcb_flush(m_x);
    }

    XConnection m_x;
    const xcb_window_t m_window;
    const std::optional<std::chrono::milliseconds> m_delay;
    std::atomic<bool> m_told = false;
    std::atomic<bool> m_stopping = false;
    std::thread m_program; ///< Last, so that it starts after everything else is there.
};

/// A slow program's window with a window in alarm red over its middle, as the screen shows them.
struct covered_painter {
    covered_painter(std::optional<std::chrono::milliseconds> delay, bool marked) : below({100, 100, 300, 200}, delay)
    {
        shown = wait_until([] { return grab_screen().pixelColor(250, 200) == sky; });
        if (marked)
            platform::exclude_from_capture(&over);
        over.appear();
        shown = shown && wait_until([] { return grab_screen().pixelColor(250, 200) == alarm_red; });
    }

    bool shown = false;
    slow_painter below;
    patch over{{150, 150, 200, 100}, alarm_red};
};

} // namespace

TEST(screen_grabber, a_window_under_a_marked_one_is_read_without_it_however_slowly_its_program_paints)
{
    if (XConnection().has_compositing_manager())
        GTEST_SKIP() << "every window is drawn whole already";
    using namespace std::chrono_literals;
    const struct {
        const char* program;
        std::optional<std::chrono::milliseconds> delay;
    } cases[] = {{"paints 200 ms after it is exposed", 200ms}, {"paints only when told", std::nullopt}};
    for (const auto& [program, delay] : cases) {
        SCOPED_TRACE(program);
        covered_painter windows(delay, true);
        ASSERT_TRUE(windows.shown);

        // The grabber redirects the windows as it reads its first picture.
        ScreenGrabber grabber(0);
        std::optional<Image> image;
        const QImage first = grab_with(grabber, image);
        ASSERT_FALSE(first.isNull());
        for (const QPoint point : {QPoint(150, 150), QPoint(250, 200), QPoint(349, 249)}) {
            EXPECT_NE(first.pixelColor(point).name(), alarm_red.name()) << point.x() << "," << point.y();
            EXPECT_NE(first.pixelColor(point).name(), QColor(Qt::black).name()) << point.x() << "," << point.y();
        }
        if (delay) {
            EXPECT_EQ(first.pixelColor(250, 200).name(), grass.name()) << "what the program painted is awaited";
            continue;
        }
        EXPECT_EQ(first.pixelColor(250, 200).name(), sky.name()) << "what lies beside stands in until it paints";
        windows.below.paint_now();
        QImage later;
        EXPECT_TRUE(wait_until([&] {
            return !(later = grab_with(grabber, image)).isNull() && later.pixelColor(250, 200) == grass &&
                   later.pixelColor(150, 150) == grass;
        }));
    }
}

TEST(window_grabber, a_covered_window_is_read_without_what_covered_it_however_slowly_its_program_paints)
{
    if (XConnection().has_compositing_manager())
        GTEST_SKIP() << "every window is drawn whole already";
    covered_painter windows(std::nullopt, false);
    ASSERT_TRUE(windows.shown);

    WindowGrabber grabber(windows.below.id());
    std::optional<Image> image;
    const QImage first = grab_with(grabber, image);
    ASSERT_EQ(first.size(), QSize(300, 200));
    for (const QPoint point : {QPoint(50, 50), QPoint(150, 100), QPoint(249, 149)})
        EXPECT_EQ(first.pixelColor(point).name(), sky.name()) << point.x() << "," << point.y();
    windows.below.paint_now();
    QImage later;
    EXPECT_TRUE(wait_until([&] {
        return !(later = grab_with(grabber, image)).isNull() && later.pixelColor(150, 100) == grass &&
               later.pixelColor(0, 0) == sky;
    }));
}

TEST(after_windows_hidden, goes_on_once_what_our_window_covered_has_been_painted_again)
{
    if (XConnection().has_compositing_manager())
        GTEST_SKIP() << "what is uncovered is drawn whole already";
    using namespace std::chrono_literals;
    const struct {
        const char* program;
        std::optional<std::chrono::milliseconds> delay;
    } cases[] = {{"paints 300 ms after it is exposed", 300ms}, {"paints only when told", std::nullopt}};
    for (const auto& [program, delay] : cases) {
        SCOPED_TRACE(program);
        covered_painter windows(delay, false);
        ASSERT_TRUE(windows.shown);

        windows.over.hide();
        QEventLoop loop;
        std::optional<QColor> seen;
        platform::after_windows_hidden(&loop, [&] {
            seen = grab_screen().pixelColor(250, 200);
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_TRUE(seen) << "a program that never paints is not waited for";
        if (delay) {
            EXPECT_EQ(seen->name(), grass.name());
        }
        windows.below.paint_now();
    }
}
