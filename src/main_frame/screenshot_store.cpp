/*
 * Puts the picture on the clipboard before any file work, so that a failed save cannot cost the
 * user the copy. The file is registered only after commit() has given it its final name, so no row
 * is made for a half-written picture.
 */
#include "main_frame/screenshot_store.h"

#include "utils/glog_wrapper.h"
#include "utils/media_row.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

QString store_screenshot(const QPixmap& picture, QJsonObject* row)
{
    QGuiApplication::clipboard()->setPixmap(picture);

    file_utils::check_record_dirs();
    QString path = file_utils::new_picture_path();
    QSaveFile file(path);
    // The path's suffix chooses the image format.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, qPrintable(QFileInfo(path).suffix())) ||
        !file.commit()) {
        LOG(WARNING) << "the screenshot could not be saved as " << path << ": " << file.errorString();
        return {};
    }
    const QJsonObject registered = register_media(path, media_picture);
    if (row)
        *row = registered;
    return path;
}
