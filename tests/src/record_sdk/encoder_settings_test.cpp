/*
 * Checks two pure choices made before recording: which encoder, options and bit rate follow from
 * format, quality and hardware, and which AAC bit rate stands in for one that is not offered.
 */
#include "record_sdk/aac_encoder.h"
#include "record_sdk/output_settings.h"

#include <gtest/gtest.h>

TEST(output_settings, quality_and_hardware_choose_encoder_options_and_bit_rate)
{
    // Hardware is used only if it is both wanted and able: AVI with no hardware encoder falls back
    // to libx264, and WEBM on nvenc to libvpx-vp9. Quality 0 sets crf=20 and leaves the bit rate
    // at 0, while -1 sets neither.
    const struct {
        const char* format;
        int quality;
        bool hardware;
        hw_encoder_type machine;
        const char* encoder;
        const char* options;
        int kbps;
    } cases[] = {
        {"MP4", 0, false, hw_encoder_nvenc, "libx264", "profile=high bf=0 crf=20", 0},
        {"MP4", 3, true, hw_encoder_nvenc, "h264_nvenc", "profile=main bf=0", 3000},
        {"AVI", 4, true, hw_encoder_none, "libx264", "profile=baseline bf=0", 1000},
        {"MKV", 5, true, hw_encoder_amf, "h264_amf", "", 2500},
        {"MP4", -1, false, hw_encoder_none, "libx264", "", 0},
        {"WEBM", 2, true, hw_encoder_qsv, "vp9_qsv", "profile=high bf=0", 8000},
        {"WEBM", 1, true, hw_encoder_nvenc, "libvpx-vp9", "profile=high bf=0", 20000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.format << " " << each.quality);
        const OBSDataAutoRelease settings = video_output_settings(
            {"a.mp4", each.format, each.quality, 128, 30, {640, 480}, each.hardware, each.machine});
        EXPECT_STREQ(obs_data_get_string(settings, "video_encoder"), each.encoder);
        EXPECT_STREQ(obs_data_get_string(settings, "video_settings"), each.options);
        EXPECT_EQ(obs_data_get_int(settings, "video_bitrate"), each.kbps);
    }
}

TEST(aac_bitrates, the_closest_rate_prefers_the_next_above)
{
    // A wish of 100 gives 128 although 96 is nearer. A wish of 200 gives 160, because the next
    // above, 10000, is far away.
    const aac_bitrate_table table{{64, "a"}, {96, "a"}, {128, "a"}, {160, "a"}, {10000, "a"}};
    for (const auto& [wish, answer] : {std::pair(128, 128), {100, 128}, {200, 160}, {50, 64}})
        EXPECT_EQ(closest_aac_bitrate(table, wish), answer) << wish;
    // With no table to choose from the answer is 192, whatever was wished.
    EXPECT_EQ(closest_aac_bitrate({}, 128), 192);
}
