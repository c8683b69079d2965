#pragma once

#include <QPixmap>
#include <QString>
#include <qwindowdefs.h>

/// One window that the chooser offers, as one grid shows it.
struct window_info_item {
    QPixmap thumbnail;
    QPixmap icon;
    QString name;
    QString window; ///< The engine's text for the window, which its window sources are known by.
    WId hwnd = 0;
    bool single = true; ///< Of the Single grid, where a press always checks.
    bool checked = false;
};
