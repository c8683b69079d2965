#include "utils/media_length.h"

#include <QtMath>

#include <limits>

qint64 whole_seconds(qint64 milliseconds)
{
    constexpr qint64 half_second = 500;
    if (milliseconds <= 0)
        return 0;
    return milliseconds / 1000 + (milliseconds % 1000 >= half_second ? 1 : 0);
}

qint64 whole_seconds(double seconds)
{
    constexpr double longest = double(std::numeric_limits<qint64>::max()) / 1000;
    if (!(seconds > 0))
        return 0;
    return whole_seconds(qint64(qMin(seconds, longest) * 1000 + 0.5));
}

QString length_text(qint64 milliseconds)
{
    const qint64 seconds = whole_seconds(milliseconds);
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
