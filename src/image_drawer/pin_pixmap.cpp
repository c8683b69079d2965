#include "pin_pixmap.h"

#include <QPainter>

pin_pixmap::pin_pixmap(QPixmap pixmap, QWidget* parent) : QWidget(parent), pixmap(std::move(pixmap)) {}

void pin_pixmap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
}
