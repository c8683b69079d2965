/*
 * Runs export jobs, the crop window, the timeline's pictures and the extraction dialog on short
 * films generated for the purpose, and checks the files and widgets that result. The media is made
 * once and shared; an export test turns a plan into a job, waits for its end and reads the written
 * file back. All outputs go to one temporary folder, and a job refuses a target that exists, so
 * each successful export needs a name of its own. The geometry and letterbox tests need neither
 * files nor the fixture.
 */
#include "record_file_manage/record_crop/audio_extraction_frame.h"
#include "record_file_manage/record_crop/crop_geometry.h"
#include "record_file_manage/record_crop/crop_progress_bar.h"
#include "record_file_manage/record_crop/export_job.h"
#include "record_file_manage/record_crop/record_crop.h"
#include "record_file_manage/record_crop/thumbnail_walker.h"
#include "record_file_manage/vlc_player.h"
#include "record_file_manage/widget_helpers.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

/// 2 s of red, then 4 s of blue, at 320x240 with a tone; 3 s of 1080p; and a 64x48 PNG.
class editor : public testing::Test
{
protected:
    // Runs once before the first test of the suite, as encoding the films for each test would take
    // long. Tests must therefore leave these sources unchanged.
    static void SetUpTestSuite()
    {
        vlc_player::init_libvlc();
        ASSERT_TRUE(support::make_media({"-filter_complex",
                                         "color=c=red:d=2:s=320x240:r=25[a];color=c=blue:d=4:s=320x240:r=25[b];"
                                         "[a][b]concat=n=2:v=1:a=0;sine=d=6",
                                         "-pix_fmt", "yuv420p"},
                                        clip()));
        // Large enough that its first picture takes a while to decode.
        ASSERT_TRUE(support::make_media({"-filter_complex", "testsrc2=d=3:s=1920x1080:r=25;sine=d=3", "-pix_fmt",
                                         "yuv420p", "-preset", "ultrafast"},
                                        folder().filePath("large.mp4")));
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(folder().filePath("still.png")));
    }

    // Built at its first use and kept until the program ends, when the folder and everything in it
    // is removed.
    static QTemporaryDir& folder()
    {
        static QTemporaryDir folder;
        return folder;
    }
    static QString clip() { return folder().filePath("clip.mp4"); }
    static QString output(const QString& name) { return folder().filePath(name); }

    /// Runs a job to its end and answers its result.
    static bool run(const export_plan& plan, const std::function<void(export_job&)>& meanwhile = {})
    {
        // The spy is connected before the start, so a job that ends at once is still noticed.
        export_job job(plan);
        QSignalSpy finished(&job, &export_job::sig_finished);
        job.start();
        if (meanwhile)
            meanwhile(job);
        // The extra work may itself run events and see the job end. Waiting for a second signal
        // would then run into the timeout, so the spy is looked at first.
        EXPECT_TRUE(!finished.isEmpty() || finished.wait(60000));
        // False stands for a job that failed or was stopped. A job that never reports also gives
        // false, but the check above has then already failed the test.
        return !finished.isEmpty() && finished.first().first().toBool();
    }
};

TEST_F(editor, trims_and_crops_a_clip)
{
    // Seconds 3 to 5 lie wholly in the blue part, which begins at 2. A cut that started too early
    // would open on red.
    ASSERT_TRUE(run(plan_edit(clip(), output("trimmed.mp4"), 3, 5, {})));
    const support::media trimmed = support::read_media(output("trimmed.mp4"));
    EXPECT_NEAR(trimmed.duration, 2, 0.2);
    EXPECT_TRUE(support::similar(trimmed.first_frame.pixelColor(160, 120), Qt::blue));
    EXPECT_NEAR(trimmed.audio_seconds(), 2, 0.2);

    // 40 pixels go at either side: 40 + 240 + 40 = 320. The whole length is kept, so only the crop
    // is at work.
    ASSERT_TRUE(run(plan_edit(clip(), output("square.mp4"), 0, 6, QRect(40, 0, 240, 240))));
    EXPECT_EQ(support::read_media(output("square.mp4")).size, QSize(240, 240));
}

