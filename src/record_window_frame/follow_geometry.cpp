#include "follow_geometry.h"

namespace {

constexpr int frame_gap = 2;

} // namespace

QRect followed_frame_area(const QRect& window, const QRect& work_area)
{
    if (window.width() >= work_area.width() && window.height() >= work_area.height())
        return work_area;
    return window.adjusted(-frame_gap, -frame_gap, frame_gap, frame_gap);
}
