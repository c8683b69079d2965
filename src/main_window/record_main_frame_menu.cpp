// The title bar's menu, built anew for each showing.

#include "main_window/record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "main_window/product_info.h"
#include "utils/offered_settings.h"

#include <QMenu>
#include <QTimer>

namespace {

constexpr auto menu_style_name = "option_menu";
constexpr QPoint menu_offset(-100, 30);

constexpr int help_translate_id = 12;

} // namespace

void record_main_frame::on_popup_title_menu(QPoint point)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(menu_style_name);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addMenu(build_language_menu(menu));

    // Queued, so that the menu is gone before a dialog opens.
    const auto add_entry = [this, menu](const QString& text, auto handler) {
        menu->addSeparator();
        connect(menu->addAction(text), &QAction::triggered, this,
                [this, handler] { QTimer::singleShot(0, this, handler); });
    };
    add_entry(tr("Help Center"), [this] { product_info::open_guide(this); });
    add_entry(tr("Contact Us"), [this] { product_info::write_to_support(this); });
    add_entry(tr("Check for Updates"), &record_main_frame::on_check_update);
    add_entry(tr("About Us"), &record_main_frame::on_about);
    menu->popup(point + menu_offset);
}

QMenu* record_main_frame::build_language_menu(QMenu* parent)
{
    auto* menu = new QMenu(tr("Language"), parent);
    menu->setObjectName(menu_style_name);
    // Each in its own language, so they are never translated.
    for (const auto& [name, id] : offered::languages) {
        menu->addAction(name)->setData(static_cast<int>(id));
        menu->addSeparator();
    }
    menu->addAction("Help us translate")->setData(help_translate_id);
    mark_current_language(menu);
    connect(menu, &QMenu::triggered, this, [this](QAction* entry) { on_language_chosen(entry->data().toInt()); });
    return menu;
}

void record_main_frame::mark_current_language(QMenu* menu)
{
    for (QAction* entry : menu->actions()) {
        if (entry->data().toInt() == global_settings::instance()->language) {
            entry->setIcon(QIcon(":/image/crop/icon_check.png"));
            return;
        }
    }
}

void record_main_frame::on_language_chosen(int id)
{
    if (id == help_translate_id) {
        product_info::offer_translation(this);
        return;
    }
    record_gmain::instance()->change_language(id);
    notify_web_language();
}
