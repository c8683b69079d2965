#pragma once

#include <QSize>
#include <QStringList>

/// The engine's code for a quality setting, from 0 for "4K" to 5 for "360P"; that of "1080P" for any other text.
int quality_code(const QString& quality);

/// The qualities, finest first.
QStringList quality_names();

/// The names that earlier versions stored for a quality.
QStringList legacy_quality_names();
/// Whether a stored quality is one of those.
bool is_legacy_quality(const QString& quality);

/// The best quality that a screen of this many device pixels reaches; "1080P" when it reaches none.
QString best_quality_for_screen(const QSize& screen);
