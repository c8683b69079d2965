#include "platform/deskmedia/output/picture_feed.h"
#include "record_sdk/obs_core.h"
#include "record_sdk/obs_utils.h"
#include "tests/src/record_sdk/engine_fixture.h"
#include "tests/support/camera.h"

#include <GL/gl.h>
#include <obs.h>

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cmath>

#include <functional>

using support::wait_until;

namespace {

// The canvas is rendered at every frame whether or not anything takes its picture: while nothing does, it must cost
// next to nothing, and whoever comes next must find it at the size that was asked for.
class engine_canvas : public engine_fixture
{
protected:
    QSize output() const
    {
        obs_video_info video{};
        engine.get_video_info(&video);
        return {static_cast<int>(video.output_width), static_cast<int>(video.output_height)};
    }

    QSize base() const
    {
        obs_video_info video{};
        engine.get_video_info(&video);
        return {static_cast<int>(video.base_width), static_cast<int>(video.base_height)};
    }

    bool idles_small() const
    {
        const auto tiny = [](QSize size) { return size.width() * size.height() <= 64 * 36; };
        return wait_until([&] { return tiny(output()) && tiny(base()); }, 5000);
    }

    /// Handles events for a while and answers whether the canvas kept that size meanwhile, as the recording and the
    /// scene see it: libobs's may be a little larger.
    static bool keeps(QSize output_size, QSize base_size)
    {
        const auto kept = [&] { return obs_core::picture_size() == output_size && canvas_size() == base_size; };
        for (int step = 0; step < 5; ++step) {
            if (!kept())
                return false;
            support::run_events_for(100);
        }
        return kept();
    }

    QString window_of(const QWidget& widget)
    {
        obs_window_list list;
        EXPECT_TRUE(wait_until([&] {
            engine.get_windows(&list);
            return !list.hwnds.key(widget.winId()).isEmpty();
        }));
        return list.windows.value(list.hwnds.key(widget.winId()));
    }
};

} // namespace

TEST_F(engine_canvas, idles_small_and_gives_a_later_recording_or_screenshot_the_size_asked_for)
{
    EXPECT_TRUE(idles_small());

    // What is placed right after a reset is placed on the new size.
    ASSERT_EQ(engine.reset_video(640, 360, 640, 360), 0);
    EXPECT_EQ(output(), QSize(640, 360));
    EXPECT_TRUE(idles_small());

    const QString path = folder.filePath("after idling.mp4");
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, path));
    EXPECT_TRUE(keeps({640, 360}, {640, 360}));
    EXPECT_EQ(stop_and_read(path).size, QSize(640, 360));
    EXPECT_TRUE(idles_small());

    engine.take_screenshot(folder.filePath("idle.png"));
    ASSERT_TRUE(wait_until([&] { return QFile::exists(folder.filePath("idle.png")); }));
    EXPECT_EQ(QImage(folder.filePath("idle.png")).size(), QSize(640, 360));
    EXPECT_TRUE(idles_small());
}

TEST_F(engine_canvas, each_source_keeps_its_size_until_it_leaves_the_scene)
{
    support::declare_camera();
    const auto patch = show_patch({100, 100, 300, 200}, Qt::red);
    const QString window = window_of(*patch);
    const struct {
        const char* name;
        std::function<void()> come, go;
        QSize output, base;
    } users[] = {
        {"screen",
         [&] {
             engine.set_monitor_source(0, 0, {100, 50, 800, 600});
         },
         [&] { engine.remove_monitor_item(); },
         {800, 600},
         {800, 600}},
        {"camera",
         [&] { EXPECT_TRUE(engine.open_camera("Test Camera", "640x480", 30)); },
         [&] { engine.close_camera(); },
         {640, 480},
         {1920, 1080}},
        {"window",
         [&] {
             ASSERT_EQ(engine.reset_video(700, 400, 700, 400), 0);
             engine.add_window_source(window, true, 0, false);
         },
         [&] { engine.remove_window_source(window, true); },
         {700, 400},
         {700, 400}},
    };
    for (const auto& user : users) {
        SCOPED_TRACE(user.name);
        ASSERT_TRUE(idles_small());
        user.come();
        EXPECT_TRUE(keeps(user.output, user.base));
        user.go();
        EXPECT_TRUE(idles_small());
    }
}

