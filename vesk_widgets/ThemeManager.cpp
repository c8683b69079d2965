#include "vesk_widgets/ThemeManager.h"

#include "vesk_widgets/ThemeBlue.h"
#include "vesk_widgets/ThemePurple.h"

ThemeManager* ThemeManager::instance()
{
    static auto* const manager = new ThemeManager;
    return manager;
}

Theme* ThemeManager::currentTheme() const
{
    static ThemeBlue blue;
    static ThemePurple purple;
    if (m_themeStyle == ThemeStylePurple)
        return &purple;
    return &blue;
}
