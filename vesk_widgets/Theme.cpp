#include "vesk_widgets/Theme.h"

#include <QColor>

#include <algorithm>

QString Theme::getThemeColorWithTransparency(float alpha) const
{
    QColor color(themeColor());
    color.setAlpha(int(std::clamp(alpha, 0.0F, 255.0F)));
    return color.name(QColor::HexArgb);
}
