/*
 * Lets QLabel handle the release first, links included, and then reports it.
 */
#include "vesk_widgets/StdLabel.h"

void StdLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
