#pragma once

#include <QSize>
#include <QString>

/// Whether a screen of that many device pixels is fine enough for the quality. The coarsest suits every screen.
bool screen_meets_quality(QSize screen, const QString& quality);
