#pragma once

#include "record_sdk/obs_core.h"
#include "record_sdk/obs_utils.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <qwindowdefs.h>

#include <optional>

/// The screen's picture in the scene. The screen is read only between show() and remove().
class monitor_feed
{
public:
    explicit monitor_feed(obs_scene_t* scene);

    obs_source_t* source() const { return m_monitor_source; }
    void list_monitors(QMap<QString, int>* out) const;

    /// Puts the monitor on top of the scene and makes the video as large as `area`, a part of the monitor in desktop
    /// coordinates.
    void show(int monitor, int method, const QRect& area);
    /// Brings that desktop point of the monitor to the canvas origin.
    void move_to(const QPoint& desktop_point);
    /// Windows of ours over the shown monitor go along with it when it moves: its picture is read only where they
    /// stand, which follow_move() tells. Under a compositing manager, only once the screen shows `shown`, one of them,
    /// where it stands.
    void follow_with_windows(WId shown);
    /// Those windows set out for the monitor's new place: the screen's picture is kept as it is until follow_move().
    void hold_picture();
    /// The shown monitor, and the area on it, now lie `by` from where they were, and the windows over it stand there.
    void follow_move(const QPoint& by, WId shown);
    /// The area moves on the monitor, and those windows with it, which stand at their new place now: brings that
    /// desktop point to the canvas origin, and the screen is read again where they stand.
    void move_with_windows(const QPoint& desktop_point, WId shown);
    void remove();
    void add_crop(const QMargins& crop);

private:
    obs_scene_t* m_scene;
    OBSSourceAutoRelease m_monitor_source;
    scene_item_ptr m_monitor_item;
    QPoint m_origin;                     ///< the shown monitor's, on the desktop
    std::optional<canvas_hold> m_canvas; ///< while the monitor is in the scene
};
