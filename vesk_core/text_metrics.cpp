#include "vesk_core/text_metrics.h"

#include <QFontMetrics>

QString format_elide_text(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString format_middle_elide_text(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int format_text_width(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}
