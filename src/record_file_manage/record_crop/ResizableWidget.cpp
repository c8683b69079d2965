/*
 * Turns mouse and key input into new geometry for the crop rectangle. Moving without a button
 * picks the drag mode and the cursor, a press records where the drag starts, and later moves
 * compute the rectangle from that start.
 */
#include "record_file_manage/record_crop/ResizableWidget.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// By DragMode.
constexpr Qt::CursorShape cursors[] = {Qt::SizeAllCursor,   Qt::SizeAllCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                       Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                       Qt::SizeBDiagCursor, Qt::SizeHorCursor};
constexpr QSize least_size_by_keys(22, 22);

QPoint arrow_step(int key)
{
    // A comparison counts as 1 or 0, so Left gives (-1, 0) and a key that is no arrow gives no
    // step.
    return {(key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)};
}

} // namespace

ResizableWidget::ResizableWidget(QWidget* parent, QPoint position, QWidget* content)
    : QWidget(parent)
    , contentLayout(new QVBoxLayout(this))
{
    contentLayout->setContentsMargins({});
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    move(position);
    setContentWidget(content);
}

void ResizableWidget::setContentWidget(QWidget* content)
{
    if (!content)
        return;
    // Otherwise the content would take the presses and moves meant for the rectangle.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    contentLayout->addWidget(content);
}

void ResizableWidget::updateDragMode(const QPoint& pointer)
{
    dragMode = drag_mode_at(geometry(), pointer);
    setCursor(cursors[int(dragMode)]);
}

void ResizableWidget::mousePressEvent(QMouseEvent* event)
{
    pressPoint = event->globalPos();
    pressGeometry = geometry();
}

void ResizableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons()) {
        // geometry() is in the parent's coordinates, so the pointer has to be as well.
        updateDragMode(mapToParent(event->pos()));
        return;
    }
    // Screen coordinates stay valid while the widget moves under the pointer. Measuring the whole
    // travel from the press keeps clamped steps from adding up to an offset.
    setGeometry(dragged_rect(pressGeometry, dragMode, event->globalPos() - pressPoint, parentWidget()->size()));
    emit newGeometry(geometry());
}

void ResizableWidget::keyPressEvent(QKeyEvent* event)
{
    const QPoint step = arrow_step(event->key());
    if (event->modifiers() == Qt::ControlModifier) {
        setGeometry(dragged_rect(geometry(), DragMode::Move, step, parentWidget()->size()));
    } else if (event->modifiers() == Qt::ShiftModifier) {
        const QSize wanted = (size() + QSize(step.x(), step.y())).expandedTo(least_size_by_keys);
        // The position stays, so growth ends at the parent's right and bottom edges.
        setGeometry(QRect(pos(), wanted) & parentWidget()->rect());
    }
    emit newGeometry(geometry());
}

void ResizableWidget::focusInEvent(QFocusEvent*)
{
    emit inFocus(true);
}

void ResizableWidget::focusOutEvent(QFocusEvent*)
{
    dragMode = DragMode::None;
    emit outFocus(false);
}
