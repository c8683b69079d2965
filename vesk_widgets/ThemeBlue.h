#pragma once

#include "vesk_widgets/Theme.h"

/// The default palette.
class ThemeBlue final : public Theme
{
public:
    QString themeColor() const override { return "#ff128cf1"; }
    QString themeImagePath(const QString& path) const override { return path; }
    QString paletteColor9() const override { return paletteColor5(); }
    QString paletteColor16() const override { return themeColor(); }
};
