#pragma once

#include "vesk_widgets/Theme.h"

#include <QObject>

enum ThemeStyle : int { ThemeStyleBlue, ThemeStylePurple };

/// Holds the chosen style and hands out its palette. Widgets read it when they are built; nobody is told of a change.
class VESK_WIDGETS_EXPORT ThemeManager : public QObject
{
    Q_OBJECT

public:
    static ThemeManager* instance();

    /// Blue for any style but the purple one. The palette lives as long as the process.
    Theme* currentTheme() const;
    ThemeStyle currentThemeStyle() const { return m_themeStyle; }
    void setCurrentThemeStyle(ThemeStyle style) { m_themeStyle = style; }

private:
    ThemeManager() = default;

    ThemeStyle m_themeStyle = ThemeStyleBlue;
};
