/*
 * Paints a flat grey cover with a centred icon, worked out from the current size at every paint.
 */
#include "record_file_manage/music_background.h"

#include <QIcon>
#include <QPainter>

namespace {
constexpr int icon_side = 256;
}

music_background::music_background(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void music_background::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor("#9C9C9C"));
    // In a widget 200 wide the offset is -28, so the icon is cropped evenly on both sides.
    const QRect icon((width() - icon_side) / 2, (height() - icon_side) / 2, icon_side, icon_side);
    QIcon(":/image/icon_music_512.png").paint(&painter, icon);
}
