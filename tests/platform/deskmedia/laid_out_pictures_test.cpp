// On a software renderer, recordings of windows alone, or of a camera alone, make their pictures on the processor from
// the sources' own pixels, laid out as the canvas would show them.

#include "platform/deskmedia/output/picture_feed.h"
#include "plugins/pushmedia/frame_sink.h"
#include "tests/platform/deskmedia/patch.h"
#include "tests/platform/deskmedia/studio.h"
#include "tests/support/picture_path.h"
#include "tests/support/x11_tools.h"

#include <util/platform.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace deskmedia;
using namespace support;

namespace {

QString latest_path()
{
    return latest_picture_path(logged_lines().join('\n'));
}

QString expected_path(const char* straight)
{
    return picture_path_for(logged_lines().join('\n'), straight);
}

/// Four quadrants of their own colours, so that a place, a size and a crop show in a frame.
class quadrants : public QWidget
{
public:
    static inline const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

    explicit quadrants(const QRect& place) : QWidget(nullptr, Qt::X11BypassWindowManagerHint) { setGeometry(place); }

    void appear()
    {
        show();
        (void)QTest::qWaitForWindowExposed(this, 30000);
        repaint();
        QCursor::pos();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int half_width = width() / 2;
        const int half_height = height() / 2;
        painter.fillRect(0, 0, half_width, half_height, colours[0]);
        painter.fillRect(half_width, 0, width() - half_width, half_height, colours[1]);
        painter.fillRect(0, half_height, half_width, height() - half_height, colours[2]);
        painter.fillRect(half_width, half_height, width() - half_width, height() - half_height, colours[3]);
    }
};

/// The bounds of where a frame shows a colour.
QRect where_shown(const QImage& frame, QColor colour)
{
    QRect found;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (similar(frame.pixelColor(x, y), colour, 40))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

void expect_constant_rate(const media& recording)
{
    for (size_t i = 1; i < recording.frame_times.size(); ++i)
        ASSERT_NEAR(recording.frame_times[i] - recording.frame_times[i - 1], 1 / 30.0, 0.002) << i;
}

double psnr(const QImage& a, const QImage& b)
{
    double error = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int red = p.red() - q.red();
            const int green = p.green() - q.green();
            const int blue = p.blue() - q.blue();
            error += red * red + green * green + blue * blue;
        }
    }
    const double mean = error / (3.0 * a.width() * a.height());
    return 10 * std::log10(255.0 * 255.0 / std::max(mean, 1e-9));
}

/// The colour of a picture numbered so, far from that of the one before.
QColor changing_colour(int number)
{
    return QColor::fromHsv(number * 97 % 360, 200, 60 + number * 53 % 180);
}

