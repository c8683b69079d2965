/*
 * Records or shoots coloured windows and cameras and checks single pixels of the result, which
 * shows where each source landed and how it was scaled. Most tests put patches on the screen,
 * point the engine's scene at them and compare the first or last frame of the file that was read
 * back. Others check pauses, containers and codecs, and the thumbnail and database row of a
 * screenshot. The scene and the settings are shared with the engine, so steps within a test build
 * on the ones before.
 */
#include "platform/deskmedia/output/picture_feed.h"
#include "record_sdk/device_config.h"
#include "tests/src/record_sdk/engine_fixture.h"
#include "tests/support/camera.h"
#include "tests/support/x11_tools.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScopeGuard>

#include <obs.h>

#include <atomic>

using support::wait_until;

namespace {

// Allows a difference of 40, since video coding shifts colours a little. A point outside the
// picture fails as well instead of passing by accident, and the message then names the colour as
// #000000.
testing::AssertionResult shows(const QImage& picture, QPoint point, const QColor& colour)
{
    if (picture.rect().contains(point) && support::similar(picture.pixelColor(point), colour, 40))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << qPrintable(picture.pixelColor(point).name()) << " at " << point.x() << ","
                                       << point.y() << " is not " << qPrintable(colour.name());
}

class engine_picture : public engine_fixture
{
protected:
    /// Adds the window of that title to the multi-window set and answers its window text.
    QString capture_window(const QWidget& widget)
    {
        obs_window_list list;
        // A new window takes a moment to be listed, so the list is fetched anew on each try.
        // Searching by window id instead of title keeps two windows with the same title apart.
        EXPECT_TRUE(wait_until([&] {
            engine.get_windows(&list);
            return !list.hwnds.key(widget.winId()).isEmpty();
        }));
        const QString window = list.windows.value(list.hwnds.key(widget.winId()));
        engine.add_window_source(window, false, 0, false);
        QSize size;
        // The source learns its size only once the capture delivers. Returning earlier would let a
        // test lay out or record a window that has no picture yet.
        EXPECT_TRUE(wait_until([&] {
            engine.get_source_size(engine.multi_window_sources().value(window).source, &size.rwidth(), &size.rheight());
            return size == widget.size();
        }));
        return window;
    }

    int scene_items() const
    {
        int count = 0;
        // The enumeration goes on as long as the callback returns true, and the raised count is
        // always above 0, so every item is counted.
        obs_scene_enum_items(
            engine.scene(), [](obs_scene_t*, obs_sceneitem_t*, void* total) { return ++*static_cast<int*>(total) > 0; },
            &count);
        return count;
    }
};

} // namespace

TEST_F(engine_picture, colours_stay_in_place_at_any_width)
{
    const auto red = show_patch({0, 0, 800, 300}, Qt::red);
    const auto blue = show_patch({200, 200, 60, 60}, Qt::blue);
    // 700 is a multiple of four, while 702 and 706 leave a remainder of two. If rows were read one
    // pixel too long or short, row 230 would be shifted by 230 pixels, and the blue expected at x
    // 230 would be gone.
    for (const int width : {700, 702, 706}) {
        engine.set_monitor_source(0, 0, {0, 0, width, 300});
        const QImage picture = record_video(QString("%1.mp4").arg(width)).last_frame;
        EXPECT_TRUE(shows(picture, {230, 230}, Qt::blue)) << width;
        EXPECT_TRUE(shows(picture, {460, 230}, Qt::red)) << width;
    }
}

