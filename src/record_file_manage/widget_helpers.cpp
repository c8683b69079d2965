#include "record_file_manage/widget_helpers.h"

#include "ui_common_component/custom_wgt/mask_wgt.h"

#include <QPainter>

QPixmap letterboxed(const QImage& picture, const QSize& size, qreal pixel_ratio)
{
    QPixmap canvas(size * pixel_ratio);
    canvas.fill(Qt::black);
    QImage fitted = picture.scaled(canvas.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A picture of nearly the canvas's shape fills it: a bar of a pixel or two reads as a stray line, not a frame.
    const QSize margin = canvas.size() - fitted.size();
    if (!fitted.isNull() && margin.width() <= 2 && margin.height() <= 2)
        fitted = picture.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(&canvas).drawImage((canvas.width() - fitted.width()) / 2, (canvas.height() - fitted.height()) / 2, fitted);
    canvas.setDevicePixelRatio(pixel_ratio);
    return canvas;
}

void show_over_mask(QDialog* dialog)
{
    QWidget* window = dialog->parentWidget()->window();
    auto* mask = new mask_wgt({window->objectName()}, window);
    QObject::connect(dialog, &QObject::destroyed, mask, &QObject::deleteLater);
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setModal(true);
    // A frameless dialog with a parent is a child of the window: it goes in its middle, above the mask.
    if (!dialog->isWindow())
        dialog->move(dialog->parentWidget()->rect().center() - dialog->rect().center());
    dialog->show();
    dialog->raise();
}
