#pragma once

#include <QPixmap>
#include <QString>

namespace downloader {

/// A name that no other file has: a braced UUID with the extension.
QString unique_file_name(const QString& extension);
/// Whether the name is one that unique_file_name() gives: a file that the downloader made, not one of the user's.
bool is_unique_file_name(const QString& name);

QString with_trailing_slash(const QString& folder);

/// Creates the folder when it is missing; true when it can then be read.
bool make_usable_folder(const QString& folder);

/// The style sheet of a borderless button that shows a tool tip.
QString tooltip_button_stylesheet();

/// `source` stretched to `size`, with rounded corners. A height of 0 asks for a square.
QPixmap rounded_pixmap(const QPixmap& source, QSize size, int radius);

} // namespace downloader