/// Paints a window in a new colour every few milliseconds, on a connection of its own, for as long as it lives.
class changing_window
{
public:
    explicit changing_window(xcb_window_t window) : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_thread = std::thread([this, window] {
            const xcb_gcontext_t gc = xcb_generate_id(m_connection);
            xcb_create_gc(m_connection, gc, window, 0, nullptr);
            const xcb_rectangle_t whole = {0, 0, 4096, 4096};
            for (int number = 0; !m_stop; ++number) {
                const QRgb colour = changing_colour(number).rgb();
                xcb_change_gc(m_connection, gc, XCB_GC_FOREGROUND, &colour);
                xcb_poly_fill_rectangle(m_connection, window, gc, 1, &whole);
                free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
    }
    ~changing_window()
    {
        m_stop = true;
        m_thread.join();
        xcb_disconnect(m_connection);
    }
    changing_window(const changing_window&) = delete;
    changing_window& operator=(const changing_window&) = delete;

    /// While held, the server serves the painting alone: whoever reads the window waits, and the window goes on
    /// changing. A server held by anyone else would stop the painting too, and a reader that sees nothing change
    /// rightly reads nothing late.
    void hold(bool held)
    {
        held ? (void)xcb_grab_server(m_connection) : (void)xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t* const m_connection;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

/// The repeats that the log counts in these lines: the recording's, and those of a source that the canvas shows.
struct logged_repeats {
    int repeated = 0;
    int frames = -1;
};

logged_repeats repeats_in(const QStringList& lines)
{
    static const QRegularExpression recording(R"((\d+) of (\d+) frames repeats? the picture before: )");
    static const QRegularExpression source(R"(in (\d+) of \d+ frames the recording shows the picture before again)");
    logged_repeats found;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch match = recording.match(line); match.hasMatch()) {
            EXPECT_EQ(found.frames, -1) << "counted twice: " << qPrintable(line);
            found.repeated += match.captured(1).toInt();
            found.frames = match.captured(2).toInt();
        } else if (const QRegularExpressionMatch match = source.match(line); match.hasMatch()) {
            found.repeated += match.captured(1).toInt();
        }
    }
    return found;
}

/// Pushes colour bars into a camera source at 30 frames a second for as long as it lives, as the program's camera does.
class pushed_camera
{
public:
    static inline const QColor bars[] = {Qt::white,   Qt::yellow, Qt::cyan, Qt::green,
                                         Qt::magenta, Qt::red,    Qt::blue, {30, 30, 30}};

    pushed_camera(obs_source_t* source, QSize size) : m_source(source), m_picture(size, QImage::Format_RGBA8888)
    {
        QPainter painter(&m_picture);
        const int bar = size.width() / int(std::size(bars));
        for (size_t i = 0; i < std::size(bars); ++i)
            painter.fillRect(int(i) * bar, 0, bar, size.height(), bars[i]);
        m_thread = std::thread([this] {
            // Numbered by the frames pushed, so that no frame has the colour of the one before, however long a hold.
            for (int number = 0; !m_stop;) {
                if (m_held) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                m_mutex.lock();
                if (m_changing)
                    m_picture.fill(changing_colour(number++));
                obs_source_frame2 frame = {};
                frame.data[0] = m_picture.bits();
                frame.linesize[0] = uint32_t(m_picture.bytesPerLine());
                frame.width = uint32_t(m_picture.width());
                frame.height = uint32_t(m_picture.height());
                frame.format = VIDEO_FORMAT_RGBA;
                frame.range = VIDEO_RANGE_FULL;
                frame.timestamp = os_gettime_ns();
                pushmedia::push_frame(m_source, &frame);
                m_mutex.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
        });
    }
    ~pushed_camera()
    {
        m_stop = true;
        m_thread.join();
    }
    pushed_camera(const pushed_camera&) = delete;
    pushed_camera& operator=(const pushed_camera&) = delete;

    int bar_width(int frame_width) const { return frame_width / int(std::size(bars)); }

    /// The frames from the next on show this colour alone.
    void set_colour(QColor colour)
    {
        const std::lock_guard lock(m_mutex);
        m_picture.fill(colour);
    }

    /// From the next frame on, each shows a colour of its own.
    void change_every_frame() { m_changing = true; }

    /// No frames come while it is held.
    void hold(bool held) { m_held = held; }

private:
    obs_source_t* const m_source;
    std::mutex m_mutex;
    QImage m_picture; ///< Guarded by the mutex.
    std::atomic<bool> m_changing = false;
    std::atomic<bool> m_held = false;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

class laid_out_pictures : public studio
{
protected:
    void TearDown() override
    {
        qunsetenv(canvas_only_variable);
        studio::TearDown();
    }

    void new_scene()
    {
        scene = obs_scene_create_private("scene");
        obs_set_output_source(0, obs_scene_get_source(scene));
    }

    obs_sceneitem_t* add_window(const QWidget& window, bool with_pointer = false)
    {
        const OBSSourceAutoRelease source =
            obs_source_create_private(id::window_capture, "window",
                                      obs_settings({{key::window, "0x" + QString::number(window.winId(), 16)},
                                                    {key::capture_cursor, with_pointer}}));
        return obs_scene_add(scene, source);
    }

    obs_sceneitem_t* add_camera()
    {
        const OBSSourceAutoRelease source = obs_source_create_private("pushmedia", "camera", nullptr);
        obs_source_set_async_unbuffered(source, true);
        return obs_scene_add(scene, source);
    }

    /// Records the scene for a while on the path that the environment asks for, and answers the file.
    media record(const QJsonObject& settings = {}, int ms = 800)
    {
        recorder file(folder.filePath("laid_out.mp4"), settings);
        EXPECT_TRUE(file.start());
        recorded_path = latest_path();
        run_events_for(ms);
        return file.finish();
    }

    /// The same scene recorded straight and through the canvas.
    std::pair<media, media> record_both(const QJsonObject& settings = {})
    {
        media straight = record(settings);
        straight_path = recorded_path;
        qputenv(canvas_only_variable, "1");
        media canvas_path = record(settings);
        qunsetenv(canvas_only_variable);
        EXPECT_EQ(recorded_path, through_canvas);
        return {std::move(straight), std::move(canvas_path)};
    }

    QString recorded_path;
    QString straight_path;
};

} // namespace

TEST_F(laid_out_pictures, windows_alone_and_a_camera_alone_are_made_on_the_processor_and_the_rest_on_the_canvas)
{
    patch first({700, 100, 200, 100}, sky);
    first.appear();
    patch second({700, 300, 200, 100}, grass);
    second.appear();
    struct scene_case {
        const char* name;
        std::function<void()> build;
        const char* straight; ///< The way without the canvas; null for the canvas.
    };
    const scene_case cases[] = {
        {"a window alone", [&] { add_window(first); }, windows_straight},
        {"two windows and the sound",
         [&] {
             add_window(first);
             add_window(second);
             add(id::output_capture);
         },
         windows_straight},
        {"a window and a hidden one",
         [&] {
             obs_sceneitem_set_visible(add_window(first), false);
             add_window(second);
         },
         windows_straight},
        {"a camera alone", [&] { add_camera(); }, camera_straight},
        {"a window with a filter",
         [&] {
             obs_sceneitem_t* item = add_window(first);
             const OBSSourceAutoRelease crop =
                 obs_source_create_private(id::crop_filter, "crop", obs_settings({{key::left, 10}}));
             obs_source_filter_add(obs_sceneitem_get_source(item), crop);
         },
         nullptr},
        {"a turned window", [&] { obs_sceneitem_set_rot(add_window(first), 90); }, nullptr},
        {"a mirrored window",
         [&] {
             const vec2 mirrored = {-1, 1};
             obs_sceneitem_set_scale(add_window(first), &mirrored);
         },
         nullptr},
        {"a camera beside a window",
         [&] {
             add_camera();
             add_window(first);
         },
         nullptr},
        {"a window beside the screen",
         [&] {
             add_window(first);
             add(id::monitor_capture);
         },
         nullptr},
    };
    for (const scene_case& c : cases) {
        SCOPED_TRACE(c.name);
        new_scene();
        c.build();
        const media recording = record({}, 300);
        EXPECT_EQ(recorded_path, c.straight ? expected_path(c.straight) : through_canvas);
        EXPECT_FALSE(recording.frame_times.empty());
    }
}

// While the pictures come from the sources themselves, libobs draws nothing of the scene, which would cost a software
// renderer every frame (a cropped window is drawn into a texture of its own), yet the sources go on capturing. The
// scene is drawn again once the recording ends, and all along when the pictures come through the canvas.
TEST_F(laid_out_pictures, the_scene_is_not_drawn_while_the_sources_pictures_are_recorded_and_comes_back_after)
{
    patch window({700, 100, 200, 100}, sky);
    window.appear();
    obs_sceneitem_t* item = add_window(window);
    const obs_sceneitem_crop crop = {20, 10, 20, 10};
    obs_sceneitem_set_crop(item, &crop);
    obs_source_t* source = obs_sceneitem_get_source(item);
    obs_source_t* shown = obs_scene_get_source(scene);
    run_events_for(200);
    for (const bool through_the_canvas : {false, true}) {
        SCOPED_TRACE(through_the_canvas ? "through the canvas" : "straight");
        if (through_the_canvas)
            qputenv(canvas_only_variable, "1");
        recorder file(folder.filePath("aside.mp4"));
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), through_the_canvas ? through_canvas : expected_path(windows_straight));
        run_events_for(300);
        const OBSSourceAutoRelease drawn = obs_get_output_source(0);
        EXPECT_EQ(drawn.Get(), through_the_canvas ? shown : nullptr);
        EXPECT_TRUE(obs_source_active(source));
        EXPECT_TRUE(obs_source_showing(source));
        // The window changes while it is recorded, and the file shows it.
        window.set_colour(grass);
        run_events_for(500);
        const media recording = file.finish();
        EXPECT_EQ(where_shown(recording.last_frame, grass).size(), QSize(160, 80));
        const OBSSourceAutoRelease back = obs_get_output_source(0);
        EXPECT_EQ(back.Get(), shown);
        EXPECT_TRUE(obs_source_active(source));
        qunsetenv(canvas_only_variable);
        window.set_colour(sky);
        run_events_for(200);
    }

    // A camera's scene steps aside too: its source says that it may give sound, which it never does.
    obs_sceneitem_remove(item);
    obs_sceneitem_t* camera_item = add_camera();
    pushed_camera camera(obs_sceneitem_get_source(camera_item), QSize(320, 240));
    camera.set_colour(sky);
    run_events_for(200);
    recorder file(folder.filePath("camera_aside.mp4"));
    ASSERT_TRUE(file.start());
    EXPECT_EQ(latest_path(), expected_path(camera_straight));
    run_events_for(300);
    const OBSSourceAutoRelease drawn = obs_get_output_source(0);
    EXPECT_EQ(drawn.Get(), nullptr);
    camera.set_colour(grass);
    run_events_for(500);
    EXPECT_TRUE(similar(file.finish().last_frame.pixelColor(160, 120), grass));
    const OBSSourceAutoRelease back = obs_get_output_source(0);
    EXPECT_EQ(back.Get(), shown);
}

// The program lets libobs's clock go slowly while nothing draws its canvas: a recording of a window, a camera or the
// screen keeps its own rate and every change of its picture all the same.
TEST_F(laid_out_pictures, a_window_a_camera_or_the_screen_keeps_its_rate_and_its_changes_while_libobs_ticks_slowly)
{
    patch window({0, 0, 200, 200}, sky);
    window.appear();
    for (const char* kind : {windows_straight, camera_straight, screen_straight}) {
        SCOPED_TRACE(kind);
        new_scene();
        std::optional<pushed_camera> camera;
        if (kind == camera_straight)
            camera.emplace(obs_sceneitem_get_source(add_camera()), QSize(200, 200));
        else if (kind == windows_straight)
            add_window(window);
        else
            add(id::monitor_capture, {{key::capture_cursor, false}});
        const auto paint = [&](QColor colour) { camera ? camera->set_colour(colour) : window.set_colour(colour); };
        paint(sky);
        run_events_for(300);

        recorder file(folder.filePath(QString(kind) + "_slow_clock.mp4"));
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), expected_path(kind));
        ASSERT_EQ(reset_video(2), OBS_VIDEO_SUCCESS);
        const auto back_to_30 = qScopeGuard([] { reset_video(30); });
        // Ten changes a second for two seconds.
        QElapsedTimer clock;
        clock.start();
        for (int change = 1; change <= 20; ++change) {
            paint(change % 2 ? grass : sky);
            run_events_for(100);
        }
        const double seconds = clock.elapsed() / 1000.0;
        int changes = 0;
        bool was_grass = false;
        const media recording = file.finish([&](const QImage& frame, double) {
            const bool is_grass = similar(frame.pixelColor(100, 100), grass, 40);
            changes += is_grass != was_grass;
            was_grass = is_grass;
        });
        expect_constant_rate(recording);
        EXPECT_GE(double(recording.frame_times.size()), (seconds + 0.2) * 30 * 0.9);
        EXPECT_GE(changes, 16);
    }
}

