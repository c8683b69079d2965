/*
 * Sets up the form as a frameless pop-up and emits sig_hide_menu whenever it is hidden, for
 * whatever reason.
 */
#include "select_size_menu.h"

#include "frameless.h"
#include "ui_select_size_menu.h"

select_size_menu::select_size_menu(QWidget* parent) : QWidget(parent)
{
    Ui::select_size_menuClass form;
    form.setupUi(this);
    frameless::make_popup(this, form.main_wgt);
}

void select_size_menu::hideEvent(QHideEvent* event)
{
    emit sig_hide_menu();
    QWidget::hideEvent(event);
}
