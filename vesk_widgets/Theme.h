#pragma once

#include "vesk_widgets/export.h"

#include <QString>

/// A palette for widgets that wear the application's main colour. Every colour is style-sheet text.
/// The palettes differ in that colour and in little else, so most roles have a default.
class VESK_WIDGETS_EXPORT Theme
{
public:
    virtual QString themeColor() const = 0;
    /// Where this theme keeps its form of a picture resource.
    virtual QString themeImagePath(const QString& path) const = 0;

    // A filled, confirming button.
    virtual QString primaryButtonColor() const { return themeColor(); }
    virtual QString primaryButtonHoverColor() const { return getThemeColorWithTransparency(204); }
    virtual QString primaryButtonPressedColor() const { return getThemeColorWithTransparency(242); }

    // An outlined, cancelling button.
    virtual QString secondaryButtonColor() const { return "#FFFFFF"; }
    virtual QString secondaryButtonHoverColor() const { return getThemeColorWithTransparency(12); }
    virtual QString secondaryButtonPressedColor() const { return "#FFFFFF"; }

    // Colours without a role so far.
    virtual QString paletteColor5() const { return getThemeColorWithTransparency(25); }
    virtual QString paletteColor6() const { return "#FFFFFF"; }
    virtual QString paletteColor7() const { return "#FFFFFF"; }
    virtual QString paletteColor8() const { return "#FFFFFF"; }
    virtual QString paletteColor9() const = 0;
    virtual QString paletteColor13() const { return "#FFFFFF"; }
    virtual QString paletteColor14() const { return "#9C9C9C"; }
    virtual QString paletteColor15() const { return "#9C9C9C"; }
    virtual QString paletteColor16() const = 0;
    virtual QString paletteColor17() const { return "#EFEFEF"; }

    /// The main colour as "#aarrggbb"; `alpha` runs from 0 to 255.
    QString getThemeColorWithTransparency(float alpha) const;

protected:
    virtual ~Theme() = default;
};
