#pragma once

#include "vesk_core/export.h"

#include <QImage>
#include <QPixmap>

/// Loads a picture whatever its suffix. A `limit` that is not empty scales a larger one down to fit.
/// On failure `image` is untouched.
VESK_CORE_EXPORT bool image_from_file(QImage& image, const QString& path, QSize limit = {});

VESK_CORE_EXPORT bool pixmap_from_file(QPixmap& pixmap, const QString& path, QSize limit = {});

/// A picture's size, without decoding it: 0 x 0 for a missing file, invalid for one that is no picture.
VESK_CORE_EXPORT QSize image_size(const QString& path);

/// Reads the size from a PNG file's header.
VESK_CORE_EXPORT bool GetPngWH(const QString& path, QSize& size);
