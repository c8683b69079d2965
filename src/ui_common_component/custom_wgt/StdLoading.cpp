#include "StdLoading.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int frame_interval_ms = 50;
constexpr int degrees_per_frame = 5;
} // namespace

StdLoading::StdLoading(QWidget* parent) : QWidget(parent), m_image(":/image/loading@2x.png")
{
    m_timer.setInterval(frame_interval_ms);
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::resizeEvent(QResizeEvent*)
{
    const qreal half = qMin(width(), height()) / 2.0;
    const qreal orbit = half - m_max_dot_size / 2 - 1;
    const qreal radius_step = (m_max_dot_size - m_min_dot_size) / (dot_count - 1) / 2;
    for (int i = 0; i < dot_count; ++i) {
        const qreal angle = 2 * M_PI * i / dot_count;
        m_dot_radii[i] = m_max_dot_size / 2 - i * radius_step;
        m_dot_centres[i] = {half + orbit * qCos(angle), half + orbit * qSin(angle)};
    }
}

void StdLoading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_use_image)
        paint_image(painter);
    else
        paint_dots(painter);
}

void StdLoading::paint_dots(QPainter& painter)
{
    painter.setPen(m_color);
    painter.setBrush(m_color);
    for (int i = 0; i < dot_count; ++i) {
        const qreal radius = m_dot_radii[(m_index + dot_count - i) % dot_count];
        painter.drawEllipse(m_dot_centres[i], radius, radius);
    }
    m_index = (m_index + 1) % dot_count;
}

void StdLoading::paint_image(QPainter& painter)
{
    m_index = (m_index + degrees_per_frame) % 360;
    painter.translate(width() / 2, height() / 2);
    painter.rotate(m_index);
    painter.drawPixmap(-width() / 2, -height() / 2, width(), height(), m_image);
}
