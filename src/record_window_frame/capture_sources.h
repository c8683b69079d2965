#pragma once

#include <QMap>
#include <QPixmap>
#include <qwindowdefs.h>

/// What the window chooser shows of a window beside the engine's own list.
struct capture_source {
    QString name;
    QPixmap thumbnail; ///< Null while the window is not shown.
    QPixmap icon;      ///< Null when it has none.
};

/// The application windows on the desktop but our own, by id, with pictures fitted into the sizes.
QMap<WId, capture_source> list_capture_sources(QSize thumbnail_size, QSize icon_size);
