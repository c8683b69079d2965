#include "utils/qss_settings.h"

#include <QWidget>

void qss_settings::set_scroll_bar_qss(QWidget* widget, const QString& background, const QString& handle,
                                      const QString& handle_hover, const QString& handle_pressed, int min_handle_length,
                                      int radius, int thickness)
{
    const QString sheet =
        "QScrollBar:horizontal{background:%1;padding:0px 0px 0px 0px;border-radius: %6px;height:%7px;}"
        "QScrollBar::handle:horizontal{background:%2;min-width:%5px;border-radius: %6px;}"
        "QScrollBar::handle:horizontal:hover{background:%3;}"
        "QScrollBar::handle:horizontal:pressed{background:%4;}"
        "QScrollBar::add-page:horizontal{background:%1;}"
        "QScrollBar::sub-page:horizontal{background:%1;}"
        "QScrollBar::add-line:horizontal{background:none;}"
        "QScrollBar::sub-line:horizontal{background:none;}"
        "QScrollBar:vertical{background:%1;padding:0px 0px 0px 0px;border-radius: %6px;width:%7px;}"
        "QScrollBar::handle:vertical{background:%2;min-height:%5px;border-radius: %6px;}"
        "QScrollBar::handle:vertical:hover{background:%3;}"
        "QScrollBar::handle:vertical:pressed{background:%4;}"
        "QScrollBar::add-page:vertical{background:%1;border-radius: %6px;}"
        "QScrollBar::sub-page:vertical{background:%1;border-radius: %6px;}"
        "QScrollBar::add-line:vertical{background:none;}"
        "QScrollBar::sub-line:vertical{background:none;}";
    widget->setStyleSheet(sheet.arg(background, handle, handle_hover, handle_pressed,
                                    QString::number(min_handle_length), QString::number(radius),
                                    QString::number(thickness)));
}
