/*
 * Loads pictures and reads their sizes. Both loaders share load_image() and assign their output
 * only on success. The size functions avoid decoding pixels: image_size() asks QImageReader, while
 * GetPngWH() reads the first 24 bytes itself.
 */
#include "vesk_core/images.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

/// Null on failure. `caller` is for the log.
QImage load_image(const char* caller, const QString& path, QSize limit)
{
    if (!QFileInfo::exists(path)) {
        qDebug() << caller << "[load_image_from_file] Image File not exist" << path;
        return {};
    }

    QImageReader reader(path);
    // Without this the suffix would take part in choosing the format, and a misnamed picture could
    // fail.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // A size that cannot be told beforehand is negative and passes unscaled. With a limit of 100 x
    // 100, a picture of 4000 x 10 scales to 100 x 0, which expandedTo() lifts to 100 x 1.
    if (!limit.isEmpty() && (size.width() > limit.width() || size.height() > limit.height()))
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

} // namespace

bool image_from_file(QImage& image, const QString& path, QSize limit)
{
    const QImage loaded = load_image("image_from_file", path, limit);
    if (!loaded.isNull())
        image = loaded;
    return !loaded.isNull();
}

bool pixmap_from_file(QPixmap& pixmap, const QString& path, QSize limit)
{
    const QImage loaded = load_image("pixmap_from_file", path, limit);
    if (!loaded.isNull())
        pixmap = QPixmap::fromImage(loaded);
    return !loaded.isNull();
}

QSize image_size(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        qDebug() << "image_size"
                 << "[get_image_size] Image File not exist" << path;
        return {0, 0};
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

bool GetPngWH(const QString& path, QSize& size)
{
    // The signature and the head of the first chunk, which goes on with the width and the height.
    const QByteArray lead = QByteArrayLiteral("\x89PNG\r\n\x1A\n\0\0\0\rIHDR");
    constexpr int number_bytes = sizeof(qint32);

    QFile file(path);
    // A match leaves the file at byte 16, where the width begins.
    if (!file.open(QIODevice::ReadOnly) || file.read(lead.size()) != lead)
        return false;
    const QByteArray numbers = file.read(2 * number_bytes);
    if (numbers.size() < 2 * number_bytes)
        return false;

    // PNG stores numbers with the high byte first: 00 00 02 80 is 640.
    size = {qFromBigEndian<qint32>(numbers.constData()), qFromBigEndian<qint32>(numbers.constData() + number_bytes)};
    return true;
}
