// How levels become squares, and which camera size a page picks.

#include "record_common/audio_levels.h"
#include "record_music_frame/webcam_modes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the arithmetic that turns sound levels into heights and lit bars, and the rule that picks
// a camera size, with fixed inputs and no window, engine or device. Levels are decibels below full
// scale, and silence is minus infinity, which the functions must map to a finite number.
constexpr float silence = -std::numeric_limits<float>::infinity();

TEST(audio_levels, heights_of_the_animation_follow_the_level_without_clamping)
{
    // The table fits (db + 100) * 3 / 20 with the fraction dropped: -19 gives 81 * 3 / 20 = 12.15,
    // so 12. Nothing is cut off at either end, hence 16 for 7 and -135 for -1000.
    for (const auto& [db, height] : {std::pair(-100, 0),
                                     {-93, 1},
                                     {-86, 2},
                                     {-80, 3},
                                     {-60, 6},
                                     {-40, 9},
                                     {-20, 12},
                                     {-19, 12},
                                     {0, 15},
                                     {7, 16},
                                     {-1000, -135}})
        EXPECT_EQ(audio_levels::column_height(db), height) << db;
    EXPECT_EQ(audio_levels::whole_db(silence), -1000);
    EXPECT_EQ(audio_levels::whole_db(std::numeric_limits<float>::quiet_NaN()), -1000);
    // The fraction is dropped towards zero, so -19.5 becomes -19 and not -20.
    EXPECT_EQ(audio_levels::whole_db(-19.5F), -19);
}

TEST(audio_levels, ten_heights_spread_over_45_columns_and_jitter_only_lowers_them)
{
    // The ten heights repeat: column 10 shows heights[0] again, and column 44 shows heights[4],
    // which is 9.
    const audio_levels::level_batch heights{15, 13, 12, 10, 9, 7, 6, 4, 3, 1};
    const audio_levels::column_heights plain = audio_levels::spread(heights, false);
    for (int i = 0; i < audio_levels::animation_columns; ++i)
        EXPECT_EQ(plain[size_t(i)], heights[size_t(i % 10)]) << i;

    // Jitter is random, so many rounds are needed to catch a value out of bounds. Heights of 2 or
    // less stay as they are.
    for (int round = 0; round < 200; ++round) {
        const audio_levels::column_heights jittered = audio_levels::spread({12, 15, 2, 1, 0, -3, 4, 4, 4, 4}, true);
        EXPECT_GE(jittered[0], 4);
        EXPECT_LE(jittered[0], 12);
        EXPECT_GE(jittered[1], 5);
        EXPECT_EQ(jittered[2], 2);
        EXPECT_EQ(jittered[3], 1);
        EXPECT_EQ(jittered[4], 0);
        EXPECT_EQ(jittered[5], -3);
        EXPECT_GE(jittered[6], 2);
    }
}

TEST(audio_levels, the_options_bars_light_40_less_the_distance_from_full_scale)
{
    // From -5 dB down the count is 40 plus the level, fraction dropped: -19.5 gives 20. It may go
    // negative, as -20 for -60 dB. Silence and 100 dB share the fixed answer -16.
    for (const auto& [db, columns] : {std::pair(-3.0F, 43),
                                      {-5.0F, 35},
                                      {-19.5F, 20},
                                      {-20.0F, 20},
                                      {-40.0F, 0},
                                      {-60.0F, -20},
                                      {0.0F, 40},
                                      {-4.9F, 44},
                                      {silence, -16},
                                      {100.0F, -16}})
        EXPECT_EQ(audio_levels::lit_columns(db), columns) << db;
}

TEST(webcam_modes, the_default_is_the_widest_size_up_to_1920)
{
    // Sizes are ordered as numbers, by width and then by height. As text, "1920x1080" would come
    // before "1920x960".
    EXPECT_EQ(webcam_modes::sorted({"640x480", "1920x1080", "1280x720", "1920x960", "320x240"}),
              QStringList({"320x240", "640x480", "1280x720", "1920x960", "1920x1080"}));
    // When every size is wider than 1920 the largest is taken, and an empty list gives an empty
    // string.
    for (const auto& [sizes, chosen] :
         {std::pair(QStringList{"1280x720", "1920x1080", "2560x1440"}, QString("1920x1080")),
          {{"2560x1440", "3840x2160"}, "3840x2160"},
          {{"640x480"}, "640x480"},
          {{}, ""}})
        EXPECT_EQ(webcam_modes::default_size(webcam_modes::sorted(sizes)), chosen);
}

} // namespace