TEST_F(editor, crops_a_picture_and_copies_it_byte_for_byte_without_a_crop)
{
    // An empty rectangle means no crop. The picture must then come out as the same bytes, which
    // encoding it anew would not ensure.
    ASSERT_TRUE(run(plan_edit(folder().filePath("still.png"), output("still_edit.png"), 0, 1, {})));
    EXPECT_EQ(support::read_file(output("still_edit.png")), support::read_file(folder().filePath("still.png")));
    ASSERT_TRUE(run(plan_edit(folder().filePath("still.png"), output("still_crop.png"), 0, 1, QRect(8, 8, 32, 24))));
    EXPECT_EQ(QImage(output("still_crop.png")).size(), QSize(32, 24));
}

TEST_F(editor, extracts_the_sound_in_each_format)
{
    const std::pair<const char*, const char*> formats[] = {
        {"mp3", "mp3"}, {"aac", "aac"}, {"wav", "pcm_s16le"}, {"opus", "opus"}};
    for (const auto& [suffix, codec] : formats) {
        // The suffix of the target alone selects the codec; the plan is given no other hint.
        const QString path = output(QString("sound.") + suffix);
        ASSERT_TRUE(run(plan_extraction(clip(), path, 6))) << suffix;
        const support::media sound = support::read_media(path);
        EXPECT_EQ(sound.audio_codec, codec);
        EXPECT_TRUE(sound.video_codec.isEmpty()) << suffix;
        EXPECT_NEAR(sound.audio_seconds(), 6, 0.2) << suffix;
    }
}

TEST_F(editor, a_failed_or_stopped_job_leaves_no_file_and_touches_none_that_was_there)
{
    EXPECT_FALSE(run(plan_edit(output("missing.mp4"), output("from_missing.mp4"), 0, 2, {})));
    EXPECT_FALSE(QFile::exists(output("from_missing.mp4")));
    // No folder can be made under /proc, so the target cannot be opened, whichever user runs the
    // test.
    EXPECT_FALSE(run(plan_extraction(clip(), "/proc/no_folder/sound.mp3", 6)));

    // The refusal must come before anything is written: a job that opened the file first would
    // have emptied it.
    support::write_file(output("taken.mp4"), "mine");
    EXPECT_FALSE(run(plan_edit(clip(), output("taken.mp4"), 0, 2, {})));
    EXPECT_EQ(support::read_file(output("taken.mp4")), "mine");

    // A long re-encode, stopped at its first percentage.
    const export_plan slow{clip(), output("stopped.mp4"), {"-vf", "loop=loop=100:size=150,scale=1920:1080"}, 600};
    EXPECT_FALSE(run(slow, [](export_job& job) {
        QSignalSpy progress(&job, &export_job::sig_progress);
        // The first progress shows that the job is under way, so the stop meets a running job and
        // not one still starting.
        EXPECT_TRUE(progress.wait(30000));
        job.stop();
    }));
    EXPECT_FALSE(QFile::exists(output("stopped.mp4")));
}

