#pragma once

#include <QApplication>
#include <QWidget>

namespace support {

/// A visible widget of that class, among all of the application's; null when there is none.
template <typename Widget>
Widget* shown()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace support