/// libobs keeps its output a multiple of four pixels wide and two high: the file keeps every column and row of the area
/// that the encoder takes, up to its edges, whether the pictures come straight from the screen or through the canvas.
TEST_F(engine_picture, an_area_of_any_size_keeps_every_column_and_row_that_the_encoder_takes)
{
    const auto ground = show_patch({0, 0, 1400, 800}, Qt::red);
    // Blue along the right and the bottom edge of each area: wide enough that the colour of the red beside it does not
    // reach the edge, as libobs's canvas blurs colour over a pixel or two.
    const auto right_edges = show_patch({1046, 0, 8, 800}, Qt::blue, "right");
    // Covers columns 1270 to 1277, so it holds the last column both of a file 1278 wide (1277) and
    // of one 1276 wide (1275).
    const auto far_right_edges = show_patch({1270, 0, 8, 800}, Qt::blue, "far right");
    const auto bottom_edges = show_patch({0, 670, 1400, 8}, Qt::blue, "bottom");
    const auto far_bottom_edges = show_patch({0, 710, 1400, 8}, Qt::blue, "far bottom");
    // Odd sizes lose one column or row: 679 becomes 678 and 1277 becomes 1276. Even ones stay
    // whole, also 1278 and 1054, which are no multiples of four.
    const struct {
        QSize area;
        QSize file;
    } cases[] = {{{1278, 718}, {1278, 718}}, {{1054, 679}, {1054, 678}}, {{1277, 718}, {1276, 718}}};
    for (const bool through_canvas : {false, true}) {
        if (through_canvas)
            qputenv(deskmedia::canvas_only_variable, "1");
        // Runs at the end of each pass, and also when an ASSERT leaves the test, so the variable
        // never reaches another test.
        const auto unset = qScopeGuard([] { qunsetenv(deskmedia::canvas_only_variable); });
        for (const auto& [area, size] : cases) {
            const std::string name = std::to_string(area.width()) + " x " + std::to_string(area.height()) +
                                     (through_canvas ? " through the canvas" : "");
            engine.set_monitor_source(0, 0, {{0, 0}, area});
            const support::media file = record_video(QString::fromStdString(name) + ".mp4");
            ASSERT_EQ(file.size, size) << name;
            EXPECT_TRUE(shows(file.last_frame, {size.width() - 1, size.height() / 3}, Qt::blue)) << name;
            EXPECT_TRUE(shows(file.last_frame, {size.width() / 3, size.height() - 1}, Qt::blue)) << name;
            // Twelve pixels in from the corner lies just inside the strips of eight. For 1278 x
            // 718 the point is (1266, 706), while blue begins at column 1270 and row 710. A
            // picture that was shifted or enlarged would show blue here.
            EXPECT_TRUE(shows(file.last_frame, {size.width() - 12, size.height() - 12}, Qt::red)) << name;
        }
        engine.remove_monitor_item();
    }
}

TEST_F(engine_picture, records_a_region_from_its_first_frame_and_follows_a_move)
{
    const auto red = show_patch({100, 50, 40, 40}, Qt::red);
    const auto blue = show_patch({1000, 400, 40, 40}, Qt::blue);
    QMap<QString, int> monitors;
    engine.get_monitors(&monitors);
    EXPECT_EQ(monitors, (QMap<QString, int>{{"screen0", 0}}));

    // The space and the accented letter check that the path reaches the file writer unharmed.
    const QString path = folder.filePath("région 1.mp4");
    engine.set_monitor_source(0, 0, {100, 50, 800, 600});
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, path));
    support::run_events_for(1000);
    // Moves the area to the blue patch while the file is being written; its size of 800 x 600
    // stays.
    engine.set_monitor_pos(1000, 400);
    support::run_events_for(1000);
    const support::media file = stop_and_read(path);

    EXPECT_EQ(file.video_codec, "h264");
    EXPECT_EQ(file.audio_codec, "aac");
    ASSERT_EQ(file.size, QSize(800, 600));
    // A busy machine drops frames, so the rate shows in the shortest step between two.
    double step = 1;
    // With one frame dropped a step is 2/24 s, about 0.083, but a single pair of neighbours is
    // enough to bring the minimum down to 1/24 s, about 0.042.
    for (size_t index = 1; index < file.frame_times.size(); ++index)
        step = std::min(step, file.frame_times[index] - file.frame_times[index - 1]);
    EXPECT_NEAR(step, 1.0 / 24, 0.002);
    EXPECT_TRUE(shows(file.first_frame, {0, 0}, Qt::red));
    // The patch fills pixels 0 to 39 of the area. The points 37 and 42 stay clear of its edge,
    // where coding blurs the colours.
    EXPECT_TRUE(shows(file.first_frame, {37, 37}, Qt::red));
    EXPECT_FALSE(shows(file.first_frame, {42, 42}, Qt::red));
    EXPECT_TRUE(shows(file.last_frame, {0, 0}, Qt::blue));

    engine.remove_monitor_item();
    EXPECT_EQ(scene_items(), 0);
}

