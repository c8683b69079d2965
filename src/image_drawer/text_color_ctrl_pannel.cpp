/*
 * Fills in a color_ctrl_pannel for text; the local `ui` may go, since the widgets it made belong
 * to the panel.
 */
#include "text_color_ctrl_pannel.h"

#include "ui_text_color_ctrl_pannel.h"

text_color_ctrl_pannel::text_color_ctrl_pannel(QWidget* parent) : color_ctrl_pannel(parent)
{
    Ui::text_color_ctrl_pannelClass ui;
    ui.setupUi(this);
    set_up(ui.main_wgt, ui.verticalLayout_3);
    add_size(ui.btn_12px, 12);
    add_size(ui.btn_24px, 24);
    add_size(ui.btn_36px, 36);
    add_size(ui.btn_48px, 48);
}
