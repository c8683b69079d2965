/*
 * Works out the frame around a followed window and the work area that the window is compared with.
 */
#include "follow_geometry.h"

#include "platform/desktop/windows.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int frame_gap = 2;

} // namespace

QRect followed_frame_area(const QRect& window, const QRect& work_area)
{
    // Only the sizes are compared, not the positions; a window smaller on either axis gets the
    // gap.
    if (window.width() >= work_area.width() && window.height() >= work_area.height())
        return work_area;
    return window.adjusted(-frame_gap, -frame_gap, frame_gap, frame_gap);
}

QRect work_area_around(const QRect& window)
{
    const std::optional<platform::monitor_info> monitor = platform::monitor_at(window.center());
    if (!monitor)
        return platform::to_device(platform::available_area(QGuiApplication::primaryScreen()));
    return platform::to_device(platform::available_area(*monitor));
}
