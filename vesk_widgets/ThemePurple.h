#pragma once

#include "vesk_widgets/Theme.h"

/// The second palette, which has a picture folder of its own.
class ThemePurple final : public Theme
{
public:
    QString themeColor() const override { return "#ff7419e3"; }
    QString themeImagePath(const QString& path) const override
    {
        const QString pictures = ":/image/";
        return QString(path).replace(pictures, pictures + "theme/purple/");
    }
    QString paletteColor9() const override { return "#FFFFFF"; }
    QString paletteColor16() const override { return "#9C9C9C"; }
};
