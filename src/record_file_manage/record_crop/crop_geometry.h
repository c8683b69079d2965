#pragma once

#include <QRect>

/// What a drag does to the crop rectangle.
enum class DragMode { None, Move, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

/// The presets of the editor's list, in its order.
enum class aspect_preset { full, square, four_to_three, sixteen_to_nine };

/// The mode for a pointer over the rectangle, both in the same coordinates.
DragMode drag_mode_at(const QRect& rect, const QPoint& pointer);

/// The rectangle after the pointer has travelled that far. It stays inside `area`; resizing keeps it large enough
/// to be taken hold of.
QRect dragged_rect(const QRect& rect, DragMode mode, const QPoint& travel, const QSize& area);

/// The largest rectangle with the proportions of `shape` in the middle of `area`; all of it for an empty shape.
QRect centred_fit(const QSize& shape, const QSize& area);
QRect preset_rect(aspect_preset preset, const QSize& area);

/// A rectangle on the preview in pixels of the video: inside it, with even sides of at least 2.
/// Empty when the preview or the video is too small for that.
QRect to_video_pixels(const QRect& rect, const QSize& preview, const QSize& video);
