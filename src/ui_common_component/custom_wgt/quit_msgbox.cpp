/*
 * Fills a card dialog with the exit-or-tray question and preselects an answer from the settings.
 * offer_tray corrects that choice at the start and again whenever the system tray changes. The
 * buttons only accept or reject; nothing is stored until the caller runs save_choice.
 */
#include "quit_msgbox.h"

#include "ui_quit_msgbox.h"

#include "platform/desktop/shell.h"
#include "utils/global_settings.h"

namespace {

constexpr int drag_height = 365;
constexpr int usual_height = 240;
constexpr int italian_height = 260;

} // namespace

quit_msgbox::quit_msgbox(QWidget* parent)
    : card_dialog(drag_height, parent)
    , ui(std::make_unique<Ui::quit_msgboxClass>())
{
    ui->setupUi(m_mainFrame);
    style_as_primary(ui->btn_ok);
    style_as_secondary(ui->btn_cancel);
    fit_to_form();

    if (global_settings::instance()->click_close_state == close_action_exit)
        ui->radio_quit->setChecked(true);
    // Must follow the preselection above, because it overrides a choice of the tray when there is
    // none.
    offer_tray();
    platform::when_system_tray_changes(this, [this] { offer_tray(); });
    connect(ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

quit_msgbox::~quit_msgbox() = default;

void quit_msgbox::save_choice()
{
    global_settings* settings = global_settings::instance();
    // Whatever is not the tray choice is stored as exit.
    settings->click_close_state = ui->radio_min->isChecked() ? close_action_tray : close_action_exit;
    settings->is_close_tip = !ui->check_again->isChecked();
    settings->save();
}

/// Hiding to the tray is offered only while there is one to come back from.
void quit_msgbox::offer_tray()
{
    const bool tray = platform::has_system_tray();
    ui->radio_min->setEnabled(tray);
    // A tray that returns enables the option again but leaves the exit choice checked.
    if (!tray)
        ui->radio_quit->setChecked(true);
}

void quit_msgbox::showEvent(QShowEvent* event)
{
    // Set on each show, so a language changed since the last time gets its own height.
    setFixedHeight(global_settings::instance()->language == language_italian ? italian_height : usual_height);
    card_dialog::showEvent(event);
}
