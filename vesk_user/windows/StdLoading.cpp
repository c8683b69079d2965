#include "vesk_user/windows/StdLoading.h"

#include "vesk_user/ApiConfig.h"

#include <QPainter>
#include <QtMath>

StdLoading::StdLoading(QWidget* parent) : QWidget(parent), m_color(ApiConfig::instance().normal_color)
{
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
    layOutDots();
}

void StdLoading::start()
{
    m_timer.setInterval(m_interval);
    m_timer.start();
}

void StdLoading::layOutDots()
{
    const float side = std::min(width(), height());
    const float centre = side / 2;
    const float ring = side / 2 - m_largest / 2 - 1;
    const float radiusStep = (m_largest - m_smallest) / (m_count - 1) / 2;
    const float angleStep = 360.0f / m_count;

    m_radii.clear();
    m_centres.clear();
    for (int i = 0; i < m_count; ++i) {
        m_radii << m_largest / 2 - i * radiusStep;
        const float angle = qDegreesToRadians(-(angleStep * i));
        m_centres << QPointF(centre + ring * std::cos(angle), centre - ring * std::sin(angle));
    }
}

void StdLoading::resizeEvent(QResizeEvent* /*event*/)
{
    layOutDots();
}

void StdLoading::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_color);
    for (int i = 0; i < m_count; ++i) {
        painter.setPen(m_color);
        const float radius = m_radii.at((m_frame + m_count - i) % m_count);
        painter.drawEllipse(m_centres.at(i), radius, radius);
    }
    ++m_frame;
}