// While a recording takes a source's pictures straight, the canvas does not record them: a picture that comes late is
// counted by the recording, and not again by the source for libobs's ticks, which then draw nothing.
TEST_F(laid_out_pictures, a_late_picture_is_counted_by_the_recording_alone_while_it_takes_the_pictures_straight)
{
    patch window({0, 0, 200, 200}, sky);
    window.appear();
    xcb_connection_t* grabber = xcb_connect(nullptr, nullptr);
    const auto disconnect = qScopeGuard([&] { xcb_disconnect(grabber); });
    for (const char* kind : {windows_straight, screen_straight}) {
        SCOPED_TRACE(kind);
        new_scene();
        obs_sceneitem_t* item = nullptr;
        if (kind == windows_straight) {
            item = add_window(window);
        } else {
            // The scene holds the item.
            const OBSSceneItemAutoRelease found =
                obs_scene_sceneitem_from_source(scene, add(id::monitor_capture, {{key::capture_cursor, false}}));
            item = found.Get();
        }
        run_events_for(300);
        const int logged_before = int(logged_lines().size());
        {
            recorder file(folder.filePath(QString(kind) + "_late.mp4"));
            ASSERT_TRUE(file.start());
            EXPECT_EQ(latest_path(), expected_path(kind));
            ASSERT_EQ(reset_video(2), OBS_VIDEO_SUCCESS);
            const auto back_to_30 = qScopeGuard([] { reset_video(30); });
            run_events_for(300);
            // The server serves nobody else for a while, and the source's reader waits.
            xcb_grab_server(grabber);
            xcb_flush(grabber);
            std::this_thread::sleep_for(std::chrono::milliseconds(1600));
            xcb_ungrab_server(grabber);
            xcb_flush(grabber);
            run_events_for(500);
            file.finish();
        }
        // A tick that finds the source hidden lets its reader go, and the source says what it counted.
        obs_sceneitem_set_visible(item, false);
        run_events_for(500);
        const QString logged = logged_lines().mid(logged_before).join('\n');
        EXPECT_TRUE(logged.contains(QRegularExpression("frames repeat the picture before: \\d+ as (a window's|the "
                                                       "screen's) picture was not read in time")))
            << qPrintable(logged);
        EXPECT_FALSE(logged.contains("the recording shows the picture before again")) << qPrintable(logged);
    }
}