// Whatever else the program shows meanwhile (a window chooser, a camera page) must not reach the file.
TEST_F(engine_picture, a_running_recording_keeps_its_scene_and_canvas_and_only_its_area_moves)
{
    support::declare_camera("Green", "color=c=lime");
    const auto red = show_patch({100, 50, 40, 40}, Qt::red);
    const auto blue = show_patch({1000, 400, 300, 200}, Qt::blue, "blue");
    obs_window_list list;
    ASSERT_TRUE(wait_until([&] {
        engine.get_windows(&list);
        return !list.hwnds.key(blue->winId()).isEmpty();
    }));
    const QString blue_window = list.windows.value(list.hwnds.key(blue->winId()));

    const QString path = folder.filePath("kept.mp4");
    engine.set_monitor_source(0, 0, {100, 50, 800, 600});
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, path));
    // The scene has to be fixed as soon as the start returns, since the calls below follow without
    // any events between them.
    ASSERT_TRUE(engine.is_scene_fixed());
    // From here to close_camera() each call tries to change the scene or the canvas. Those that
    // return a result have to report a refusal; the others have to do nothing.
    engine.add_window_source(blue_window, true, 0, false);
    engine.fit_item_to_screen(blue_window, true);
    EXPECT_FALSE(engine.set_window_source_visible(blue_window, true, true));
    EXPECT_NE(engine.reset_video(320, 240, 320, 240), 0);
    EXPECT_FALSE(engine.open_camera("Green", "640x480", 30));
    engine.add_monitor_crop(0, 0, 400, 300);
    engine.set_monitor_source(0, 0, {0, 0, 400, 300});
    engine.remove_monitor_item();
    engine.close_camera();
    // The one item is the monitor: the window was not added, and remove_monitor_item() did not
    // take the monitor away.
    EXPECT_EQ(scene_items(), 1);
    support::run_events_for(1000);
    // Moving the area is the one change that a running recording accepts.
    engine.set_monitor_pos(1000, 400);
    support::run_events_for(1000);
    const support::media file = stop_and_read(path);
    ASSERT_EQ(file.size, QSize(800, 600));
    EXPECT_TRUE(shows(file.first_frame, {0, 0}, Qt::red));
    // This point is (800, 550) on the screen at first and (1700, 900) after the move, and no patch
    // covers either.
    EXPECT_TRUE(shows(file.first_frame, {700, 500}, Qt::black));
    EXPECT_TRUE(shows(file.last_frame, {0, 0}, Qt::blue));
    EXPECT_TRUE(shows(file.last_frame, {700, 500}, Qt::black)) << "the crop reached the recording";

    // Once the file is closed the scene is the program's again.
    EXPECT_FALSE(engine.is_scene_fixed());
    engine.add_window_source(blue_window, true, 0, false);
    // The monitor from before the recording and the window added just now.
    EXPECT_EQ(scene_items(), 2);
    engine.remove_window_source(blue_window, true);
    engine.remove_monitor_item();
    EXPECT_EQ(scene_items(), 0);
}

