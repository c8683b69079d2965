/*
 * Paints the overlay around a child widget that holds the crop rectangle; no second copy of the
 * rectangle is kept here. A change by the user arrives through the child's signal, is repainted
 * and passed on. setCropRect() repaints without that signal, so a caller hears no echo of its own
 * change.
 */
#include "record_file_manage/record_crop/ResizableWidgetContainer.h"

#include "record_file_manage/record_crop/ResizableWidget.h"

#include <QPainter>

namespace {

const QColor accent(0xFF, 0x7D, 0x38);
const QColor dimming(0, 0, 0, 160);
constexpr int outline_width = 2;
constexpr int grip_width = 4;
constexpr int corner_length = 6;
constexpr int half_bar = 5;
constexpr int half_cross = 10;

/// The angles in the corners, and the bars in the middle of the edges.
void paint_grips(QPainter& painter, const QRectF& frame)
{
    painter.setPen(QPen(accent, grip_width));
    const QPointF centre = frame.center();
    // -1 stands for left and top, 1 for right and bottom. In a frame 100 wide, x lies 48 from the
    // centre, so the pen of 4 ends flush with the edge.
    for (const int side : {-1, 1}) {
        const qreal x = centre.x() + side * (frame.width() - grip_width) / 2;
        const qreal y = centre.y() + side * (frame.height() - grip_width) / 2;
        painter.drawLine(QLineF(x, centre.y() - half_bar, x, centre.y() + half_bar));
        painter.drawLine(QLineF(centre.x() - half_bar, y, centre.x() + half_bar, y));
        for (const int end : {-1, 1}) {
            const QPointF corner(x, centre.y() + end * (frame.height() - grip_width) / 2);
            // Subtracting along `side` and `end` makes both arms point inwards from any corner.
            painter.drawLine(corner, corner - QPointF(side * corner_length, 0));
            painter.drawLine(corner, corner - QPointF(0, end * corner_length));
        }
    }
}

} // namespace

ResizableWidgetContainer::ResizableWidgetContainer(QWidget* parent)
    : QWidget(parent)
    , cropWidget(new ResizableWidget(this, {}))
{
    // Focus given to the overlay lands on the rectangle, which handles the arrow keys.
    setFocusProxy(cropWidget);
    connect(cropWidget, &ResizableWidget::newGeometry, this, [this](const QRect& rect) {
        update();
        emit newGeometry(rect);
    });
}

void ResizableWidgetContainer::setCropRect(const QRect& rect)
{
    cropWidget->setGeometry(rect);
    update();
}

QRect ResizableWidgetContainer::cropRect() const
{
    return cropWidget->geometry();
}

void ResizableWidgetContainer::resizeEvent(QResizeEvent*)
{
    // Each resize drops the former selection, so a rectangle to be kept must be set again
    // afterwards.
    setCropRect(rect());
}

void ResizableWidgetContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The rectangles of a region do not overlap, so no strip is dimmed twice. Nothing is left to
    // dim when the crop covers everything.
    for (const QRect& outside : QRegion(rect()) - cropRect())
        painter.fillRect(outside, dimming);

    const QRectF frame = cropRect();
    paint_grips(painter, frame);
    painter.setPen(QPen(accent, outline_width));
    painter.drawRect(frame);
    painter.drawLine(frame.center() - QPointF(half_cross, 0), frame.center() + QPointF(half_cross, 0));
    painter.drawLine(frame.center() - QPointF(0, half_cross), frame.center() + QPointF(0, half_cross));
}
