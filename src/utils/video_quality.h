#pragma once

#include <QSize>
#include <QString>

/// The engine's code for a quality setting, from 0 for "4K" to 5 for "360P"; that of "1080P" for any other text.
int quality_code(const QString& quality);

/// Whether a stored quality is one of the names that earlier versions used.
bool is_legacy_quality(const QString& quality);

/// The best quality that a screen of this many device pixels reaches; "1080P" when it reaches none.
QString best_quality_for_screen(const QSize& screen);