TEST_F(engine_picture, a_pause_is_left_out_even_after_a_quick_toggle)
{
    const QString path = folder.filePath("paused.mp4");
    engine.set_monitor_source(0, 0, {0, 0, 320, 240});
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, path));
    QElapsedTimer clock;
    clock.start();
    support::run_events_for(1500);
    // The three calls follow one another with no events between them, so the last one has to win
    // and leave the recording paused.
    for (const bool pause : {true, false, true})
        engine.pause_record(pause);
    // Read after the toggles, so the two seconds that follow are not counted. The file should last
    // about 3 seconds; with the pause left in it would be about 5.
    qint64 recorded_ms = clock.elapsed();
    support::run_events_for(2000);
    EXPECT_TRUE(engine.is_recording());
    engine.pause_record(false);
    clock.restart();
    support::run_events_for(1500);
    recorded_ms += clock.elapsed();

    const support::media file = stop_and_read(path);
    EXPECT_NEAR(file.duration, recorded_ms / 1000.0, 0.6);
    // Sound and picture have to leave out the same stretch, or they would drift apart after the
    // pause.
    EXPECT_NEAR(file.audio_seconds(), file.duration, 0.3);
}

TEST_F(engine_picture, every_video_format_is_what_its_suffix_says)
{
    // Together the rows use every quality from 0 to 5. WEBM is the only one that expects vp9 and
    // opus instead of h264 and aac.
    const struct {
        QString format, container, video, audio;
        int quality;
    } cases[] = {
        {"MP4", "mp4", "h264", "aac", 0},   {"MOV", "mov", "h264", "aac", 1}, {"MKV", "matroska", "h264", "aac", 3},
        {"WMV", "asf", "h264", "aac", 4},   {"FLV", "flv", "h264", "aac", 5}, {"AVI", "avi", "h264", "aac", 2},
        {"WEBM", "webm", "vp9", "opus", 2},
    };
    const auto red = show_patch({0, 0, 320, 240}, Qt::red);
    engine.set_monitor_source(0, 0, {0, 0, 320, 240});
    for (const auto& each : cases) {
        SCOPED_TRACE(qPrintable(each.format));
        // The setting and the suffix of the path change together, so that the two agree in each
        // pass.
        settings.video_format = each.format;
        const QString path = folder.filePath("video." + each.format.toLower());
        ASSERT_TRUE(engine.start_record(each.quality, bitrate_kbps, path));
        support::run_events_for(1000);
        const support::media file = stop_and_read(path);
        // A reader may name a whole family of containers, such as "matroska,webm", so the expected
        // name only has to be part of the answer.
        EXPECT_TRUE(file.container.contains(each.container)) << qPrintable(file.container);
        EXPECT_EQ(file.video_codec, each.video);
        EXPECT_EQ(file.audio_codec, each.audio);
        EXPECT_TRUE(shows(file.last_frame, {160, 120}, Qt::red));
    }

    // Whether or not this machine has the hardware.
    settings.video_format = "MP4";
    settings.is_hwrdware = true;
    // Uses the name video.mp4 again, which the first pass already wrote, so this also records over
    // an existing file.
    EXPECT_TRUE(shows(record_video().last_frame, {160, 120}, Qt::red));
}

