#include "shape_color_ctrl_pannel.h"

#include "items/drawing_state.h"
#include "ui_shape_color_ctrl_pannel.h"

shape_color_ctrl_pannel::shape_color_ctrl_pannel(QWidget* parent) : color_ctrl_pannel(parent)
{
    Ui::shape_color_ctrl_pannelClass ui;
    ui.setupUi(this);
    set_up(ui.main_wgt, ui.verticalLayout);
    // The buttons are named for the size of their dots.
    add_size(ui.btn_8px, Y_Image_Drawer_GUI::size_small);
    add_size(ui.btn_12px, Y_Image_Drawer_GUI::size_medium);
    add_size(ui.btn_16px, Y_Image_Drawer_GUI::size_large);
}
