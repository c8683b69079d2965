// Pictures, sound and time through vesk_transcode.

#include "tests/platform/media_tools/media_tools.h"

#include <QRegularExpression>

using namespace support;

namespace {

using transcoding = media_tools;

// Reaches the same frame in two ways. With -g 40 the regular key frames are 0, 40 and 80, so frame
// 50, at 2 s, has to be decoded from an earlier one even when the input is seeked.
TEST_F(transcoding, cuts_and_crops_with_ss_on_either_side)
{
    const QString rest = " -t 5 -vf crop=160:120:0:120 -c:v mjpeg -c:a copy ";
    const auto result = transcode("-i \"my clip.mp4\" -ss 2" + rest + "after.mov");
    ASSERT_TRUE(result.succeeded()) << result.errors.constData();
    EXPECT_TRUE(result.output.isEmpty());
    // Staying between carriage returns keeps the match within one status line. Lsize marks the
    // final report, 5 s at 25 frames a second make 125, and the time may stop just short of 5 s.
    EXPECT_TRUE(QString(result.errors)
                    .contains(QRegularExpression(R"(\rframe=  125 [^\r]*Lsize=[^\r]* time=00:00:0[45]\.\d\d )")));

    const media after = read_media("after.mov");
    const media before = made("-ss 2 -i \"my clip.mp4\"" + rest + "before.mov");
    for (const media* cut : {&after, &before}) {
        EXPECT_EQ(cut->frame_times.size(), 125U);
        EXPECT_EQ(cut->size, QSize(160, 120));
        EXPECT_NEAR(cut->audio_seconds(), 5, 0.1);
    }
    EXPECT_EQ(before.first_frame, after.first_frame);
    // Without this, a program that ignored -ss would pass, since both cuts would then begin at
    // frame 0.
    EXPECT_NE(before.first_frame, made("-i \"my clip.mp4\"" + rest + "start.mov").first_frame);
}

TEST_F(transcoding, extracts_sound_and_covers)
{
    for (const char* output :
         {"-c:a libmp3lame -q:a 2 a.mp3", "-c:a aac -b:a 192k a.aac", "-c:a libopus a.opus", "a.wav", "a.flac"}) {
        const media sound = made(QString("-i short.mkv -vn ") + output);
        EXPECT_TRUE(sound.video_codec.isEmpty()) << output;
        EXPECT_NEAR(sound.audio_seconds(), 2, 0.06) << output;
        // The sine source has an amplitude of 1/8, hence 0.125.
        EXPECT_NEAR(sound.tone(440, 0.5, 1.5), 0.125, 0.02) << output;
    }
    for (const char* cover : {"cover.png", "cover.jpg"})
        EXPECT_EQ(made(QString("-i \"my clip.mp4\" -vf select='eq(n,0)' -vframes 1 ") + cover).size, QSize(320, 240));
}

TEST_F(transcoding, fits_frames_to_rates_and_limits)
{
    // Copied frames with their times moved by 2 s: they run from 2.00 to 3.96.
    make("-i short.mkv -an -c copy -output_ts_offset 2 late.mkv");
    make("-i short.mkv -c:v mpeg2video a.ts");
    // Two copies end to end make the timestamps jump back halfway. The output must still run on to
    // 3.96 s.
    write_file("twice.ts", read_file("a.ts").repeated(2));

    const struct {
        const char* command_line;
        size_t frames;
        // When the last frame starts, not when it ends: 100 frames at 50 a second give 99 / 50 =
        // 1.98. Under -copyts the 2 s offset of late.mkv stays, so 25 copied frames end at 2 + 24
        // / 25 = 2.96, and constant rate fills the gap before them with 50 more frames.
        double last_time;
    } cases[] = {
        {"-i short.mkv -r 50 -an out.mp4", 100, 1.98},
        {"-i short.mkv -r 50 -frames:v 11 -an out.mp4", 11, 0.2},
        {"-r 5 -i short.mkv -an out.mp4", 50, 9.8},
        {"-r 5 -i short.mkv -vf fps=10 -an out.mp4", 100, 9.9},
        {"-i short.mkv -vf select=not(mod(n\\,5)) -an out.mkv", 10, 1.8},
        {"-copyts -i late.mkv -vsync cfr out.mp4", 100, 3.96},
        {"-itsscale 2 -i short.mkv -an -c copy out.mkv", 50, 3.92},
        {"-stream_loop 2 -i short.mkv out.mkv", 150, 5.96},
        {"-stream_loop -1 -i short.mkv -an -c copy -t 5 out.mkv", 125, 4.96},
        {"-sseof -1 -i \"my clip.mp4\" -an out.mp4", 25, 0.96},
        {"-i twice.ts -an out.mkv", 100, 3.96},
        {"-i short.mkv -shortest -t 1 -c:a copy out.mkv", 25, 0.96},
        {"-t 1 -i late.mkv -c copy out.mkv", 25, 0.96},
        {"-copyts -t 1 -i late.mkv -c copy out.mkv", 25, 2.96},
    };
    for (const auto& [command_line, frames, last_time] : cases) {
        const media out = made(command_line);
        // Must stop the test on a mismatch, because back() on an empty list is undefined.
        ASSERT_EQ(out.frame_times.size(), frames) << command_line;
        // The tolerance is below the 0.04 s that one frame lasts at 25 a second, so a shift by a
        // whole frame fails there.
        EXPECT_NEAR(out.frame_times.back(), last_time, 0.03) << command_line;
    }
    // The 2 s of sound end the 10 s picture: 2 * 25 = 50 frames, give or take one at the cut.
    const media shortest = made("-i \"my clip.mp4\" -i short.mkv -map 0:v -map 1:a -shortest out.mkv");
    EXPECT_NEAR(shortest.frame_times.size(), 50, 1);
}

TEST_F(transcoding, keeps_the_first_picture_size_when_the_input_changes)
{
    make("-filter_complex color=red:s=64x48:d=1 red.m2v");
    make("-filter_complex color=blue:s=128x96:d=1 blue.m2v");
    // Raw streams have no container, so joining their bytes gives one stream that changes size
    // midway.
    write_file("both.m2v", read_file("red.m2v") + read_file("blue.m2v"));
    const media out = made("-i both.m2v -c:v mpeg4 out.mkv");
    EXPECT_EQ(out.last_frame.size(), QSize(64, 48));
    EXPECT_TRUE(similar(out.first_frame.pixelColor(60, 40), Qt::red));
    EXPECT_TRUE(similar(out.last_frame.pixelColor(60, 40), Qt::blue));
}

// Copying leaves the frames at 64x48 and only tags the rotation. Upright.mp4 must lose that tag:
// if it stayed, the next run would turn the picture again, back to 64x48.
TEST_F(transcoding, turns_rotated_video_upright_once)
{
    make("-i short.mkv -an -c copy -metadata:s:v rotate=90 sideways.mp4");
    EXPECT_EQ(made("-i sideways.mp4 upright.mp4").size, QSize(48, 64));
    EXPECT_EQ(made("-i upright.mp4 again.mp4").size, QSize(48, 64));
    EXPECT_EQ(made("-noautorotate -i sideways.mp4 kept.mp4").size, QSize(64, 48));
}

TEST_F(transcoding, converts_and_picks_channels)
{
    make("-filter_complex sine=f=440:d=1[l];sine=f=1000:d=1[r];[l][r]amerge stereo.wav");
    // Channel 1 of the input (1000 Hz) becomes the first output channel, and -1 makes the second
    // silent. A volume of 256 leaves sound as it is, so 512 doubles 0.125 to 0.25.
    const media swapped = made("-i stereo.wav -map_channel 0.0.1 -map_channel -1 -ar 8000 -vol 512 out.wav");
    EXPECT_EQ(swapped.channels, 2);
    EXPECT_EQ(swapped.sample_rate, 8000);
    EXPECT_NEAR(swapped.tone(1000), 0.25, 0.02);
    EXPECT_NEAR(swapped.tone(440), 0, 0.02);
    EXPECT_EQ(made("-i stereo.wav -ac 1 out.wav").channels, 1);
    // The sound lasts only 1 s. Padding it with silence lets -shortest stop at the end of the 2 s
    // video instead.
    EXPECT_NEAR(
        made("-i short.mkv -i stereo.wav -map 0:v -map 1 -apad \"packet_size=441\" -shortest out.mov").audio_seconds(),
        2, 0.1);
}

TEST_F(transcoding, draws_bitmap_subtitles_over_the_picture)
{
    // A Blu-ray subtitle stream: a white 8x2 box at (8, 8) from 0.5 s to 1.5 s.
    const auto segment = [](const char* time, const char* rest) {
        // Times count 90,000 to the second: afc8 is 45,000, or 0.5 s, and 20f58 is 135,000, or 1.5
        // s. The spaces only set fields apart, as fromHex skips them.
        return QByteArray::fromHex(QByteArray("5047") + time + "00000000" + rest);
    };
    write_file("box.sup", segment("0000afc8", "16 0013 0040 0030 10 0000 80 00 00 01 0000 00 00 0008 0008") +
                              segment("0000afc8", "14 0007 00 00 01 eb 80 80 ff") +
                              segment("0000afc8", "15 0015 0000 00 c0 00000e 0008 0002 008801 0000 008801 0000") +
                              segment("0000afc8", "80 0000") +
                              segment("00020f58", "16 000b 0040 0030 10 0001 00 00 00 00") +
                              segment("00020f58", "80 0000"));
    // Without -copyts the subtitle input would be shifted to begin at 0, and the box would come
    // half a second early.
    make("-copyts -f lavfi -i color=black:s=64x48:d=2 -i box.sup -c:v mpeg4 -c:s copy subtitled.mkv");
    make("-i subtitled.mkv -filter_complex [0:v][0:s]overlay -c:v ffv1 out.mkv");
    int frames = 0;
    read_media("out.mkv", [&](const QImage& frame, double seconds) {
        ++frames;
        // The limits fall between frame times (0.48 and 0.52, 1.48 and 1.52), so rounding of a
        // timestamp can't change the expected colour.
        EXPECT_EQ(similar(frame.pixelColor(11, 8), Qt::white), seconds > 0.49 && seconds < 1.49) << seconds;
    });
    // The checks above run only for frames that arrive; with none, they would pass unnoticed.
    EXPECT_GE(frames, 50);
}

TEST_F(transcoding, converts_text_subtitles)
{
    write_file("in.srt", "1\n00:00:01,000 --> 00:00:05,000\nHello\n\n2\n00:00:02,000 --> 00:00:03,000\nWorld\n");
    make("-i in.srt -ss 0.5 all.vtt");
    EXPECT_EQ(QString(read_file("all.vtt")),
              "WEBVTT\n\n00:00.500 --> 00:04.500\nHello\n\n00:01.500 --> 00:02.500\nWorld\n");
    // Hello would last until 5 s, but World starts at 2 s, so the fixed duration ends Hello there.
    make("-fix_sub_duration -i in.srt fixed.vtt");
    EXPECT_TRUE(read_file("fixed.vtt").contains("00:01.000 --> 00:02.000\nHello"));
}

TEST_F(transcoding, each_two_pass_stream_has_its_own_statistics)
{
    // The same video is mapped twice, and only the second output is scaled. Pass 1 leaves a log
    // per stream with a line for each of the 50 frames; pass 2 needs those logs, so the order
    // matters.
    const QString streams = "-i short.mkv -map 0:v -map 0:v -c:v mpeg4 -s:v:1 32x24 -b:v 50k ";
    make(streams + "-pass 1 -f null -");
    EXPECT_EQ(read_file("ffmpeg2pass-0.log").count('\n'), 50);
    EXPECT_EQ(read_file("ffmpeg2pass-1.log").count('\n'), 50);
    EXPECT_EQ(made(streams + "-pass 2 out.mkv").frame_times.size(), 50U);
}

TEST_F(transcoding, forces_key_frames)
{
    // Both forms give four: the first frame plus the three listed times, which need not be sorted,
    // or 0, 0.5, 1 and 1.5 s from the expression. An interval of 500 exceeds the clip's 50 frames
    // and adds none.
    for (const char* places : {"1.5,0.5,1", "expr:gte(t,n_forced*0.5)"}) {
        make(
            QString("-i short.mkv -c:v mpeg4 -g 500 -vstats_file frames.log -force_key_frames %1 out.mkv").arg(places));
        EXPECT_EQ(read_file("frames.log").count("type= I"), 4) << places;
    }
}

TEST_F(transcoding, typed_options_win_over_targets_and_presets)
{
    const media disc = made("-i short.mkv -target pal-vcd -ar 32000 out.mpg");
    EXPECT_EQ(disc.video_codec, "mpeg1video");
    EXPECT_EQ(disc.size, QSize(352, 288));
    EXPECT_EQ(disc.sample_rate, 32000);

    write_file("mine.ffpreset", "# small\nacodec=mp2\nb=48k\n");
    EXPECT_TRUE(
        make("-i short.mkv -vn -fpre mine.ffpreset out.mka").contains(QRegularExpression("Audio: mp2.* 48 kb/s")));
    // -pre finds this file by codec name, a dash and the preset's name, in the folder that the
    // variable gives. That path is relative to the test's own folder.
    write_file("presets/mp2-mine.avpreset", "b=64k\n");
    qputenv("AVCONV_DATADIR", "presets");
    EXPECT_TRUE(make("-i short.mkv -vn -pre mine out.mp2").contains(" 64 kb/s"));
    EXPECT_TRUE(make("-i short.mkv -vn -pre mine -ab 96k out.mp2").contains(" 96 kb/s"));
}

} // namespace
