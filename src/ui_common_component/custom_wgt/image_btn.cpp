/*
 * Keeps one picture per state and paints the one that m_state selects. The mouse and enter
 * handlers replace QPushButton's, so they emit pressed() and clicked() themselves and go through
 * set_state() to repaint.
 */
#include "image_btn.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QPixmap at_half_size(const QString& path)
{
    const QPixmap image(path);
    // A picture that did not load is passed on as it is, since there is nothing to scale.
    return image.isNull() ? image : image.scaled(image.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

image_btn::image_btn(QWidget* parent) : QPushButton(parent) {}

bool image_btn::load_strip(const QString& path)
{
    const QPixmap strip(path);
    if (strip.isNull())
        return false;
    const QSize piece(strip.width() / StateCount, strip.height());
    // Counts through State in the order of the strip: in one of 96 by 24, Hover is the 24 pixels
    // from x 24.
    for (int state = Normal; state < StateCount; ++state)
        m_images[state] = strip.copy({QPoint(state * piece.width(), 0), piece});
    setFixedSize(piece);
    update();
    return true;
}

bool image_btn::set_images(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled)
{
    m_images = {at_half_size(normal), at_half_size(hover), at_half_size(pressed), at_half_size(disabled)};
    update();
    return true;
}

// Uses a flag of its own and leaves QWidget's enabled state alone. set_state() turns the Normal
// passed here into Disabled while the flag is off.
void image_btn::set_btn_enabled(bool enabled)
{
    m_enabled = enabled;
    set_state(Normal);
}

void image_btn::set_tip(const QString& tip)
{
    m_tip = tip;
    if (!tip.isEmpty())
        setToolTip(tip);
}

void image_btn::set_state(State state)
{
    m_state = m_enabled ? state : Disabled;
    update();
}

void image_btn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_enabled)
        return;
    m_pressed = true;
    set_state(Pressed);
    emit pressed();
}

void image_btn::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_pressed || !m_enabled)
        return;
    m_pressed = false;
    set_state(Hover);
    emit clicked(false);
}

void image_btn::enterEvent(QEvent*)
{
    set_state(Hover);
}

void image_btn::leaveEvent(QEvent*)
{
    set_state(Normal);
}

void image_btn::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_images[m_state]);
    // The base class opens its own painter on this widget, which needs this one closed first.
    painter.end();
    QPushButton::paintEvent(event);
}
