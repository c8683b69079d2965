/*
 * Builds a seven-second test clip for each test and runs the media filter on it, once to cut
 * thumbnails and once to filter a span into a new video. Thumbnail results arrive through signals,
 * so that test runs the event loop until the final state; filter_video answers with a return code.
 */
#include "record_sdk/media_filter.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class media_filter_test : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=7:size=320x240:rate=30", "-f", "lavfi",
                                         "-i", "sine=duration=7", "-pix_fmt", "yuv420p", "-g", "30"},
                                        video));
    }

    QTemporaryDir folder;
    // Built from folder, which must therefore stay declared above it.
    const QString video = folder.filePath("in.mp4");
    media_filter filter;
};

} // namespace

TEST_F(media_filter_test, cuts_a_thumbnail_for_each_interval_and_reports_failure)
{
    QList<int> states;
    int last_index = 0;
    QObject::connect(&filter, &media_filter::sig_cut_picture_state, &filter, [&](int state) { states << state; });
    QObject::connect(&filter, &media_filter::sig_thumbnail_index, &filter, [&](int index) { last_index = index; });
    const auto cut = [&](const QString& file) {
        // Without this, the end state of an earlier run would satisfy the wait at once.
        states.clear();
        filter.cut_thumbnails(file, 2);
        EXPECT_TRUE(support::wait_until([&] { return states.contains(media_filter::cut_over); }));
        return QDir(media_filter::thumbnail_folder()).entryList(QDir::Files);
    };

    // Seven seconds hold three whole intervals of two.
    EXPECT_EQ(cut(video), (QStringList{"1.jpg", "2.jpg", "3.jpg"}));
    EXPECT_EQ(states, (QList<int>{0, 1}));
    EXPECT_EQ(last_index, 3);
    EXPECT_EQ(QImage(media_filter::thumbnail_folder() + "/1.jpg").size(), QSize(120, 90));

    // The empty list also shows that the pictures of the first run are gone.
    EXPECT_TRUE(cut(folder.filePath("missing.mp4")).isEmpty());
    // A failure is reported between start and end. The end state still follows, so a waiting
    // caller is released.
    EXPECT_EQ(states, (QList<int>{0, 2, 1}));
}

TEST_F(media_filter_test, filters_a_span_at_its_true_speed)
{
    const QString output = folder.filePath("out.mp4");
    ASSERT_EQ(filter.filter_video(video, output, "scale=160:120", 2, 5), 0);
    const support::media file = support::read_media(output);
    EXPECT_EQ(file.video_codec, "h264");
    EXPECT_EQ(file.size, QSize(160, 120));
    // The span from 2 to 5 lasts 3 seconds.
    EXPECT_NEAR(file.duration, 3, 0.3);

    EXPECT_EQ(filter.filter_video(video, output, "no_such_filter", 0, 5), -1);
    // A span that ends before it begins has no picture to write.
    EXPECT_EQ(filter.filter_video(video, folder.filePath("none.mp4"), "scale=160:120", 5, 2), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("none.mp4")));
    // Nobody can create files in /proc, not even root, so the output alone makes this fail.
    EXPECT_EQ(filter.filter_video(video, "/proc/out.mp4", "hflip", 0, 5), -1);
}