// Placed, scaled, cropped and stretched as the chooser leaves them, on a canvas that is scaled to the output or not,
// with the pointer over one of them.
TEST_F(laid_out_pictures, windows_are_where_the_canvas_shows_them_with_the_pointer)
{
    patch ground({0, 0, 1200, 800}, Qt::white);
    ground.appear();
    quadrants front({60, 60, 300, 200});
    QPixmap square(16, 16);
    square.fill(Qt::magenta);
    front.setCursor(QCursor(square, 0, 0));
    front.appear();
    quadrants back({500, 100, 240, 160});
    back.appear();
    xdotool({"mousemove", "160", "180"}); // 100, 120 in the front window
    const auto pointer_away = qScopeGuard([] { xdotool({"mousemove", "1500", "900"}); });

    struct layout_case {
        const char* name;
        std::function<void(obs_sceneitem_t* front, obs_sceneitem_t* back)> lay_out;
        QJsonObject settings;
    };
    const layout_case cases[] = {
        {"placed",
         [](obs_sceneitem_t* front, obs_sceneitem_t* back) {
             const vec2 at = {31, 17};
             obs_sceneitem_set_pos(front, &at);
             const vec2 beside = {400, 250};
             obs_sceneitem_set_pos(back, &beside);
         },
         {}},
        {"one scaled, one cropped, overlapping",
         [](obs_sceneitem_t* front, obs_sceneitem_t* back) {
             const vec2 at = {200, 120};
             obs_sceneitem_set_pos(front, &at);
             const vec2 half = {0.5, 0.75};
             obs_sceneitem_set_scale(front, &half);
             const obs_sceneitem_crop crop = {30, 20, 10, 40};
             obs_sceneitem_set_crop(back, &crop);
             const vec2 corner = {100, 80};
             obs_sceneitem_set_pos(back, &corner);
         },
         {}},
        {"stretched over a box and fitted into another",
         [](obs_sceneitem_t* front, obs_sceneitem_t* back) {
             obs_sceneitem_set_bounds_type(front, OBS_BOUNDS_STRETCH);
             const vec2 box = {500, 150};
             obs_sceneitem_set_bounds(front, &box);
             const vec2 at = {20, 300};
             obs_sceneitem_set_pos(front, &at);
             obs_sceneitem_set_bounds_type(back, OBS_BOUNDS_SCALE_INNER);
             const vec2 fit = {200, 300};
             obs_sceneitem_set_bounds(back, &fit);
             const vec2 corner = {420, 10};
             obs_sceneitem_set_pos(back, &corner);
         },
         {}},
        {"placed on a canvas scaled to the output",
         [](obs_sceneitem_t* front, obs_sceneitem_t* back) {
             const vec2 at = {40, 30};
             obs_sceneitem_set_pos(front, &at);
             const vec2 beside = {380, 200};
             obs_sceneitem_set_pos(back, &beside);
         },
         {{key::scale_width, 320}, {key::scale_height, 240}}},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.name);
        new_scene();
        obs_sceneitem_t* back_item = add_window(back);
        obs_sceneitem_t* front_item = add_window(front, true);
        c.lay_out(front_item, back_item);
        run_events_for(500);
        // libobs's own drawing of the scene, before it is converted: where the chooser has put each part.
        const QImage drawn = scene_picture();
        const auto [straight, canvas_path] = record_both(c.settings);
        EXPECT_EQ(straight_path, expected_path(windows_straight));
        ASSERT_EQ(straight.last_frame.size(), canvas_path.last_frame.size());
        const QImage layout = drawn.scaled(straight.last_frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A window at an odd place shares colour samples with what lies beside it, and its own are those of the
        // frame's pixel pairs, as on the canvas.
        EXPECT_GE(psnr(straight.last_frame, layout), psnr(canvas_path.last_frame, layout) - 0.5)
            << psnr(straight.last_frame, layout) << " against the canvas's " << psnr(canvas_path.last_frame, layout);
        const auto expect_near = [&](const QRect& ours, const QRect& laid_out, const char* what) {
            EXPECT_LE(std::abs(ours.left() - laid_out.left()), 1) << what;
            EXPECT_LE(std::abs(ours.top() - laid_out.top()), 1) << what;
            EXPECT_LE(std::abs(ours.right() - laid_out.right()), 1) << what;
            EXPECT_LE(std::abs(ours.bottom() - laid_out.bottom()), 1) << what;
        };
        for (const QColor& colour : quadrants::colours)
            expect_near(where_shown(straight.last_frame, colour), where_shown(layout, colour),
                        qPrintable(colour.name()));
        const QRect pointer = where_shown(straight.last_frame, Qt::magenta);
        EXPECT_FALSE(pointer.isEmpty());
        expect_near(pointer, where_shown(layout, Qt::magenta), "the pointer");
    }
}

