/*
 * Gives drop-downs of devices their common look and their texts: it fetches the engine's list,
 * styles the combo box and translates the few names that are the program's own. Device names act
 * as map keys, so translation happens only on display.
 */
#include "device_lists.h"

#include "record_sdk/obs_manage.h"
#include "ui_common_component/custom_wgt/frameless.h"

#include <QComboBox>
#include <QCoreApplication>

namespace device_lists {
namespace {

// Each %1 stands for the text colour, and a single arg() call replaces all of them: the field, its
// pop-up list and the list's items. A literal percent sign followed by a digit would be taken for
// a placeholder too.
constexpr auto list_style =
    "QComboBox { background: #F1F4F8; border: 1px solid #F1F4F8; border-radius: 2px; padding-left: 8px;"
    " font-family: Poppins, 'Microsoft YaHei'; font-weight: 400; font-size: 14px; color: %1; }"
    "QComboBox:hover { background: #E0E6ED; border-color: #E0E6ED; }"
    "QComboBox:on { background: white; border-color: #FF7D38; }"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; top: 7px; right: 8px;"
    " width: 10px; height: 10px; border: none; image: url(:/image/icon_setting_down_n.png); }"
    "QComboBox::drop-down:on { image: url(:/image/icon_setting_down_p.png); }"
    "QComboBox QAbstractItemView { border: 1px solid #E5EAF0; outline: none; background: white; color: %1;"
    " font-family: Poppins; font-size: 14px; selection-background-color: lightblue; }"
    "QComboBox QAbstractItemView::item { padding-left: 6px; min-height: 24px; background: white; color: %1; }"
    "QComboBox QAbstractItemView::item:hover { background: #F1F4F8; }";

} // namespace

QMap<QString, QString> audio_devices(const char* source_id)
{
    QMap<QString, QString> devices;
    obs_manage::instance()->get_audio_devices(source_id, &devices);
    return devices;
}

void style_list(QComboBox* list, const char* text_colour)
{
    frameless::make_flat_list(list);
    list->setStyleSheet(QString(list_style).arg(text_colour));
}

QString translated(const char* text)
{
    // The context has to equal the one given to QT_TRANSLATE_NOOP in the header; without a
    // matching translation the text comes back as it is.
    return QCoreApplication::translate("device_lists", text);
}

QString shown_name(const QString& name)
{
    return name == default_device ? translated(default_device) : name;
}

} // namespace device_lists
