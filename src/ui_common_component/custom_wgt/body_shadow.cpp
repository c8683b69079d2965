#include "body_shadow.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace {

constexpr QPoint offset(1, 1);
constexpr int reach = 10;  // how far the shadow is drawn beyond the body
constexpr int overlap = 2; // and beneath it, to close the gap that the offset leaves
constexpr qreal softness = 4;

} // namespace

body_shadow::body_shadow(QWidget* body, int radius, int alpha)
    : QWidget(body->parentWidget())
    , m_radius(radius)
    , m_alpha(alpha)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    follow(body);
    body->installEventFilter(this);
    connect(body, &QObject::destroyed, this, &QObject::deleteLater);
}

bool body_shadow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize)
        follow(static_cast<QWidget*>(watched));
    else if (type == QEvent::ShowToParent || type == QEvent::HideToParent)
        setVisible(type == QEvent::ShowToParent);
    return false;
}

void body_shadow::follow(const QWidget* body)
{
    setGeometry(body->geometry().translated(offset).adjusted(-reach, -reach, reach, reach));
    const int rim = reach + overlap + m_radius;
    setMask(QRegion(rect()) - (rect() - QMargins(rim, rim, rim, rim))); // repaints within the body leave us alone
}

// A blurred edge, drawn as rings one pixel wide.
void body_shadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int ring = 0; ring < reach + overlap; ++ring) {
        const qreal inset = ring + 0.5;
        const qreal distance = reach - inset;
        const qreal radius = qMax(0.0, m_radius + distance);
        painter.setPen(QColor(0, 0, 0, qRound(m_alpha * std::erfc(distance / softness / M_SQRT2) / 2)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}