TEST_F(engine_picture, windows_are_whole_while_covered_and_can_be_laid_out)
{
    // On the screen the blue window hides the top left 90 x 90 pixels of the red one, and the
    // equal titles force the engine to tell them apart by something else.
    const auto red = show_patch({100, 100, 200, 200}, Qt::red, "same title");
    const auto blue = show_patch({90, 90, 100, 100}, Qt::blue, "same title");
    ASSERT_EQ(engine.reset_video(640, 360, 640, 360), 0);
    const QString blue_window = capture_window(*blue);
    capture_window(*red);
    // Adding the same window a second time must not create another item, hence the count of 2
    // below.
    const QString red_window = capture_window(*red);
    EXPECT_EQ(scene_items(), 2);

    QImage picture = record_video().last_frame;
    // Both windows start at the canvas corner in their own size, with red, added later, on top.
    // The point (20, 20) of red is covered by blue on the screen, so seeing red proves that the
    // window itself is captured. Beyond its 200 pixels the canvas is black.
    EXPECT_TRUE(shows(picture, {20, 20}, Qt::red));
    EXPECT_TRUE(shows(picture, {220, 220}, Qt::black));

    engine.stretch_item_to_screen(red_window, false);
    // Fitting keeps the shape: 100 x 100 grows by 3.6 to 360 x 360 and is centred, so blue covers
    // columns 140 to 499. Stretched red fills all 640 x 360, which is why columns 130 and 630 are
    // red and 150 is blue.
    engine.fit_item_to_screen(blue_window, false);
    // Without this, red would cover blue, as it was added later.
    engine.set_window_source_order(blue_window, window_move_top);
    picture = record_video().last_frame;
    EXPECT_TRUE(shows(picture, {130, 350}, Qt::red));
    EXPECT_TRUE(shows(picture, {150, 350}, Qt::blue));
    EXPECT_TRUE(shows(picture, {630, 10}, Qt::red));

    // Blue is back to 100 x 100 in the corner, so (90, 90) is blue. With red hidden, (150, 150) is
    // black.
    engine.reset_item_transform(blue_window, false);
    EXPECT_TRUE(engine.set_window_source_visible(red_window, false, false));
    // The last argument picks the single-window set, where blue was never added, so there is
    // nothing to change and blue stays visible.
    EXPECT_FALSE(engine.set_window_source_visible(blue_window, false, true));
    picture = record_video().last_frame;
    EXPECT_TRUE(shows(picture, {90, 90}, Qt::blue));
    EXPECT_TRUE(shows(picture, {150, 150}, Qt::black));

    EXPECT_EQ(engine.get_selected_window_source(), "");
    obs_sceneitem_select(engine.multi_window_sources().value(blue_window).item, true);
    EXPECT_EQ(engine.get_selected_window_source(), blue_window);
    // keys() makes a list of its own, so removing windows does not disturb the loop.
    for (const QString& window : engine.multi_window_sources().keys())
        engine.remove_window_source(window, false);
    EXPECT_EQ(scene_items(), 0);
}

TEST_F(engine_picture, a_window_of_an_odd_size_is_recorded_whole_but_for_the_row_that_4_2_0_cannot_take_and_shot_whole)
{
    const auto red = show_patch({100, 100, 1054, 679}, Qt::red);
    ASSERT_EQ(engine.reset_video(1054, 679, 1054, 679), 0);
    capture_window(*red);
    const support::media file = record_video();
    // In 4:2:0 two rows share one row of colour, so 679 becomes 678. The width of 1054 is even and
    // stays, though it is no multiple of four.
    ASSERT_EQ(file.size, QSize(1054, 678));
    EXPECT_TRUE(shows(file.last_frame, {1053, 677}, Qt::red));
    EXPECT_TRUE(shows(file.last_frame, {0, 0}, Qt::red));
    // A picture of the scene has no encoder to suit.
    const QString shot = folder.filePath("window.png");
    engine.take_screenshot(shot);
    ASSERT_TRUE(wait_until([&] { return QFile::exists(shot); }));
    EXPECT_EQ(QImage(shot).size(), QSize(1054, 679));
    // Row 678 is the very one that the recording had to leave out.
    EXPECT_TRUE(shows(QImage(shot), {1053, 678}, Qt::red));
    for (const QString& window : engine.multi_window_sources().keys())
        engine.remove_window_source(window, false);
}