TEST_F(editor, a_job_whose_file_holds_none_of_what_was_asked_fails_and_leaves_no_file)
{
    const QString whole = output("whole.mp4");
    const QString cut = output("cut.mp4");
    // The faststart flag puts the index ahead of the media data. Cut where that data begins, the
    // file still describes its picture and sound but holds none of either.
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=d=3:s=320x240:r=25", "-f", "lavfi", "-i", "sine=d=3",
                                     "-pix_fmt", "yuv420p", "-movflags", "+faststart"},
                                    whole));
    const QByteArray index = support::cut_at_media_data(support::read_file(whole));
    ASSERT_FALSE(index.isEmpty());
    support::write_file(cut, index);
    for (const QString& suffix : extraction_formats()) {
        const QString path = output("from_cut." + suffix);
        EXPECT_FALSE(run(plan_extraction(cut, path, 3))) << suffix.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << suffix.toStdString();
    }
    // Both ways of editing, without a crop and with one, have to notice the loss. They can share a
    // target name because the first leaves no file behind.
    for (const QRect& crop : {QRect(), QRect(0, 0, 160, 120)}) {
        EXPECT_FALSE(run(plan_edit(cut, output("cut_edit.mp4"), 0, 2, crop)));
        EXPECT_FALSE(QFile::exists(output("cut_edit.mp4")));
    }

    // Its tag and first frame kept, the rest of a song is lost.
    const QString song = output("song.mp3");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=d=6", "-c:a", "libmp3lame"}, song));
    QByteArray bytes = support::read_file(song);
    // The length stays the same and only the content after the first 1000 bytes turns to zeros.
    // The stretch asked for, seconds 1 to 3, lies in the lost part.
    bytes.replace(1000, bytes.size() - 1000, QByteArray(bytes.size() - 1000, '\0'));
    support::write_file(output("damaged.mp3"), bytes);
    EXPECT_FALSE(run(plan_edit(output("damaged.mp3"), output("damaged_edit.mp3"), 1, 3, {})));
    EXPECT_FALSE(QFile::exists(output("damaged_edit.mp3")));

    // What the source lacks, its export does not need; what it has, its export keeps.
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=d=3:s=320x240:r=25", "-pix_fmt", "yuv420p"},
                                    output("silent.mp4")));
    // The counterpart to the failures above: a film without a sound track is complete as it is, so
    // its export must not fail for lack of sound.
    EXPECT_TRUE(run(plan_edit(output("silent.mp4"), output("silent_edit.mp4"), 0, 2, QRect(0, 0, 160, 120))));
    // The same stretch that fails on the damaged copy succeeds here, which ties that failure to
    // the damage and not to the plan.
    EXPECT_TRUE(run(plan_edit(song, output("song_edit.mp3"), 1, 3, {})));
    EXPECT_TRUE(run(plan_extraction(whole, output("from_whole.opus"), 3)));
}

/// The file with the time scale of its sound track's media header set to 0, as four bytes changed by a damage.
QByteArray with_sound_time_scale_zero(QByteArray file)
{
    for (int header = file.indexOf("mdhd"); header >= 0; header = file.indexOf("mdhd", header + 1)) {
        // A track's handler box follows its media header and tells the kind of track. Its type
        // stands 12 bytes after the box's name: 4 for the name, 4 for version and flags, 4
        // reserved.
        const int handler = file.indexOf("hdlr", header);
        if (handler < 0 || file.mid(handler + 12, 4) != "soun")
            continue;
        // After the name come 4 bytes of version and flags, then two times, of 4 bytes each in
        // version 0 and 8 in version 1. The scale thus lies 16 or 24 bytes after the start of the
        // name.
        const int scale = header + 8 + (file.at(header + 4) == 1 ? 16 : 8);
        file.replace(scale, 4, QByteArray(4, '\0'));
        return file;
    }
    return {};
}

