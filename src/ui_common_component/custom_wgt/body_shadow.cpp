#include "body_shadow.h"

#include "platform/desktop/window_effects.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr QPoint offset(1, 1);
constexpr int reach = 10;  // how far the shadow is drawn beyond the body
constexpr int overlap = 2; // and beneath it, to close the gap that the offset leaves
// Darker than any light background and lighter than any dark one that a white body stands out from.
constexpr QColor edge_color(150, 150, 150);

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

void body_shadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!platform::can_show_translucency()) {
        // Only the ring around the body, as the window's mask keeps it, so that what the window itself paints
        // beside the body (a pop-up's pointer) is left as it is.
        const QRect body = rect().adjusted(reach, reach, -reach, -reach).translated(-offset);
        const QMargins edge(edge_width, edge_width, edge_width, edge_width);
        painter.setClipRegion(platform::rounded_region(body + edge, m_radius + edge_width) -
                              platform::rounded_region(body, m_radius));
        painter.fillRect(rect(), edge_color);
        return;
    }
    const QRect shape = rect().adjusted(reach, reach, -reach, -reach);
    platform::paint_shadow(painter, shape, m_radius, QColor(0, 0, 0, m_alpha), reach, overlap);
}
