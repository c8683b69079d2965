#pragma once

#include <QPixmap>

#include <QJsonObject>

/// Puts a screenshot on the clipboard, saves it in the record folder and adds it to the media library, whose new row
/// goes to `row` (see register_media). Answers the file's path; empty when it could not be saved, which leaves only
/// the clipboard's copy.
QString store_screenshot(const QPixmap& picture, QJsonObject* row = nullptr);
