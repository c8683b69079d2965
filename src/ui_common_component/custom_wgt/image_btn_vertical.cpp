/*
 * Stacks a centred icon label over a centred text label, then hands the column layout and both
 * labels to the base class through set_parts.
 */
#include "image_btn_vertical.h"

#include <QLabel>
#include <QVBoxLayout>

image_btn_vertical::image_btn_vertical(QWidget* parent) : icon_text_btn(Qt::white, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(180, 126);

    auto* text = new QLabel(this);
    text->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(text, 0, Qt::AlignHCenter);
    set_parts(column, icon, text);
}
