#pragma once

#include <array>

/// How the sound pages turn the engine's peak levels (dBFS, minus infinity for silence) into squares.
namespace audio_levels {

inline constexpr int animation_columns = 45;
inline constexpr int levels_per_batch = 10;
using level_batch = std::array<int, levels_per_batch>;
using column_heights = std::array<int, animation_columns>;

/// What the page keeps of a report: whole decibels, truncated toward zero. Silence and other values beyond an int
/// become a level far below anything that shows.
int whole_db(float db);

/// The animation's squares for a level in whole dB: 15 at 0 dB, 1 at -93 dB, none at -100 dB. Not clamped.
int column_height(int db);

/// Spreads ten heights over the columns, column i taking height i mod 10. With `jitter` each column loses a random
/// amount below three quarters of its height.
column_heights spread(const level_batch& heights, bool jitter);

/// The lit columns of the options dialog's bars: 40 less the peak's distance from 0 dB, none at -40 dB and below;
/// peaks above -5 dB light 40 to 44.
int lit_columns(float db);

} // namespace audio_levels