TEST_F(engine_canvas, a_recording_keeps_its_size_and_sound_alone_needs_none)
{
    // On a software renderer the screen alone would be taken straight, without the canvas.
    qputenv(deskmedia::canvas_only_variable, "1");
    const auto unset = qScopeGuard([] { qunsetenv(deskmedia::canvas_only_variable); });
    const QString video = folder.filePath("video.mp4");
    engine.set_monitor_source(0, 0, {0, 0, 320, 240});
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, video));
    support::run_events_for(500);
    engine.remove_monitor_item(); // the recording keeps its source
    EXPECT_TRUE(keeps({320, 240}, {320, 240}));
    EXPECT_TRUE(engine.is_recording());
    EXPECT_EQ(stop_and_read(video).size, QSize(320, 240));
    engine.remove_monitor_item();

    const QString sound = folder.filePath("sound.wav");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(engine.start_audio_record(sound, 48000, bitrate_kbps));
    EXPECT_TRUE(idles_small());
    // A source that comes meanwhile gets its size all the same.
    engine.set_monitor_source(0, 0, {0, 0, 400, 300});
    EXPECT_TRUE(keeps({400, 300}, {400, 300}));
    engine.remove_monitor_item();
    EXPECT_TRUE(idles_small());
    // The canvas changed twice meanwhile; the sound must not have lost a moment.
    const double seconds = clock.elapsed() / 1000.0;
    EXPECT_NEAR(stop_and_read(sound).audio_seconds(), seconds, 0.3);
}

TEST_F(engine_canvas, rests_while_a_recording_takes_the_screen_straight_yet_a_screenshot_gets_its_size)
{
    obs_enter_graphics();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer && deskmedia::is_software_renderer(renderer);
    obs_leave_graphics();
    if (!software)
        GTEST_SKIP() << "a graphics card draws every recording on the canvas";

    engine.set_monitor_source(0, 0, {0, 0, 320, 240});
    const QString video = folder.filePath("straight.mp4");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, video));
    EXPECT_TRUE(idles_small());
    // libobs's clock goes slowly too, while the recording keeps its own.
    const auto ticks_slowly = [] {
        return wait_until([] { return obs_get_frame_interval_ns() >= 100'000'000; }, 5000);
    };
    EXPECT_TRUE(ticks_slowly());

    const QString shot = folder.filePath("during.png");
    engine.take_screenshot(shot);
    ASSERT_TRUE(wait_until([&] { return QFile::exists(shot); }));
    EXPECT_EQ(QImage(shot).size(), QSize(320, 240));
    EXPECT_TRUE(idles_small());
    EXPECT_TRUE(ticks_slowly());
    support::run_events_for(500);

    // The canvas changed size three times meanwhile: the file has every frame, one interval apart.
    const double seconds = clock.elapsed() / 1000.0;
    // The recording ends with the canvas still at rest: its reset would hold up the interface while the file is
    // entered, and the scene is mostly emptied then.
    QSize at_the_end;
    const QMetaObject::Connection ended =
        QObject::connect(&engine, &obs_manage::sig_record_stopped, [&] { at_the_end = base(); });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(ended); });
    const support::media file = stop_and_read(video);
    ASSERT_TRUE(wait_until([&] { return at_the_end.isValid(); }));
    EXPECT_LE(at_the_end.width() * at_the_end.height(), 64 * 36);
    EXPECT_EQ(file.size, QSize(320, 240));
    EXPECT_NEAR(file.frame_times.size(), seconds * 24, 24 * 0.4);
    for (size_t i = 1; i < file.frame_times.size(); ++i)
        ASSERT_NEAR(file.frame_times[i] - file.frame_times[i - 1], 1.0 / 24, 0.002) << "frame " << i;
    // The monitor is still in the scene, and gets its canvas back once the file is closed.
    EXPECT_TRUE(wait_until([&] { return base() == QSize(320, 240); }, 5000));
    EXPECT_TRUE(keeps({320, 240}, {320, 240}));
    EXPECT_EQ(obs_get_frame_interval_ns(), 1'000'000'000U / 24);
}
