/*
 * Fills a card dialog with the note's form and reports the user's answer as the dialog's result:
 * OK accepts, while Cancel and the close button reject. The check box works apart from that answer
 * and writes its setting at every toggle.
 */
#include "capturescreen_messagebox.h"

#include "ui_capturescreen_messagebox.h"
#include "utils/global_settings.h"

namespace {
constexpr int drag_area_height = 365; // More than the note's height: it can be dragged anywhere.
} // namespace

capturescreen_messagebox::capturescreen_messagebox(QWidget* parent)
    : card_dialog(drag_area_height, parent)
    , ui(std::make_unique<Ui::capturescreen_messageboxClass>())
{
    // Creates the widgets that the lines below style and connect, so it has to come first.
    ui->setupUi(m_mainFrame);
    style_as_primary(ui->btn_ok);
    style_as_secondary(ui->btn_cancel);
    fit_to_form();

    connect(ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->check_again, &QCheckBox::toggled, this, &capturescreen_messagebox::on_check_again_changed);
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares that class.
capturescreen_messagebox::~capturescreen_messagebox() = default;

void capturescreen_messagebox::changeEvent(QEvent* event)
{
    // Texts set by setupUi don't follow a new language by themselves.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_mainFrame);
    card_dialog::changeEvent(event);
}

void capturescreen_messagebox::on_check_again_changed(bool ticked)
{
    // The setting is the opposite of the tick: ticked stores false. It is saved at once, so it
    // stays even if the note is then rejected.
    global_settings::instance()->capture_tool_messagebox = !ticked;
    global_settings::instance()->save();
}
