/*
 * Turns a left-button drag into offsets from the point of the press. They are measured in the
 * handle's own coordinates, so each one is what is still to move once the handle has followed the
 * pointer.
 */
#include "record_file_manage/record_crop/crop_slider.h"

#include <QMouseEvent>

crop_slider::crop_slider(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::SizeHorCursor);
}

void crop_slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_press_point = event->pos();
    QFrame::mousePressEvent(event);
}

void crop_slider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_press_point)
        emit sig_pos_offset(event->pos() - *m_press_point);
}

void crop_slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release counts as a last move, so it must be reported before the press point is
    // forgotten.
    mouseMoveEvent(event);
    m_press_point.reset();
}
