#pragma once

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace support {

/// What keeps the shown buttons of a shown `window` from lying whole on its screen: one line for each button that
/// sticks out of the screen or the window, or that lies over another. Empty when all lie whole.
inline QStringList cut_on_screen(const QWidget* window)
{
    const QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->geometry();
    QStringList faults;
    if (!area.contains(window->geometry()))
        faults << QStringLiteral("%1 sticks out of the screen").arg(window->objectName());
    QList<QPair<QString, QRect>> placed;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        const QRect rect(button->mapTo(window, QPoint()), button->size());
        if (!window->rect().contains(rect) || !area.contains(rect.translated(window->geometry().topLeft())))
            faults << QStringLiteral("%1 is cut").arg(button->objectName());
        for (const auto& [name, other] : qAsConst(placed)) {
            if (rect.intersects(other))
                faults << QStringLiteral("%1 lies over %2").arg(button->objectName(), name);
        }
        placed.append({button->objectName(), rect});
    }
    return faults;
}

} // namespace support
