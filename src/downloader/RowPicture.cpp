#include "downloader/RowPicture.h"

#include "downloader/PictureCache.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/downloader_utils.h"
#include "vesk_core/urls.h"

#include <QImageReader>
#include <QLabel>
#include <QSaveFile>

namespace {

constexpr QSizeF thumbnailShape(124, 70);
constexpr int thumbnailRadius = 4;

QImage readByContent(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

/// The middle band of a picture that is too tall. The cache keeps the cut picture.
QImage cropThumbnail(const QImage& image, const QString& cacheFile)
{
    const int height = static_cast<int>(image.width() * thumbnailShape.height() / thumbnailShape.width());
    if (height >= image.height() || height == 0)
        return image;
    QImage band = image.copy(0, (image.height() - height) / 2, image.width(), height);
    if (QSaveFile file(cacheFile); file.open(QIODevice::WriteOnly) && band.save(&file, "PNG"))
        file.commit();
    return band;
}

} // namespace

RowPicture::RowPicture(Kind kind, QLabel* label) : QObject(label), m_kind(kind), m_label(label)
{
    connect(PictureCache::instance(), &PictureCache::sFetched, this, [this](const QString& cacheFile) {
        if (cacheFile == m_cacheFile)
            showOrFetch();
    });
}

void RowPicture::setUrl(const QString& url)
{
    if (!m_url.isEmpty() || !contains_url(url))
        return;
    m_url = url;
    // A thumbnail's query holds signatures that change with every parse.
    m_cacheFile = snapshot_file_path(m_kind == Thumbnail ? url.section('?', 0, 0) : url);
    showOrFetch();
}

void RowPicture::showOrFetch()
{
    const QImage image = readByContent(m_cacheFile);
    if (image.isNull()) {
        QFile::remove(m_cacheFile);
        PictureCache::instance()->fetch(m_url, m_cacheFile);
    } else if (m_kind == SiteIcon) {
        m_label->setPixmap(QPixmap::fromImage(image));
    } else {
        const qreal scale = m_label->devicePixelRatioF();
        m_label->setPixmap(downloader::rounded_pixmap(QPixmap::fromImage(cropThumbnail(image, m_cacheFile)),
                                                      m_label->size() * scale, qRound(thumbnailRadius * scale)));
    }
}
