#pragma once

#include "vesk_core/export.h"

#include <QString>

/// Judges by content, whatever the file's name.
VESK_CORE_EXPORT bool is_image_file(const QString& path);

/// Judges by content; content that is not recognised counts as video.
VESK_CORE_EXPORT bool is_video_file(const QString& path);

/// True for a PNG or a JPEG picture that decodes.
VESK_CORE_EXPORT bool is_png_file(const QString& path);

/// Judges by name alone.
VESK_CORE_EXPORT bool is_supported_image_file(const QString& path);

/// Judges by name and content, and by opening the file with MediaCheck, which may block for seconds.
VESK_CORE_EXPORT bool is_supported_video_file(const QString& path);

/// The suffix, without a point, that suits the file's content.
VESK_CORE_EXPORT QString get_image_suffix(const QString& path);
