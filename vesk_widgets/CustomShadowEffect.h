#pragma once

#include "vesk_widgets/export.h"

#include <QGraphicsEffect>

/// A blurred, coloured shadow on all sides of a widget. Lengths are in device pixels.
class VESK_WIDGETS_EXPORT CustomShadowEffect : public QGraphicsEffect
{
public:
    explicit CustomShadowEffect(QObject* parent = nullptr) : QGraphicsEffect(parent) {}

    /// Gives the widget a wide, light shadow in place of any effect that it has.
    static void showShadow(QWidget* widget);

    double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double radius);

    /// How far the shadow reaches beyond the widget before it is blurred.
    double distance() const { return m_distance; }
    void setDistance(double distance);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QImage shadowOf(const QPixmap& source) const;

    double m_distance = 4;
    double m_blurRadius = 10;
    QColor m_color{0, 0, 0, 80};
};
