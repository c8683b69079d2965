#include "vesk_widgets/TextQSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QColor text_color(198, 187, 187);
constexpr int text_point_size = 8;
constexpr QPoint text_offset(-5, 20); // From the value's place on the middle line to the start of the baseline.

} // namespace

void TextQSlider::showText(bool show)
{
    m_showText = show;
    update();
}

void TextQSlider::mousePressEvent(QMouseEvent* event)
{
    const int pressed = int(minimum() + span() * event->x() / width());
    setValue(pressed);
    emit sliderClicked(pressed);
    QSlider::mousePressEvent(event); // The handle is under the pointer now, so the press goes on as a drag.
}

void TextQSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (!m_showText)
        return;

    QPainter painter(this);
    painter.setPen(text_color);
    painter.setFont(QFont("Inter", text_point_size));
    const QString text = QString::number(value());
    const double ratio = span() > 0 ? (double(value()) - minimum()) / span() : 0;
    const int rightmost = width() - painter.fontMetrics().horizontalAdvance(text);
    const int x = std::max(0, std::min(int(width() * ratio) + text_offset.x(), rightmost));
    painter.drawText(x, height() / 2 + text_offset.y(), text);
}
