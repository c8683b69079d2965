#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QVector>

#include <optional>

/// The geometry of the window preview, apart from libobs and the widget. Points and sizes are in canvas units (those of
/// the engine's base video size) unless a name says otherwise. An item's box transform maps its box, (0, 0) to (1, 1),
/// onto the canvas.
namespace preview_geometry {

/// A resize handle, or an item's alignment, as a set of sides.
enum side : quint32 { side_left = 1, side_right = 2, side_top = 4, side_bottom = 8 };

/// Where the canvas shows inside the display, in device pixels.
struct view_fit {
    int x = 0;
    int y = 0;
    float scale = 0; ///< Device pixels per canvas unit; 0 while either size is empty.
};

/// Fits the canvas into the display, centred, touching the display's edges on the fitting axis.
view_fit fit_scale_and_center(int base_cx, int base_cy, int window_cx, int window_cy);

/// Whether the point lies on the item's box. A box that cannot be inverted (a zero size) is never hit.
bool box_hit(const QTransform& box, QPointF pos);

/// The canvas-aligned rectangle around the box's four corners.
QRectF box_bounds(const QTransform& box);

/// Whether the box maps its corners back and forth within a hundredth: false for a degenerate box.
bool box_is_usable(const QTransform& box);

/// The handle of the box nearest the point, nearer than `radius`; none (0) otherwise.
struct handle_find {
    quint32 handle = 0;
    double distance = 0;
};
handle_find closest_handle(const QTransform& box, QPointF pos, double radius);

/// The handle's point in item units.
QPointF handle_point(quint32 handle);

/// Whether a rubber band from `start` to `pos` touches the box.
bool rubber_band_touches(const QTransform& box, QPointF start, QPointF pos);

/// The correction that puts a box's edges onto the canvas's edges when they are nearer than `distance`.
QPointF canvas_snap_offset(QPointF tl, QPointF br, QSizeF canvas, double distance);

/// The move step with snapping: the selection's bounds snap to the canvas's edges or to the facing edges of the other
/// items, whichever applies first.
QPointF snapped_move_step(const QRectF& selection, const QVector<QRectF>& others, QPointF step, QSizeF canvas,
                          double distance);

/// Makes the box tl..br keep the aspect of `base` for a drag of `handle`. False when `base` has no area, and then
/// nothing changes.
bool keep_aspect(QPointF& tl, QPointF& br, QSizeF& size, QSizeF base, quint32 handle);

/// The point of the box tl..br that an item with this alignment is positioned by.
QPointF anchor_position(QPointF tl, QPointF br, quint32 alignment);

/// The resize cursor for a handle; Qt::ArrowCursor for none.
Qt::CursorShape handle_cursor(quint32 handle);

/// Source pixels cut off each side.
struct crop_sides {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const crop_sides& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

/// What a handle press knows of its item; all of it is fixed for the length of the drag.
struct drag_frame {
    quint32 handle = 0;
    QSizeF item_size;      ///< On the canvas, at the press.
    QTransform to_item;    ///< Canvas to the item's frame: origin at the box's corner, rotation taken out.
    QTransform to_canvas;  ///< And back.
    QSizeF source;         ///< The source's own size in pixels.
    crop_sides crop;       ///< At the press.
    QPointF scale;         ///< The item's scale at the press.
    quint32 alignment = 0; ///< The item's alignment sides.
    bool bounded = false;  ///< Sized by a bounding box rather than by its scale.
};

/// A resize by a handle. Either `bounds` (a bounded item) or `scale` is set; `position` always is.
struct stretch_result {
    QSizeF bounds;
    QPointF scale;
    QPointF position;
};

/// Where the handle's sides follow the pointer. `snap_distance` 0 snaps to nothing. None when the step would size the
/// item by nothing (an empty source, or a drag that makes a side 0): the item then stays as it is.
std::optional<stretch_result> stretched_item(const drag_frame& frame, QPointF pos, bool free_aspect, QSizeF canvas,
                                             double snap_distance);

/// A crop by a handle: the item's new crop and position.
struct crop_result {
    crop_sides crop;
    QPointF position;
};

/// Moves the handle's side over the source picture, no further than its edge and no nearer the opposite side than two
/// source pixels. None when the item's scale is 0 on an axis.
std::optional<crop_result> cropped_item(const drag_frame& frame, QPointF pos);

} // namespace preview_geometry
