#include "YGraphicsTipItemPanel.h"

#include "drawing_state.h"

#include <QPainter>

namespace Y_Image_Drawer_GUI {

namespace {

constexpr int first_wide_number = 1000;
constexpr int wide_number_padding = 10;

struct BadgeSize {
    int font_size;
    int diameter;
};

BadgeSize badge_size(int size)
{
    switch (size) {
    case size_small:
        return {14, 34};
    case size_large:
        return {24, 62};
    default:
        return {18, 48};
    }
}

} // namespace

YGraphicsTipItemPanel::YGraphicsTipItemPanel(const QColor& color, int size)
    : color(color)
    , number(++tip_counter)
    , font_size(badge_size(size).font_size)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    int diameter = badge_size(size).diameter;
    if (number >= first_wide_number)
        diameter = QFontMetrics(number_font()).horizontalAdvance(QString::number(number)) + wide_number_padding;
    setFixedSize(diameter, diameter);
}

void YGraphicsTipItemPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(rect());

    painter.setFont(number_font());
    painter.setPen(color == Qt::white ? Qt::black : Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(number));
}

QFont YGraphicsTipItemPanel::number_font() const
{
    return {QStringLiteral("微软雅黑"), font_size};
}

} // namespace Y_Image_Drawer_GUI