TEST_F(engine_picture, a_screenshot_is_saved_registered_and_announced)
{
    // The database and its table have to exist before the shot, because saving a screenshot also
    // enters a row.
    ASSERT_TRUE(record_db::instance()->open(folder.filePath("record.db")));
    ASSERT_TRUE(record_db::instance()->create_media_table());
    const auto red = show_patch({100, 50, 40, 40}, Qt::red);
    engine.set_monitor_source(0, 0, {100, 50, 800, 600});
    support::run_events_for(500);

    const QString path = folder.filePath("shot.png");
    // This folder does not exist, so the first shot cannot be saved. It must not hold up the
    // second one, and must leave neither a thumbnail nor a row.
    engine.take_screenshot(folder.filePath("no/such/folder.png"));
    engine.take_screenshot(path);
    // What the thumbnail announces is already there: the whole file and its row. The shot that could not be saved
    // shows none.
    ASSERT_TRUE(wait_until([] { return !screenshot_thumbnails().isEmpty(); }));
    // The file and the rows are read before any further event is handled, so nothing that comes
    // after the thumbnail can help them along.
    const QImage picture(path);
    QStringList paths;
    QStringList extends;
    ASSERT_TRUE(record_db::instance()->get_all_media(paths, extends));
    const QWidgetList thumbnails = screenshot_thumbnails();
    ASSERT_EQ(thumbnails.size(), 1);
    // On a screen of 1920 x 1080 this leaves 50 pixels free at the right (1650 + 220 = 1870) and
    // below (906 + 124 = 1030).
    EXPECT_EQ(thumbnails[0]->geometry(), QRect(1650, 906, 220, 124));
    const auto* label = qobject_cast<QLabel*>(thumbnails[0]);
    ASSERT_TRUE(label);
    const QImage thumbnail = label->pixmap(Qt::ReturnByValue).toImage();
    // The red corner of 40 pixels shrinks to at most 11 (40 x 220 / 800), so (4, 4) lies inside it
    // and (20, 20) outside.
    EXPECT_TRUE(shows(thumbnail, {4, 4}, Qt::red));
    EXPECT_FALSE(shows(thumbnail, {20, 20}, Qt::red));
    EXPECT_TRUE(wait_until([] { return screenshot_thumbnails().isEmpty(); }));

    ASSERT_EQ(picture.size(), QSize(800, 600));
    // PNG loses nothing, so the colours are compared exactly and right at the patch's edge: 39 is
    // its last pixel, 40 the first beyond it.
    EXPECT_EQ(picture.pixelColor(39, 39), Qt::red);
    EXPECT_NE(picture.pixelColor(40, 40), Qt::red);
    ASSERT_EQ(paths, QStringList{path});
    EXPECT_EQ(json_object_from_string(extends[0])["type"], 2);
}

TEST_F(engine_picture, a_camera_fills_the_picture_and_leaves_no_trace)
{
    support::declare_camera("Moving");
    support::declare_camera("Green", "color=c=lime");
    // Atomic because the callback may count on another thread while the test reads.
    std::atomic_int frames = 0;
    engine.set_camera_frame_callback([&frames](uchar*, int, int) { ++frames; });
    // The callback refers to the local counter, so it has to be taken away first. The guard is
    // declared after the counter and therefore runs before the counter is gone.
    const auto forget_callback = qScopeGuard([this] { engine.set_camera_frame_callback({}); });
    const auto open_and_record = [&](const char* name) {
        EXPECT_TRUE(engine.open_camera(name, "640x480", 30));
        // Set back after the opening, so that pictures of the camera before do not count towards
        // the six that are waited for.
        frames = 0;
        EXPECT_TRUE(wait_until([&] { return frames > 5; }));
        return record_video();
    };

    const support::media moving = open_and_record("Moving");
    // The canvas has taken the camera's size without any call to reset_video().
    EXPECT_EQ(moving.size, QSize(640, 480));
    EXPECT_NE(moving.first_frame, moving.last_frame);

    const QImage green = open_and_record("Green").last_frame;
    // Qt::green is the full green (0, 255, 0), which the camera's source calls lime. The two
    // points near opposite corners show that the picture fills the canvas.
    EXPECT_TRUE(shows(green, {2, 2}, Qt::green));
    EXPECT_TRUE(shows(green, {637, 477}, Qt::green));

    // "large" is not a size, so the opening fails, and still just one item may be in the scene.
    EXPECT_FALSE(engine.open_camera("Moving", "large", 30));
    EXPECT_EQ(scene_items(), 1);
    EXPECT_FALSE(engine.open_camera("Unplugged", "640x480", 30));
    // Neither failed opening may replace the remembered camera, so it is still the last one that
    // opened.
    EXPECT_EQ(device_config::instance()->webcam_id, "Green");
    // The picture has to be black: the last green frame must not linger after the failed openings.
    EXPECT_TRUE(shows(record_video().last_frame, {320, 240}, Qt::black));
}
