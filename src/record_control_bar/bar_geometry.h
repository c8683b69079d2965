#pragma once

#include <QRect>

/// Where the control bar and its pop-ups stand. Everything is in logical desktop coordinates.
namespace bar_geometry {

constexpr int full_width = 570;
constexpr int compact_width = 100;
constexpr int corner_radius = 4;
constexpr int dock_ms = 500;

QPoint default_position(QSize bar, const QRect& screen);
/// The nearest place on the screen for a bar that is dragged to `bar`.
QPoint dragged_position(const QRect& bar, const QRect& screen);
/// Whether a bar that is dropped here docks at the screen's right edge.
bool is_near_edge(const QRect& bar, const QRect& screen);
int docked_x(const QRect& screen);
int undocked_x(const QRect& screen);
/// A point of the bar that lies on its own monitor whether the bar floats, slides to or from the edge, or is docked
/// there, at any width: the middle of the part that a docked bar shows. Its centre may lie on the next monitor.
QPoint anchor(const QRect& bar);

struct popup_places {
    QPoint device;
    QPoint spotlight;
    bool below = true; ///< They stand above the bar where the screen has no room beneath it.
};

/// The spotlight pop-up makes way for an open device pop-up.
popup_places place_popups(const QRect& bar, QSize device, bool device_open, QSize spotlight, bool spotlight_open,
                          const QRect& screen);

} // namespace bar_geometry