TEST_F(laid_out_pictures, a_cameras_bars_keep_their_colours_and_its_picture_stays_when_its_frames_stop)
{
    obs_sceneitem_t* item = add_camera();
    obs_sceneitem_set_bounds_type(item, OBS_BOUNDS_STRETCH);
    const vec2 whole = {float(canvas.width()), float(canvas.height())};
    obs_sceneitem_set_bounds(item, &whole);
    std::optional<pushed_camera> camera(std::in_place, obs_sceneitem_get_source(item), QSize(320, 240));
    run_events_for(300);

    const auto [straight, canvas_path] = record_both();
    EXPECT_EQ(straight_path, expected_path(camera_straight));
    ASSERT_EQ(straight.last_frame.size(), canvas);
    ASSERT_EQ(canvas_path.last_frame.size(), canvas);
    for (size_t i = 0; i < std::size(pushed_camera::bars); ++i) {
        const QPoint middle(int(i) * camera->bar_width(canvas.width()) + camera->bar_width(canvas.width()) / 2, 240);
        const QColor ours = straight.last_frame.pixelColor(middle);
        const QColor theirs = canvas_path.last_frame.pixelColor(middle);
        EXPECT_TRUE(similar(ours, theirs, 3))
            << ours.name().toStdString() << " against " << theirs.name().toStdString();
        EXPECT_TRUE(similar(ours, pushed_camera::bars[i], 8)) << ours.name().toStdString();
    }

    const int white_bar = camera->bar_width(canvas.width()) / 2;
    // A camera that stops sending keeps its last picture in the file, at the recording's rate.
    recorder file(folder.filePath("stopped.mp4"));
    ASSERT_TRUE(file.start());
    run_events_for(300);
    camera.reset();
    run_events_for(700);
    const media stopped = file.finish();
    EXPECT_GE(stopped.frame_times.size(), 25U);
    EXPECT_TRUE(similar(stopped.last_frame.pixelColor(white_bar, 240), Qt::white, 8));
}

