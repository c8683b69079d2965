#include "hotkey_msgbox.h"

#include "ui_hotkey_msgbox.h"

hotkey_msgbox::hotkey_msgbox(QWidget* parent) : QDialog(parent)
{
    Ui::hotkey_msgboxClass().setupUi(this);
}
