#include "vesk_widgets/owner_screen.h"

#include "platform/desktop/windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace owner_screen {

QScreen* of(const QWidget* owner)
{
    if (owner) {
        if (QScreen* shows = QGuiApplication::screenAt(owner->window()->frameGeometry().center()))
            return shows;
    }
    if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos()))
        return pointed;
    return QGuiApplication::primaryScreen();
}

void centre(QWidget* window, const QWidget* owner)
{
    if (const QScreen* screen = of(owner))
        centre_in(window, platform::available_area(screen));
}

void centre_in(QWidget* window, const QRect& area)
{
    const QPoint centred = area.center() - window->rect().center();
    window->move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}

} // namespace owner_screen