// What a window does while it is recorded comes out as it does on the canvas: covered it stays whole, moved it stays,
// resized it shows its new size, minimised and closed its last picture stays; the rate stays constant throughout.
TEST_F(laid_out_pictures, a_window_covered_moved_resized_minimised_and_closed_is_recorded_as_on_the_canvas)
{
    struct phase {
        const char* name;
        QColor inside;   ///< At (50, 50) of the frame.
        QColor widened;  ///< At (250, 130), which only the resized window reaches.
        double from = 0; ///< Seconds into the recording.
        double to = 0;
    };
    const auto record_phases = [&](std::vector<phase>& phases) {
        auto window = std::make_unique<patch>(QRect(700, 100, 200, 100), sky, Qt::Window);
        window->appear();
        patch cover({650, 50, 400, 300}, alarm_red);
        new_scene();
        add_window(*window);
        run_events_for(500);
        recorder file(folder.filePath("changes.mp4"));
        EXPECT_TRUE(file.start());
        recorded_path = latest_path();
        QElapsedTimer clock;
        clock.start();
        const auto hold = [&](const char* name, QColor inside, QColor widened) {
            const double from = clock.elapsed() / 1000.0;
            run_events_for(700);
            // The middle of the phase, well away from the change at each end.
            phases.push_back({name, inside, widened, from + 0.3, clock.elapsed() / 1000.0 - 0.1});
        };
        hold("as it is", sky, Qt::black);
        cover.appear();
        hold("covered", sky, Qt::black);
        window->move(500, 400);
        hold("moved", sky, Qt::black);
        window->resize(300, 150);
        window->set_colour(grass);
        hold("resized", grass, grass);
        window->showMinimized();
        hold("minimised", grass, grass);
        window->showNormal();
        window->set_colour(sky);
        hold("restored", sky, sky);
        window.reset();
        hold("closed", sky, sky);
        std::vector<std::pair<double, QImage>> frames;
        const media recording = file.finish(
            [&](const QImage& frame, double seconds) { frames.emplace_back(seconds, frame.copy(0, 0, 300, 150)); });
        return std::make_pair(recording, frames);
    };

    std::vector<phase> straight_phases;
    const auto [straight, straight_frames] = record_phases(straight_phases);
    EXPECT_EQ(recorded_path, expected_path(windows_straight));
    qputenv(canvas_only_variable, "1");
    std::vector<phase> canvas_phases;
    const auto [canvas_file, canvas_frames] = record_phases(canvas_phases);
    EXPECT_EQ(recorded_path, through_canvas);

    for (const media* file : {&straight, &canvas_file}) {
        EXPECT_GT(file->frame_times.size(), 100U);
        expect_constant_rate(*file);
    }
    const auto check = [](const std::vector<std::pair<double, QImage>>& frames, const std::vector<phase>& phases,
                          const char* path) {
        for (const phase& p : phases) {
            int seen = 0;
            for (const auto& [seconds, frame] : frames) {
                if (seconds < p.from || seconds > p.to)
                    continue;
                ++seen;
                EXPECT_TRUE(similar(frame.pixelColor(50, 50), p.inside, 40))
                    << path << ", " << p.name << " at " << seconds
                    << " s: " << frame.pixelColor(50, 50).name().toStdString();
                EXPECT_TRUE(similar(frame.pixelColor(250, 130), p.widened, 40))
                    << path << ", " << p.name << " at " << seconds
                    << " s: " << frame.pixelColor(250, 130).name().toStdString();
            }
            EXPECT_GT(seen, 5) << path << ", " << p.name;
        }
    };
    check(straight_frames, straight_phases, "straight");
    check(canvas_frames, canvas_phases, "canvas");
}

