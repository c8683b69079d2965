/*
 * Gathers helpers for paths, folders, small text files, MD5 digests and free space. They keep no
 * state, so an answer about the disk holds only for the moment of the call. Failures show in the
 * return value, except in the folder helpers, which answer the path regardless.
 */
#include "vesk_core/files.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTextStream>

bool file_exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool dir_exists(const QString& path)
{
    return file_exists(path);
}

QString file_dir(const QString& path)
{
    return QFileInfo(path).path();
}

QString check_and_makedir(const QString& path)
{
    if (!path.isEmpty() && !dir_exists(path))
        QDir().mkpath(path);
    return path;
}

QString check_and_makedir_with_subdir(const QString& folder, const QString& sub)
{
    return check_and_makedir(folder + sub);
}

QString system_picture_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString generate_not_duplication_filename(const QString& path)
{
    const QFileInfo file(path);
    // The name is split at its first point, so "a.tar.gz" becomes "a(1).tar.gz" when taken. A name
    // that starts with a point has an empty base: ".png" becomes "unknown.png".
    const QString stem = file.absoluteDir().filePath(file.baseName().isEmpty() ? "unknown" : file.baseName());
    const QString ending = file.completeSuffix().isEmpty() ? QString() : '.' + file.completeSuffix();

    QString candidate = stem + ending;
    for (int n = 1; file_exists(candidate); ++n)
        candidate = stem + QString("(%1)").arg(n) + ending;
    return candidate;
}

int file_text(const QString& path, QString* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;

    QString text;
    for (QTextStream stream(&file); !stream.atEnd();)
        text += stream.readLine();
    *out = text;
    return 0;
}

QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString md5_file(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Handing over the device lets the hash read the file in pieces, so a large file need not fit
    // in memory.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

bool check_disk_has_free_space(const QString& path)
{
    constexpr qint64 least_free_bytes = 100'000'000;
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    qDebug() << volume.bytesTotal() << "bytes total" << volume.bytesAvailable() << "bytes available on"
             << volume.displayName();
    // A volume that cannot be determined counts as having room, so only a known shortage answers
    // false.
    return !volume.isValid() || volume.bytesAvailable() >= least_free_bytes;
}