TEST_F(editor, an_export_holds_the_picture_and_sound_of_its_stretch_or_fails)
{
    // A player still plays all 5 s of this sound; the transcoder keeps a frame of it.
    const QString whole = output("timescale.mp4");
    ASSERT_TRUE(support::make_media(
        {"-f", "lavfi", "-i", "testsrc=d=6:s=320x240:r=25", "-f", "lavfi", "-i", "sine=d=5", "-pix_fmt", "yuv420p"},
        whole));
    const QString damaged = output("timescale_zero.mp4");
    const QByteArray bytes = with_sound_time_scale_zero(support::read_file(whole));
    ASSERT_FALSE(bytes.isEmpty());
    support::write_file(damaged, bytes);
    // The source has 5 s of sound, so a file with next to nothing in it must count as a failure in
    // every format, even if the transcoder ended without complaint.
    for (const QString& suffix : extraction_formats()) {
        const QString path = output("timescale_zero." + suffix);
        EXPECT_FALSE(run(plan_extraction(damaged, path, 6))) << suffix.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << suffix.toStdString();
    }
    // The picture of seconds 1 to 4 is intact, but the sound that belongs to them is lost, and
    // half a result is not accepted.
    EXPECT_FALSE(run(plan_edit(damaged, output("timescale_zero_edit.mp4"), 1, 4, {})));
    EXPECT_FALSE(QFile::exists(output("timescale_zero_edit.mp4")));

    // The sound of a stretch is what lies in it: after the sound's end there is none to keep, before it all.
    const QString short_sound = output("short_sound.mp4");
    ASSERT_TRUE(support::make_media(
        {"-f", "lavfi", "-i", "testsrc=d=6:s=320x240:r=25", "-f", "lavfi", "-i", "sine=d=3", "-pix_fmt", "yuv420p"},
        short_sound));
    // The sound ends at 3, so there is none between 4 and 6, and a silent export is the right one.
    ASSERT_TRUE(run(plan_edit(short_sound, output("after_sound.mp4"), 4, 6, {})));
    const support::media after = support::read_media(output("after_sound.mp4"));
    EXPECT_NEAR(after.duration, 2, 0.2);
    // Of the stretch from 2 to 5 only 2 to 3 has sound, hence 1 s. The export is measured against
    // what the source holds there and not against the 3 s asked for.
    ASSERT_TRUE(run(plan_edit(short_sound, output("over_sound_end.mp4"), 2, 5, {})));
    EXPECT_NEAR(support::read_media(output("over_sound_end.mp4")).audio_seconds(), 1, 0.2);
    ASSERT_TRUE(run(plan_extraction(short_sound, output("short_sound.wav"), 6)));
    EXPECT_NEAR(support::read_media(output("short_sound.wav")).audio_seconds(), 3, 0.2);
}

TEST(crop_geometry, keeps_the_rectangle_in_the_picture_and_the_video)
{
    const QSize area(400, 300);
    // Moving and resizing past the edges stops at them.
    EXPECT_EQ(dragged_rect({0, 0, 200, 150}, DragMode::Move, {-50, -50}, area), QRect(0, 0, 200, 150));
    // The furthest place for a 200 x 150 rectangle in 400 x 300 is 400 - 200 = 200 and 300 - 150 =
    // 150; the size is not touched.
    EXPECT_EQ(dragged_rect({100, 100, 200, 150}, DragMode::Move, {500, 500}, area), QRect(200, 150, 200, 150));
    EXPECT_EQ(dragged_rect({0, 0, 400, 300}, DragMode::Top, {0, -40}, area), QRect(0, 0, 400, 300));
    // Dragging the right edge far past the left one neither turns the rectangle over nor makes it
    // narrower than 100.
    EXPECT_GE(dragged_rect({0, 0, 400, 300}, DragMode::Right, {-1000, 0}, area).width(), 100);

    // Mapped to the video: inside it, even sides of at least 2.
    const QSize video(1920, 1080);
    // The square is as high as the shown picture, 540, and centred at (960 - 540) / 2 = 210. The
    // video is twice as large, which gives 420 and 1080.
    EXPECT_EQ(to_video_pixels(preset_rect(aspect_preset::square, {960, 540}), {960, 540}, video),
              QRect(420, 0, 1080, 1080));
    EXPECT_EQ(to_video_pixels({-10, -10, 980, 560}, {960, 540}, video), QRect(0, 0, 1920, 1080));
    // One pixel in the last corner, mapped to a video with odd sides, has to grow to an even size
    // of at least 2 and still end inside.
    const QRect sliver = to_video_pixels({959, 539, 1, 1}, {960, 540}, {101, 75});
    EXPECT_TRUE(QRect(0, 0, 101, 75).contains(sliver));
    EXPECT_EQ(sliver.width() % 2, 0);
    EXPECT_GE(sliver.height(), 2);
    // Without a valid size for the shown picture there is no scale to compute, and the answer is
    // an empty rectangle.
    EXPECT_TRUE(to_video_pixels({0, 0, 10, 10}, {}, video).isEmpty());
}