// A pause leaves out the same time from the pictures and the sound, on each way without the canvas.
TEST_F(laid_out_pictures, flash_and_beep_stay_together_across_pauses_for_a_window_and_a_camera)
{
    {
        SCOPED_TRACE("a window");
        patch flash({0, 0, 200, 200}, Qt::blue, Qt::Window);
        flash.appear();
        new_scene();
        add_window(flash);
        add(id::output_capture);
        run_events_for(500);
        recorder file(folder.filePath("window.mp4"));
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), expected_path(windows_straight));
        const media recording = flash_and_beep_across_pauses(
            file, [&](QColor colour) { flash.set_colour(colour); }, 10, 5);
        expect_constant_rate(recording);
    }
    {
        SCOPED_TRACE("a camera");
        new_scene();
        obs_sceneitem_t* item = add_camera();
        obs_sceneitem_set_bounds_type(item, OBS_BOUNDS_STRETCH);
        const vec2 whole = {float(canvas.width()), float(canvas.height())};
        obs_sceneitem_set_bounds(item, &whole);
        add(id::output_capture);
        pushed_camera camera(obs_sceneitem_get_source(item), QSize(320, 240));
        camera.set_colour(Qt::blue);
        run_events_for(500);
        recorder file(folder.filePath("camera.mp4"));
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), expected_path(camera_straight));
        // The camera's next frame shows the colour, as a window's next picture does.
        const media recording = flash_and_beep_across_pauses(
            file, [&](QColor colour) { camera.set_colour(colour); }, 10, 5);
        expect_constant_rate(recording);
    }
}

namespace {

constexpr char victim_folder[] = "LAID_OUT_VICTIM_FOLDER";
constexpr char victim_scene[] = "LAID_OUT_VICTIM_SCENE";

} // namespace

// The child of the next test: records a window or a camera for a while and is killed.
TEST_F(laid_out_pictures, DISABLED_victim)
{
    patch window({0, 0, 300, 200}, sky, Qt::Window);
    window.appear();
    std::optional<pushed_camera> camera;
    if (qEnvironmentVariable(victim_scene) == "camera") {
        obs_sceneitem_t* item = add_camera();
        camera.emplace(obs_sceneitem_get_source(item), QSize(320, 240));
        camera->set_colour(sky);
    } else {
        add_window(window);
    }
    add(id::output_capture);
    run_events_for(500);
    recorder file(qEnvironmentVariable(victim_folder) + "/killed.mp4");
    ASSERT_TRUE(file.start());
    qInfo("recorded through: %s", qPrintable(latest_path()));
    run_events_for(5000);
    raise(SIGKILL);
}

