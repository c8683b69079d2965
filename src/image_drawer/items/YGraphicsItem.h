#pragma once

#include "drawing_state.h"

#include <QGraphicsItem>
#include <QPen>
#include <QVector>

namespace Y_Image_Drawer_GUI {

class YGraphicsChangeItem;

/// The second base of every annotation: the drag that made it, its resize handles and its hover state.
class YGraphicsItem
{
public:
    virtual ~YGraphicsItem();
    Q_DISABLE_COPY_MOVE(YGraphicsItem)

    /// Stretches the item from `start_point` to a scene position.
    virtual void set_end_point(QPoint point);
    void show_handles();
    void hide_handles();
    /// The first call for a handle starts its drag, further ones are its steps, and a null handle ends it.
    void move_handle(QPointF pos, YGraphicsChangeItem* handle);
    bool is_handle_hovered() const;

    /// Moves the item together with its stored points and its handles.
    void shift(QPoint offset);
    /// What the item covers on the screen, in item coordinates. Unlike its shape this leaves out a hollow middle.
    virtual QPainterPath painted_area() const;

    const DrawType draw_type;
    QPoint start_point;
    QPoint end_point;

protected:
    /// `item` is the object's first base.
    YGraphicsItem(QGraphicsItem* item, DrawType type);

    /// Takes the rectangle between the start and end points, in scene coordinates.
    virtual void set_item_rect(QRect) {}
    /// Fills `handle_points`; a kind that leaves it empty has no handles.
    virtual void update_handle_points() {}
    virtual Qt::CursorShape handle_cursor(int) const { return Qt::ArrowCursor; }
    virtual QPen handle_pen() const { return {}; }
    /// Sets `drag_mode` for the handle of that index.
    virtual void begin_handle_drag(int) {}
    virtual void drag_handle_to(QPointF) {}

    /// Records whether a press would drag the item, and tells the canvas and the user.
    void set_change_area(bool inside);
    void remove_handles();

    QVector<QPointF> handle_points; ///< In scene coordinates.
    bool in_change_area = false;
    int drag_mode = 0; ///< 0 while no handle is dragged; the other values are each kind's own.

private:
    friend class YGraphicsChangeItem;

    QGraphicsItem* const item;
    /// Top-level items of the scene, so that they lie above later drawings. They die with this item.
    QList<YGraphicsChangeItem*> handles;
    YGraphicsChangeItem* drag_handle = nullptr;
};

/// The rectangle that has both points as corner pixels.
QRect rect_between(QPoint a, QPoint b);

/// The area that `pen` covers when it draws `path`.
QPainterPath stroke_area(const QPainterPath& path, const QPen& pen);

} // namespace Y_Image_Drawer_GUI