TEST(letterboxed, bars_only_a_picture_of_another_shape)
{
    QImage white(1920, 1080, QImage::Format_RGB32);
    white.fill(Qt::white);
    // Looks at the top and bottom pixel of a column, which is enough to tell a bar of full height
    // from the white picture.
    const auto column_is_black = [](const QPixmap& pixmap, int x) {
        const QImage image = pixmap.toImage();
        return image.pixelColor(x, 0) == Qt::black && image.pixelColor(x, image.height() - 1) == Qt::black;
    };

    // 16:9 in the 136x76 cover of the extraction dialog, at scale 1 and 1.5: no stray dark edge.
    for (const qreal ratio : {1.0, 1.5}) {
        const QPixmap cover = letterboxed(white, {136, 76}, ratio);
        EXPECT_FALSE(column_is_black(cover, 0)) << ratio;
        EXPECT_FALSE(column_is_black(cover, cover.width() - 1)) << ratio;
    }
    // A square picture in the same place gets its bars.
    const QPixmap square = letterboxed(white.copy(0, 0, 1080, 1080), {136, 76}, 1.0);
    EXPECT_TRUE(column_is_black(square, 0));
    EXPECT_TRUE(column_is_black(square, square.width() - 1));
}

TEST_F(editor, opens_paused_on_a_picture_of_the_clip)
{
    // The preview pauses at its first playing event, which may come before its first picture.
    for (int attempt = 0; attempt < 3; ++attempt) {
        record_crop window(folder().filePath("large.mp4"));
        window.show();
        auto* crop = window.findChild<QPushButton*>("btn_crop");
        ASSERT_TRUE(wait_until([&] { return crop->isEnabled(); }, 20000)) << "attempt " << attempt;
        EXPECT_EQ(window.findChild<QLabel*>("lab_play_time")->text(), "00:00:00/00:00:03");
    }
}

TEST_F(editor, the_length_label_and_the_end_field_round_a_length_alike)
{
    // One length on either side of the half second: rounding down would show 2 for both, rounding
    // up 3. The label and the field must agree, or the handle could not reach the length on show.
    const std::pair<const char*, const char*> lengths[] = {{"2.4", "00:00:02"}, {"2.6", "00:00:03"}};
    for (const auto& [seconds, shown] : lengths) {
        const QString path = output(QString("length_%1.mp4").arg(seconds));
        ASSERT_TRUE(support::make_media(
            {"-f", "lavfi", "-i", QString("color=c=red:d=%1:s=160x120:r=25").arg(seconds), "-pix_fmt", "yuv420p"},
            path));
        record_crop window(path);
        window.show();
        ASSERT_TRUE(wait_until([&] { return window.findChild<QPushButton*>("btn_crop")->isEnabled(); }, 20000));
        const auto* end = window.findChild<QTimeEdit*>("end_time");
        EXPECT_TRUE(window.findChild<QLabel*>("lab_play_time")->text().endsWith(QString("/") + shown)) << seconds;
        EXPECT_EQ(end->maximumTime().toString("hh:mm:ss"), shown) << seconds;
        EXPECT_EQ(end->time().toString("hh:mm:ss"), shown) << seconds;
    }
}

