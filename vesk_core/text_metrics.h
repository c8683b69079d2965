#pragma once

#include "vesk_core/export.h"

#include <QFont>
#include <QString>

/// The text, cut at its end with an ellipsis if it is wider than `width` pixels.
VESK_CORE_EXPORT QString format_elide_text(const QString& text, const QFont& font, int width);

/// The same, cut in the middle.
VESK_CORE_EXPORT QString format_middle_elide_text(const QString& text, const QFont& font, int width);

/// The width of the whole text in pixels.
VESK_CORE_EXPORT int format_text_width(const QString& text, const QFont& font);
