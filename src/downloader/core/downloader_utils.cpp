/*
 * Names and recognises the downloader's own files, prepares folders, and supplies a style sheet
 * and rounded pictures for its widgets. The functions keep no state between calls.
 */
#include "downloader/core/downloader_utils.h"

#include "vesk_core/text_format.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QUuid>

namespace downloader {

QString unique_file_name(const QString& extension)
{
    return QUuid::createUuid().toString() + '.' + extension;
}

bool is_unique_file_name(const QString& name)
{
    const int dot = name.indexOf('.');
    // QUuid also parses text without braces, so the brace is tested separately. The slash test
    // turns away paths such as "{uuid}.tmp/film.mp4", whose start alone would pass.
    return name.startsWith('{') && dot > 0 && !QUuid::fromString(QStringView(name).left(dot)).isNull() &&
           !name.contains('/');
}

QString with_trailing_slash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

bool make_usable_folder(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder) && QDir(folder).isReadable();
}

QString tooltip_button_stylesheet()
{
    return "QPushButton { border: none; }\n" + tooltip_stylesheet();
}

QPixmap rounded_pixmap(const QPixmap& source, QSize size, int radius)
{
    if (size.height() == 0)
        size.setHeight(size.width());
    if (source.isNull() || size.isEmpty())
        return {};

    QPixmap canvas(size);
    // A new pixmap has undefined content, and the clip leaves the corners unpainted, so they must
    // be cleared first.
    canvas.fill(Qt::transparent);
    QPainterPath outline;
    outline.addRoundedRect(canvas.rect(), radius, radius);

    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipPath(outline);
    painter.drawPixmap(canvas.rect(), source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return canvas;
}

} // namespace downloader
