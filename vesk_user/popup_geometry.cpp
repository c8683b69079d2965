#include "vesk_user/popup_geometry.h"

namespace {

constexpr QPoint popup_offset(-160, 20);

} // namespace

QPoint popup_position(QPoint cursor, int width, const QRect& available)
{
    QPoint position = cursor + popup_offset;
    if (available.isNull())
        return position;
    const int excess = position.x() + width - 1 - (available.x() + available.width());
    if (excess > 0)
        position.rx() -= excess;
    return position;
}
