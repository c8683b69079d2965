/*
 * Draws a widget with a blurred, single-coloured shadow behind it. Blur radius and distance decide
 * both how far the effect reaches beyond the widget and how the shadow is made from the widget's
 * picture.
 */
#include "vesk_widgets/CustomShadowEffect.h"

#include <QPainter>
#include <QWidget>

// Exported by QtWidgets, but declared in none of its public headers.
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* painter, QImage& image, qreal radius, bool quality, bool alphaOnly,
                                   int transposed);

namespace {

QImage transparent_image(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

} // namespace

void CustomShadowEffect::showShadow(QWidget* widget)
{
    auto* effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor({200, 200, 200, 80});
    // The widget takes ownership of the effect and deletes one it had before.
    widget->setGraphicsEffect(effect);
}

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    // Qt must be told whenever the result of boundingRectFor() changes.
    updateBoundingRect();
}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF& rect) const
{
    const double reach = m_blurRadius + m_distance;
    // With 20 and 6 a widget of 100 x 50 gets 152 x 102. united() keeps the result from becoming
    // smaller than the source.
    return rect.united(rect.adjusted(-reach, -reach, reach, reach));
}

void CustomShadowEffect::draw(QPainter* painter)
{
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    // The picture and its offset are in device coordinates, so the world transform must not apply
    // to them a second time.
    const QTransform transform = painter->worldTransform();
    painter->setWorldTransform({});
    painter->drawImage(offset, shadowOf(source));
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(transform);
}

QImage CustomShadowEffect::shadowOf(const QPixmap& source) const
{
    // The picture is stretched about its centre: at a distance of 6, a width of 152 becomes 164
    // and starts at -6, so 6 px stand out on either side.
    const QSize size(int(source.width() + 2 * m_distance), int(source.height() + 2 * m_distance));
    QImage enlarged = transparent_image(size);
    QPainter(&enlarged).drawPixmap(QRect(QPoint(-int(m_distance), -int(m_distance)), size), source);

    QImage shadow = transparent_image(size);
    QPainter painter(&shadow);
    qt_blurImage(&painter, enlarged, m_blurRadius, false, true, 0);
    // The fill must cover the whole image, whatever transform the blur left on the painter.
    painter.resetTransform();
    // Keeps the blurred alpha and replaces the colour, so the shadow fades out where the blur
    // does.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), m_color);
    painter.end();
    // Without the source's ratio the shadow would be drawn at another scale on a high-density
    // screen.
    shadow.setDevicePixelRatio(source.devicePixelRatio());
    return shadow;
}
