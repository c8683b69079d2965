#pragma once

#include <QRect>

/// The arithmetic of moving and resizing a frameless dialog, in desktop coordinates.
namespace dialog_geometry {

/// The room around the content, where the shadow lies and the edges are grabbed.
constexpr int margin = 20;

/// The edges that a press at `point` grabs.
Qt::Edges edges_at(const QRect& dialog, QPoint point);

/// The pointer's shape there. On the straight right and bottom edges it changes 5 px further out than a press grabs.
Qt::CursorShape cursor_at(const QRect& dialog, QPoint point);

/// `dialog` with `edges` moved by `distance`, but not below `minimum`; the opposite edges stay.
QRect resized(QRect dialog, Qt::Edges edges, QPoint distance, QSize minimum);

/// Limits the top-left corner of a dragged dialog so that a part of it stays within reach.
QPoint reachable(QPoint position, const QRect& screen, const QRect& desktop);

/// `window` shrunk to fit `area` where it is larger, about its own centre, then moved wholly inside `area`.
/// A window that lies inside already comes back as it is.
QRect fitted(const QRect& window, const QRect& area);

} // namespace dialog_geometry
