/*
 * Turns peak levels in decibels into counts of squares for two displays. For the animation,
 * whole_db() yields an int, column_height() scales it and spread() lays ten heights over the
 * columns; lit_columns() works straight from the float.
 */
#include "audio_levels.h"

#include <QRandomGenerator64>

#include <cmath>

namespace audio_levels {
namespace {

constexpr int silent_db = -1000;
constexpr double full_height = 15;
constexpr double range_db = 100;
constexpr int bar_columns = 40;
constexpr float loud_db = 5;
constexpr float quiet_db = 100;
constexpr float quiet_columns = 56;

} // namespace

int whole_db(float db)
{
    // Tested before the cast, since converting an infinity or NaN to int is undefined.
    if (!std::isfinite(db) || db < silent_db)
        return silent_db;
    return static_cast<int>(db);
}

int column_height(int db)
{
    return static_cast<int>((db + range_db) / range_db * full_height);
}

column_heights spread(const level_batch& heights, bool jitter)
{
    column_heights columns{};
    for (int i = 0; i < animation_columns; ++i) {
        const int height = heights[static_cast<size_t>(i % levels_per_batch)];
        int lowered = height;
        if (jitter && height > 0) {
            const int most = qMax(1, 3 * height / 4);
            // A height of 15 loses 0 to 10; a height of 1 has the bound 1 and loses nothing.
            lowered -= QRandomGenerator64::global()->bounded(most);
        }
        columns[static_cast<size_t>(i)] = lowered;
    }
    return columns;
}

int lit_columns(float db)
{
    float distance = std::fabs(db);
    if (!(distance < quiet_db)) // also NaN
        distance = quiet_columns;
    // So -3 dB gives 40 + 3 = 43 and -10 dB gives 30. Silence counts as 56 and gives -16, which
    // lights nothing.
    if (distance < loud_db)
        distance = -distance;
    return static_cast<int>(bar_columns - distance);
}

} // namespace audio_levels
