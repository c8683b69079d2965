/*
 * Shows a scaled picture in a frameless label that is left to itself: a timer starts the
 * shrinking, and the animation's end deletes the label and, as its child, the animation.
 */
#include "record_sdk/screenshot_thumbnail.h"

#include "utils/cwgt_utils.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr QSize thumbnail_size(220, 124);
constexpr int screen_margin = 50;
constexpr int display_ms = 1000;
constexpr int shrink_ms = 200;

} // namespace

void show_screenshot_thumbnail(const QImage& picture)
{
    const QRect screen = cwgt_utils::get_screen_rect(false);
    QRect place(QPoint(), thumbnail_size);
    // A 1920x1080 screen at the origin has its last pixel at 1919,1079, so the label spans
    // 1650,906 to 1869,1029.
    place.moveBottomRight(screen.bottomRight() - QPoint(screen_margin, screen_margin));

    auto* label = new QLabel(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::X11BypassWindowManagerHint);
    label->setObjectName("screenshot_thumbnail");
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setPixmap(QPixmap::fromImage(picture.scaled(thumbnail_size)));
    label->setGeometry(place);
    label->show();

    auto* shrink = new QPropertyAnimation(label, "geometry", label);
    shrink->setDuration(shrink_ms);
    shrink->setEndValue(QRect(screen.bottomRight(), QSize(0, 0)));
    // The animation is the timer's context, so a label deleted earlier takes the pending start
    // with it.
    QTimer::singleShot(display_ms, shrink, [shrink] { shrink->start(); });
    QObject::connect(shrink, &QPropertyAnimation::finished, label, &QObject::deleteLater);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, label, &QObject::deleteLater);
}
