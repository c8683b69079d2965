/*
 * Moves the handle straight to the pressed point and holds off update_value() from press to
 * release.
 */
#include "custom_slider.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

double fraction(int position, int length)
{
    return length > 0 ? std::clamp(double(position) / length, 0.0, 1.0) : 0.0;
}

} // namespace

custom_slider::custom_slider(QWidget* parent) : QSlider(parent) {}

void custom_slider::update_value(int value)
{
    if (!is_pressing)
        setValue(value);
}

void custom_slider::mousePressEvent(QMouseEvent* event)
{
    is_pressing = true;
    const double ratio =
        orientation() == Qt::Horizontal ? fraction(event->x(), width()) : fraction(height() - event->y(), height());
    // In a range of 10 to 110, a press at x 50 of 200 gives 0.25 * 100 + 10 = 35.
    setValue(int(ratio * (maximum() - minimum()) + minimum()));
    QSlider::mousePressEvent(event);
}

void custom_slider::mouseReleaseEvent(QMouseEvent* event)
{
    // Sent while is_pressing is still set, so an update_value() called directly from a connected
    // slot is dropped.
    emit sig_seek_pos(float(fraction(event->x(), width())));
    is_pressing = false;
    QSlider::mouseReleaseEvent(event);
}
