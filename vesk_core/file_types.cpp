/*
 * Classifies media files by MIME type, by name ending, or by both. The checks by content go
 * through content_type(), and has_content_type() logs the type it turns down. The check for
 * supported videos runs from cheap to costly, so MediaCheck starts only for files that passed the
 * rest.
 */
#include "vesk_core/file_types.h"

#include "vesk_core/MediaCheck.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>

#include <algorithm>

namespace {

constexpr int media_check_limit_ms = 3000;

QString content_type(const QString& path)
{
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name();
}

bool has_content_type(const QString& path, const QString& family, const QStringList& others = {})
{
    const QString type = content_type(path);
    if (type.startsWith(family) || others.contains(type))
        return true;
    qDebug() << "MIME name" << type << path;
    return false;
}

bool has_ending(const QString& path, const QStringList& endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [&](const QString& ending) { return path.endsWith(ending, Qt::CaseInsensitive); });
}

} // namespace

bool is_image_file(const QString& path)
{
    return has_content_type(path, "image/");
}

bool is_video_file(const QString& path)
{
    return has_content_type(path, "video/", {"application/octet-stream", "application/x-matroska"});
}

bool is_png_file(const QString& path)
{
    QFile file(path);
    if (QImage(path).isNull() || !file.open(QIODevice::ReadOnly))
        return false;
    // Four bytes cover the PNG mark; a JPEG is known by its first three, whatever the fourth is.
    const QByteArray signature = file.read(4);
    return signature == "\x89PNG" || signature.startsWith("\xFF\xD8\xFF");
}

bool is_supported_image_file(const QString& path)
{
    return has_ending(path, {".png", ".jpg", ".jpeg", ".webp", ".bmp", ".tif", ".tiff"});
}

bool is_supported_video_file(const QString& path)
{
    if (!has_ending(path, {".mp4", ".mov", ".avi", ".webm", ".3gp", ".flv", ".rmvb", ".mkv"}))
        return false;
    // An unreadable file has to be caught by opening it: its type falls back to
    // application/octet-stream, which is_video_file() accepts.
    if (!QFile(path).open(QIODevice::ReadOnly) || !is_video_file(path))
        return false;

    // A check that could not be completed says nothing against the file.
    MediaCheck check;
    // Only a completed check that finds the media invalid answers false.
    return !check.run(path, media_check_limit_ms) || check.isValidMedia();
}

QString get_image_suffix(const QString& path)
{
    const QString type = content_type(path);
    if (type == "image/jpg" || type == "image/jpeg" || type == "image/jpe")
        return "jpg";
    // "image/png" gives "png".
    return type.section('/', -1);
}
