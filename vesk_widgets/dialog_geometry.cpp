#include "vesk_widgets/dialog_geometry.h"

#include <algorithm>

namespace dialog_geometry {

Qt::Edges edges_at(const QRect& dialog, QPoint point)
{
    Qt::Edges edges;
    if (point.x() > dialog.right() - margin)
        edges |= Qt::RightEdge;
    else if (point.x() < dialog.left() + margin)
        edges |= Qt::LeftEdge;
    if (point.y() > dialog.bottom() - margin)
        edges |= Qt::BottomEdge;
    else if (point.y() < dialog.top() + margin)
        edges |= Qt::TopEdge;
    return edges;
}

Qt::CursorShape cursor_at(const QRect& dialog, QPoint point)
{
    constexpr int narrow_band = 15;
    const Qt::Edges edges = edges_at(dialog, point);
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        return Qt::SizeBDiagCursor;
    if (edges == Qt::LeftEdge || point.x() > dialog.right() - narrow_band)
        return Qt::SizeHorCursor;
    if (edges == Qt::TopEdge || point.y() > dialog.bottom() - narrow_band)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

QRect resized(QRect dialog, Qt::Edges edges, QPoint distance, QSize minimum)
{
    if (edges.testFlag(Qt::RightEdge))
        dialog.setWidth(std::max(dialog.width() + distance.x(), minimum.width()));
    if (edges.testFlag(Qt::BottomEdge))
        dialog.setHeight(std::max(dialog.height() + distance.y(), minimum.height()));
    if (edges.testFlag(Qt::LeftEdge))
        dialog.setLeft(dialog.left() + std::min(distance.x(), dialog.width() - minimum.width()));
    if (edges.testFlag(Qt::TopEdge))
        dialog.setTop(dialog.top() + std::min(distance.y(), dialog.height() - minimum.height()));
    return dialog;
}

QPoint reachable(QPoint position, const QRect& screen, const QRect& desktop)
{
    constexpr int reach = 50;
    constexpr int top_overhang = 40;
    position.setX(std::min(position.x(), desktop.x() + desktop.width() - reach));
    position.setY(std::min(position.y(), screen.bottom() - reach));
    if (position.y() + reach <= screen.top())
        position.setY(screen.top() - top_overhang);
    return position;
}

QRect fitted(const QRect& window, const QRect& area)
{
    QRect fitted(QPoint(), window.size().boundedTo(area.size()));
    fitted.moveCenter(window.center());
    if (fitted.size() == window.size())
        fitted.moveTopLeft(window.topLeft());
    fitted.moveLeft(std::max(area.left(), std::min(fitted.left(), area.right() - fitted.width() + 1)));
    fitted.moveTop(std::max(area.top(), std::min(fitted.top(), area.bottom() - fitted.height() + 1)));
    return fitted;
}

} // namespace dialog_geometry