TEST_F(editor, a_time_typed_into_a_field_moves_its_handle_as_tab_leaves_it)
{
    record_crop window(clip());
    window.show();
    ASSERT_TRUE(wait_until([&] { return window.findChild<QPushButton*>("btn_crop")->isEnabled(); }, 20000));
    // xdotool types into whichever window has the focus, so the keys would go astray before this
    // one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
    const auto* bar = window.findChild<crop_progress_bar*>("progress_bar");
    // The handles are read through functions because their values change while the test waits. The
    // start is set before the end, so that 1 and 4 keep their order throughout.
    const std::tuple<const char*, const char*, std::function<float()>> fields[] = {
        {"start_time", "1", [bar] { return bar->left_value(); }},
        {"end_time", "4", [bar] { return bar->right_value(); }},
    };
    for (const auto& [name, second, handle] : fields) {
        auto* field = window.findChild<QTimeEdit*>(name);
        // Twelve pixels from the left edge hits the digits and stays clear of the arrows at the
        // right.
        support::click_at(field->mapToGlobal(QPoint(12, field->height() / 2)));
        ASSERT_TRUE(wait_until([&] { return field->hasFocus(); })) << name;
        // Selects the whole text and types a full time over it, with a short delay between keys.
        // The Tab at the end leaves the field, which is what has to move the handle.
        support::xdotool({"key", "--delay", "50", "ctrl+a", "0", "0", "colon", "0", "0", "colon", "0", second, "Tab"});
        // A handle's value is a share of the clip's 6 s: 1 / 6 = 0.167 for the start and 4 / 6 =
        // 0.667 for the end. The tolerance of 0.05 is 0.3 s.
        const float wanted = QString(second).toFloat() / 6;
        EXPECT_TRUE(wait_until([&] { return std::abs(handle() - wanted) < 0.05F; }, 2000))
            << name << " handle at " << handle() << ", not " << wanted;
    }
}

TEST_F(editor, the_timeline_gets_a_picture_from_each_part_of_the_clip)
{
    // Its player, too, may be told to pause before its first picture.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // One empty picture for each cell, filled by index. A cell that is never served stays null
        // and fails the check further down.
        QVector<QImage> pictures(crop_progress_bar::cell_count, QImage());
        int delivered = 0;
        thumbnail_walker walker(folder().filePath("large.mp4"), crop_progress_bar::cell_count, nullptr);
        QObject::connect(&walker, &thumbnail_walker::sig_thumbnail, [&](int index, const QImage& picture) {
            pictures[index] = picture;
            ++delivered;
        });
        ASSERT_TRUE(wait_until([&] { return delivered == crop_progress_bar::cell_count; }, 60000))
            << "attempt " << attempt;
        QSet<QByteArray> distinct;
        for (const QImage& picture : pictures) {
            ASSERT_FALSE(picture.isNull());
            // Made small so that fine noise from decoding matters less. At 4 bytes a pixel a row
            // takes 64 bytes without padding, so equal pictures have equal bytes.
            const QImage small = picture.scaled(16, 9).convertToFormat(QImage::Format_RGB32);
            const QByteArray pixels(reinterpret_cast<const char*>(small.constBits()), int(small.sizeInBytes()));
            const bool lit = std::any_of(small.constBits(), small.constBits() + small.sizeInBytes(),
                                         [](uchar value) { return value > 40; });
            EXPECT_TRUE(lit) << "a black picture, attempt " << attempt;
            distinct.insert(pixels);
        }
        // Neighbouring cells may look alike at this size, so half of them suffices. A walker that
        // delivered the same picture for every cell would give 1.
        EXPECT_GE(distinct.size(), crop_progress_bar::cell_count / 2) << "attempt " << attempt;
    }
}

TEST_F(editor, the_extraction_dialog_opens_in_the_middle_of_its_window_above_the_dimming)
{
    QWidget window;
    window.setObjectName("library");
    window.setGeometry(100, 80, 1200, 700);
    window.show();
    ASSERT_TRUE(wait_until([&] { return window.isVisible(); }));

    // The window is the dialog's parent and deletes it at the end of the test, so it is not
    // deleted here.
    auto* dialog = new audio_extraction_frame(&window);
    dialog->set_media_file(clip());
    show_over_mask(dialog);
    support::run_events_for(300);
    // Asks for the topmost widget at the middle of the window. If the dimming lay above the
    // dialog, it would be found here instead.
    QWidget* shown = QApplication::widgetAt(window.mapToGlobal(window.rect().center()));
    // The point may fall on a label or button of the dialog, so its children count too.
    EXPECT_TRUE(shown && (shown == dialog || dialog->isAncestorOf(shown)));
    EXPECT_TRUE(window.rect().contains(dialog->geometry()));
    dialog->reject();
}

} // namespace
