#pragma once

#include <QPixmap>
#include <QString>

class QDialog;
class QWidget;

/// "01:02:05". The hours are not capped.
QString clock_text(qint64 seconds);

/// The picture fitted into the middle of a black canvas; one within two pixels of its shape fills it.
QPixmap letterboxed(const QImage& picture, const QSize& size, qreal pixel_ratio);

/// Sets a property that the widget's style sheet selects by, and applies the sheet anew.
void set_style_flag(QWidget* widget, const char* name, bool on);

/// Shows a dialog, made with `new`, modally over its dimmed parent window, and deletes it once it is finished.
/// It does not block: a scheduled recording may replace that window while the dialog is up.
void show_over_mask(QDialog* dialog);
