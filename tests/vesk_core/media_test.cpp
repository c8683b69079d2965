#include "tests/support/files.h"
#include "tests/support/wait.h"
#include "vesk_core/MediaCheck.h"
#include "vesk_core/MediaProbe.h"
#include "vesk_core/file_types.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace support;

namespace {

/// Reads reports that no small file would bring about.
class report_reader : public MediaProbe
{
public:
    bool read(const QString& report)
    {
        QProcess echo;
        echo.start("/bin/echo", {report});
        return echo.waitForFinished() && read_result(0, echo);
    }
};

} // namespace

class media_files : public testing::Test
{
protected:
    static constexpr int limit_ms = 30000;

    media_files() { write_file(text, "This is no film.\n"); }

    QTemporaryDir folder;
    const QString text = folder.filePath("text.mp4");
    const QString missing = folder.filePath("missing.mp4");
};

TEST_F(media_files, a_failed_probe_keeps_the_results_before_it)
{
    const QString tone = folder.filePath("a #1 \"x\".wav");
    write_tone(tone, 2);
    MediaProbe probe;
    ASSERT_TRUE(probe.run(tone, limit_ms));
    EXPECT_FALSE(probe.run(text, limit_ms));
    EXPECT_FALSE(probe.run(missing, limit_ms));
    EXPECT_TRUE(probe.error());

    EXPECT_NEAR(probe.mediaDuration(), 2, 0.01);
    EXPECT_EQ(probe.getMediaInfo().size, QFileInfo(tone).size());
    EXPECT_EQ(probe.audioSampleRate(), 48000);
    EXPECT_EQ(probe.audioCodec(), "pcm_s16le");
    EXPECT_FALSE(probe.hasVideo());
}

TEST_F(media_files, a_hanging_child_ends_with_the_object)
{
    // Opening a pipe that nobody writes to blocks for ever.
    const QString pipe = folder.filePath("pipe.mp4");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);

    auto probe = std::make_unique<MediaProbe>();
    EXPECT_FALSE(probe->run(pipe, 300));
    EXPECT_FALSE(probe->start(text));
    const QString child = QString("/proc/%1").arg(probe->findChild<QProcess*>()->processId());
    ASSERT_TRUE(QFileInfo::exists(child));

    bool error = false;
    QObject::connect(probe.get(), &MediaProbe::process_finished, [&, self = probe.get()] { error = self->error(); });
    probe.reset();
    EXPECT_FALSE(QFileInfo::exists(child));
    EXPECT_TRUE(error);
}

TEST_F(media_files, a_text_or_a_missing_file_is_no_supported_video)
{
    EXPECT_FALSE(is_supported_video_file(text));
    EXPECT_FALSE(is_supported_video_file(missing));
}

TEST_F(media_files, the_check_tells_media_from_text_and_from_nothing)
{
    const QString tone = folder.filePath("tone.wav");
    write_tone(tone, 1);
    MediaCheck check;
    ASSERT_TRUE(check.run(text, limit_ms));
    EXPECT_FALSE(check.isValidMedia());
    ASSERT_TRUE(check.run(tone, limit_ms));
    EXPECT_TRUE(check.isValidMedia());
    check.run(missing, limit_ms);
    EXPECT_FALSE(check.isValidMedia());
}

TEST_F(media_files, a_surround_clip_with_a_cover_has_the_size_of_its_video)
{
    const QString clip = folder.filePath("surround.mp4");
    ASSERT_TRUE(make_media({"-filter_complex", "testsrc=d=2:s=320x240;sine=d=2:r=48000;color=s=64x64:d=2:r=1", "-ac",
                            "6", "-c:v:0", "mpeg4", "-c:v:1", "png", "-disposition:v:1", "attached_pic"},
                           clip));
    MediaProbe probe;
    ASSERT_TRUE(probe.run(clip, limit_ms));
    EXPECT_FALSE(probe.run(text, limit_ms));
    EXPECT_EQ(probe.videoWidth(), 320);
    EXPECT_EQ(probe.videoHeight(), 240);
    EXPECT_EQ(probe.audioChannels(), 6);
    EXPECT_EQ(probe.audioSampleRate(), 48000);
    EXPECT_NEAR(probe.mediaDuration(), 2, 0.1);
    EXPECT_TRUE(is_supported_video_file(clip));

    MediaCheck check;
    ASSERT_TRUE(check.run(clip, limit_ms));
    EXPECT_TRUE(check.isValidMedia());
}

TEST(media_report, a_cover_does_not_replace_video_and_sizes_have_64_bits)
{
    report_reader probe;
    ASSERT_TRUE(probe.read(R"({"format": {"size": "5000000000", "start_time": "1.5"}, "streams": [
        {"codec_type": "video", "width": 320, "height": 240, "disposition": {"attached_pic": 0}},
        {"codec_type": "video", "width": 64, "height": 64, "disposition": {"attached_pic": 1}}]})"));
    EXPECT_FALSE(probe.read("no JSON"));

    EXPECT_EQ(probe.getMediaInfo().size, 5'000'000'000);
    EXPECT_EQ(probe.getMediaInfo().startTime, 1.5);
    EXPECT_EQ(probe.videoWidth(), 320);
    EXPECT_EQ(probe.videoHeight(), 240);
    EXPECT_EQ(probe.audioChannels(), 2);
}

TEST(media_report, the_longest_stream_gives_the_length_and_else_the_container)
{
    report_reader probe;
    ASSERT_TRUE(probe.read(R"({"format": {}, "streams": [
        {"codec_type": "video", "duration": "8.5", "disposition": {"attached_pic": 0}},
        {"codec_type": "video", "duration": "99", "disposition": {"attached_pic": 1}},
        {"codec_type": "audio", "duration": "8.75"}]})"));
    EXPECT_EQ(probe.mediaDuration(), 8.75);
    ASSERT_TRUE(probe.read(R"({"format": {"duration": "9"}, "streams": [{"codec_type": "audio", "duration": "8"}]})"));
    EXPECT_EQ(probe.mediaDuration(), 8);
    ASSERT_TRUE(probe.read(R"({"format": {"duration": "9"}, "streams": [{"codec_type": "audio"}]})"));
    EXPECT_EQ(probe.mediaDuration(), 9);
}