TEST_F(laid_out_pictures, a_killed_recording_of_a_window_or_a_camera_plays_nearly_to_its_end)
{
    for (const char* scene_kind : {"window", "camera"}) {
        SCOPED_TRACE(scene_kind);
        const QTemporaryDir victim;
        qputenv(victim_folder, victim.path().toUtf8());
        qputenv(victim_scene, scene_kind);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=laid_out_pictures.DISABLED_victim"});
        ASSERT_TRUE(wait_until([&] { return child.state() == QProcess::NotRunning; }, 120000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QString through = QString::fromUtf8(child.readAll());
        EXPECT_TRUE(through.contains(QString("recorded through: ") +
                                     (std::strcmp(scene_kind, "camera") == 0 ? camera_straight : windows_straight)))
            << through.right(2000).toStdString();
        const media recording = read_media(victim.filePath("killed.mp4"));
        EXPECT_EQ(recording.decode_errors, 0);
        ASSERT_FALSE(recording.frame_times.empty());
        // Of five seconds: all but what was not yet written out, a second at the most.
        EXPECT_GE(recording.frame_times.back(), 3.5);
        EXPECT_GE(recording.audio_seconds(), 3.5);
        EXPECT_TRUE(similar(recording.last_frame.pixelColor(100, 100), sky, 40))
            << recording.last_frame.pixelColor(100, 100).name().toStdString();
    }
}

// However a recording takes its pictures, the log counts the frames that repeat the picture before, as many as the
// file holds: the sources change at every frame here, so every frame that repeats one came late.
TEST_F(laid_out_pictures, the_log_counts_the_repeated_pictures_that_the_file_holds)
{
    patch window({0, 0, 200, 200}, sky);
    window.appear();
    // The server serves only the window's painting for a while, and the readers wait; the camera pauses. Then libobs
    // cannot draw for a while, and gives the canvas it drew last again for the frames that it missed.
    // The server goes on early in a frame of libobs's clock, whose steps a recording's own clock keeps: a read that
    // waited is finished well before the next, which begins a whole frame early after a read so slow. Finished right
    // before a frame, the two would read the same picture of the window, and neither late.
    const auto hold_up = [&](pushed_camera* camera, changing_window* changing, bool canvas) {
        camera ? camera->hold(true) : changing->hold(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const uint64_t interval = obs_get_frame_interval_ns();
        while (interval && (os_gettime_ns() - obs_get_video_frame_time()) % interval * 2 / interval != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        camera ? camera->hold(false) : changing->hold(false);
        if (canvas) {
            obs_enter_graphics();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            obs_leave_graphics();
        }
    };
    const char* const screen_through_canvas = "screen through the canvas";
    for (const char* kind : {screen_straight, windows_straight, camera_straight, screen_through_canvas}) {
        SCOPED_TRACE(kind);
        new_scene();
        std::optional<pushed_camera> camera;
        std::optional<changing_window> changing;
        if (kind == camera_straight) {
            camera.emplace(obs_sceneitem_get_source(add_camera()), QSize(200, 200));
            camera->change_every_frame();
        } else {
            changing.emplace(xcb_window_t(window.winId()));
            if (kind == windows_straight)
                add_window(window);
            else
                add(id::monitor_capture, {{key::capture_cursor, false}});
        }
        if (kind == screen_through_canvas)
            qputenv(canvas_only_variable, "1");
        run_events_for(300);
        const int logged_before = int(logged_lines().size());
        recorder file(folder.filePath(QString(kind) + "_repeats.mp4"), {{key::video_settings, "crf=10"}});
        ASSERT_TRUE(file.start());
        EXPECT_EQ(latest_path(), kind == screen_through_canvas ? QString(through_canvas) : expected_path(kind));
        for (int time = 0; time < 2; ++time) {
            run_events_for(500);
            hold_up(camera ? &*camera : nullptr, changing ? &*changing : nullptr, kind == screen_through_canvas);
        }
        run_events_for(500);
        // Lossy coding may touch up a repeated picture, but never so far as the next colour.
        int repeated = 0;
        std::optional<QColor> previous;
        const media recording = file.finish([&](const QImage& frame, double) {
            const QColor colour = frame.pixelColor(100, 100);
            repeated += previous && similar(colour, *previous, 8);
            previous = colour;
        });
        changing.reset();
        camera.reset();
        // A source that the canvas shows says what it counted at the tick after the recording.
        run_events_for(300);
        qunsetenv(canvas_only_variable);
        const QStringList logged = logged_lines().mid(logged_before);
        const logged_repeats counted = repeats_in(logged);
        EXPECT_GE(repeated, 10) << "nothing came late";
        EXPECT_EQ(counted.repeated, repeated) << qPrintable(logged.join('\n'));
        if (counted.frames >= 0 || kind != screen_through_canvas) {
            EXPECT_EQ(counted.frames, int(recording.frame_times.size()));
        }
    }
}
