#pragma once

#include <QStringList>

/// The webcam page's choice among a camera's sizes, such as "1280x720".
namespace webcam_modes {

/// Narrowest first; sizes of one width lowest first.
QStringList sorted(QStringList sizes);

/// Of a sorted list: the widest up to 1920 px, else the widest of all; empty for an empty list.
QString default_size(const QStringList& sorted_sizes);

} // namespace webcam_modes
