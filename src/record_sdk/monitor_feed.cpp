/*
 * Shows one monitor in a libobs scene with the wanted area at the canvas origin. The capture
 * source lives as long as the object; show() adds its scene item and a canvas_hold, and remove()
 * drops both. Positions are worked out from m_origin, which show() sets and follow_move() shifts,
 * so show() has to come first.
 */
#include "record_sdk/monitor_feed.h"

#include "platform/desktop/windows.h"
#include "record_sdk/obs_core.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"

#include <QDebug>

#include <glog/logging.h>

namespace {

/// Where the monitor starts on the desktop, in device pixels.
QPoint monitor_origin(int monitor)
{
    const std::optional<platform::monitor_info> listed = platform::monitor_with_index(monitor);
    // A monitor that is not listed falls back to the corner of the rectangle from
    // get_screen_rect().
    return listed ? listed->device.topLeft() : cwgt_utils::get_screen_rect(true).topLeft();
}

} // namespace

// The scene is borrowed and must be alive whenever show() is called. The source is not in it until
// then.
monitor_feed::monitor_feed(obs_scene_t* scene)
    : m_scene(scene)
    , m_monitor_source(obs_source_create(deskmedia::id::monitor_capture, "monitor-test", nullptr, nullptr))
{
}

void monitor_feed::list_monitors(QMap<QString, int>* out) const
{
    const obs_properties_ptr properties(obs_source_properties(m_monitor_source));
    const auto count =
        static_cast<int>(obs_property_list_item_count(obs_properties_get(properties.get(), deskmedia::key::monitor)));
    LOG(INFO) << "display count:" << count << ",name:monitor";
    // Two monitors give screen0 with 0 and screen1 with 1. Entries already in the map under other
    // names stay.
    for (int index = 0; index < count; ++index)
        out->insert(QStringLiteral("screen%1").arg(index), index);
}

void monitor_feed::show(int monitor, int method, const QRect& area)
{
    // Drops the item of an earlier show(), so that the scene never holds the monitor twice.
    remove();
    m_monitor_item.reset(obs_scene_add(m_scene, m_monitor_source));
    // Output and base are the same size, so the scene is not scaled.
    const int result = obs_core::reset_video(area.size(), area.size());
    // Taken after the reset: on a shrunken canvas, an earlier hold would first bring back the old
    // size, only for the reset to replace it.
    m_canvas.emplace();
    if (result != OBS_VIDEO_SUCCESS)
        return;
    m_origin = monitor_origin(monitor);
    move_to(area.topLeft());

    const OBSDataAutoRelease settings = obs_source_get_settings(m_monitor_source);
    obs_data_set_int(settings, deskmedia::key::method, method);
    obs_data_set_int(settings, deskmedia::key::monitor, monitor);
    obs_data_set_default_int(settings, "monitor_wgc", 0);
    obs_data_set_bool(settings, deskmedia::key::capture_cursor, global_settings::instance()->mouse_is_show);
    obs_source_update(m_monitor_source, settings);
}

void monitor_feed::move_to(const QPoint& desktop_point)
{
    // For a monitor that starts at (1920, 0) and the point (2000, 100), the offset is (-80, -100),
    // which puts that point at the canvas's (0, 0).
    const QPoint offset = m_origin - desktop_point;
    qDebug().nospace() << "set_monitor_pos:" << offset.x() << "," << offset.y();
    vec2 position;
    vec2_set(&position, static_cast<float>(offset.x()), static_cast<float>(offset.y()));
    if (m_monitor_item)
        obs_sceneitem_set_pos(m_monitor_item.get(), &position);
}

void monitor_feed::follow_with_windows(WId shown)
{
    deskmedia::windows_at(m_monitor_source, m_origin.x(), m_origin.y(), uint32_t(shown));
}

void monitor_feed::hold_picture()
{
    deskmedia::windows_moving(m_monitor_source);
}

void monitor_feed::follow_move(const QPoint& by, WId shown)
{
    // The picture is the monitor's own and the area moves with it: only later moves of the area need the new origin.
    m_origin += by;
    // If the origin went from (0, 0) to (30, 0), a later move_to() of (130, 50) gives (-100, -50),
    // just as (100, 50) did before.
    deskmedia::windows_at(m_monitor_source, m_origin.x(), m_origin.y(), uint32_t(shown));
}

void monitor_feed::move_with_windows(const QPoint& desktop_point, WId shown)
{
    // The new place first: a picture read after the windows stand comes with it.
    move_to(desktop_point);
    deskmedia::windows_at(m_monitor_source, m_origin.x(), m_origin.y(), uint32_t(shown));
}

void monitor_feed::remove()
{
    // The source stays, with its settings and crops, for the next show(). Without a show() before
    // it, this does nothing.
    m_monitor_item.reset();
    m_canvas.reset();
}

void monitor_feed::add_crop(const QMargins& crop)
{
    const OBSDataAutoRelease settings = obs_data_create();
    // Makes the four values margins to cut off: 10 left and 30 right leave 1880 of 1920 columns.
    obs_data_set_bool(settings, "relative", true);
    obs_data_set_int(settings, deskmedia::key::left, crop.left());
    obs_data_set_int(settings, deskmedia::key::top, crop.top());
    obs_data_set_int(settings, deskmedia::key::right, crop.right());
    obs_data_set_int(settings, deskmedia::key::bottom, crop.bottom());
    const OBSSourceAutoRelease filter = obs_source_create_private(deskmedia::id::crop_filter, "test-filter", settings);
    // The source keeps its own reference to the filter, so it outlives ours. Each call adds
    // another filter, and remove() takes none away.
    obs_source_filter_add(m_monitor_source, filter);
}
