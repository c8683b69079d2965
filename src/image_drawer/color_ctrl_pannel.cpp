/*
 * Builds a pop-up for choosing a colour and a size, with a small triangle at its right edge. The
 * checked buttons of two groups are the whole state: their ids are the values themselves, read
 * back on a click or on request. The body is null until set_up has run, so that must come before
 * the panel's size is asked for, the arrow is moved or the window is painted. After set_up, moving
 * the arrow also renews the window's region.
 */
#include "color_ctrl_pannel.h"

#include "floating_tool.h"
#include "items/drawing_state.h"
#include "platform/desktop/window_effects.h"

#include <QButtonGroup>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace {

using Y_Image_Drawer_GUI::default_color;

struct swatch {
    const char* name;
    QRgb color;
    // White gets another border, as this pale one would hardly show on it.
    QRgb checked_border = 0xF0F0F0;
};

constexpr swatch swatches[] = {
    {"btn_red", default_color},
    {"btn_yellow", 0xFEC609},
    {"btn_green", 0x34BD4B},
    {"btn_blue", 0x336DF3},
    {"btn_black", 0x000000},
    {"btn_gray", 0x8E959F},
    {"btn_white", 0xFFFFFF, default_color},
};

constexpr int swatch_side = 16;
constexpr QRgb body_color = 0x5C5C5C;

} // namespace

color_ctrl_pannel::color_ctrl_pannel(QWidget* parent)
    : base_wgt(parent)
    , colors(new QButtonGroup(this))
    , sizes(new QButtonGroup(this))
{
    make_floating_tool(this);
    // Setting a button checked in code doesn't emit idClicked, so preparing the panel announces no
    // choice.
    for (QButtonGroup* group : {colors, sizes})
        connect(group, &QButtonGroup::idClicked, this, &color_ctrl_pannel::on_option_clicked);
}

void color_ctrl_pannel::set_up(QWidget* form_body, QLayout* swatch_column)
{
    body = form_body;
    for (const swatch& entry : swatches) {
        auto* button = new QPushButton;
        button->setObjectName(entry.name);
        button->setFixedSize(swatch_side, swatch_side);
        button->setCheckable(true);
        // Gives the group a checked button from the start, so that checkedId() is a colour before
        // the first click.
        button->setChecked(entry.color == default_color);
        button->setStyleSheet(QString("QPushButton{background:%1;border:0px;}QPushButton:checked{border:1px solid %2;}")
                                  .arg(QColor(entry.color).name(), QColor(entry.checked_border).name()));
        swatch_column->addWidget(button);
        // The id carries the colour: green goes in as 0x34BD4B, and checkedId() gives the same
        // number back.
        colors->addButton(button, int(entry.color));
    }
    // Applies the initial arrow position, which needs the body set above.
    set_arrow_y(arrow_y);
}

void color_ctrl_pannel::add_size(QAbstractButton* button, int size)
{
    sizes->addButton(button, size);
}

void color_ctrl_pannel::get_panel_size(int& width, int& height) const
{
    width = body->width();
    height = body->height();
}

void color_ctrl_pannel::get_color_and_size(QColor& color, int& size) const
{
    // QColor ignores the alpha bits of a QRgb, so ids without them still give opaque colours.
    color = QRgb(colors->checkedId());
    // This is -1 while no size button is checked.
    size = sizes->checkedId();
}

void color_ctrl_pannel::set_arrow_y(int y)
{
    arrow_y = y;
    // The triangle lies beyond the body's right edge and has to be added to the region.
    platform::mask_to_body(
        this, [this] { return platform::rounded_region(body->geometry(), floating_tool_radius) + QRegion(pointer()); });
    update();
}

void color_ctrl_pannel::on_option_clicked()
{
    emit sig_choose_color_and_size(QRgb(colors->checkedId()), sizes->checkedId());
}

QPolygon color_ctrl_pannel::pointer() const
{
    const int x = body->width();
    // With arrow_y 20 the triangle runs from 20 to 30 along the body's edge, and its tip is at 25,
    // 4 pixels to the right.
    return QVector<QPoint>{{x, arrow_y}, {x, arrow_y + 2 * pointer_tip}, {x + 4, arrow_y + pointer_tip}};
}

void color_ctrl_pannel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(body_color));
    painter.setBrush(QColor(body_color));
    painter.drawPolygon(pointer());
}
