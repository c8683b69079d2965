#pragma once

#include <QSize>
#include <QStringList>

/// The qualities on offer, coarsest first.
QStringList video_qualities();

/// Whether a screen of that many device pixels is fine enough for the quality. The coarsest suits every screen.
bool screen_meets_quality(QSize screen, const QString& quality);
