#pragma once

#include <QPixmap>
#include <QString>

class QDialog;
class QWidget;

/// The height of the media windows' questions and notices that have buttons: room for a message of three lines.
constexpr int question_height = 200;

/// The picture fitted into the middle of a black canvas; one within two pixels of its shape fills it.
QPixmap letterboxed(const QImage& picture, const QSize& size, qreal pixel_ratio);

/// Shows a dialog, made with `new`, modally over its dimmed parent window, and deletes it once it is finished.
/// It does not block: a scheduled recording may replace that window while the dialog is up.
void show_over_mask(QDialog* dialog);
