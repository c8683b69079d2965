/*
 * Fills the card with a message and its buttons, and turns clicks into the dialog's result. Both
 * OK buttons lead to on_ok(), which looks at m_ok_closes at the time of the click, so
 * use_ok_signal() also works on a box that is already open.
 */
#include "custom_question_dialog.h"

#include "ui_custom_question_dialog.h"

namespace {
constexpr int drag_height = 44;
}

custom_question_dialog::custom_question_dialog(const QString& message, QWidget* parent)
    : card_dialog(drag_height, parent)
    , ui(std::make_unique<Ui::custom_question_dialog>())
{
    setWindowFlags(windowFlags() | Qt::Tool);
    ui->setupUi(m_mainFrame);
    ui->msgLabel->setText(message);
    style_as_secondary(ui->cancelBtn);
    // yesBtn_2 is the button that set_single_button_text() brings up; wired here, it behaves like
    // yesBtn.
    for (QPushButton* ok : {ui->yesBtn, ui->yesBtn_2}) {
        style_as_primary(ok);
        connect(ok, &QPushButton::clicked, this, &custom_question_dialog::on_ok);
    }
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    fit_to_form();
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares that class.
custom_question_dialog::~custom_question_dialog() = default;

void custom_question_dialog::set_ok_text(const QString& text)
{
    ui->yesBtn->setText(text);
}

void custom_question_dialog::set_cancel_text(const QString& text)
{
    ui->cancelBtn->setText(text);
}

void custom_question_dialog::set_single_button_text(const QString& text)
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    ui->yesBtn_2->setText(text);
}

void custom_question_dialog::set_rich_message(const QString& first, const QString& highlighted, const QString& last)
{
    // One arg() call with all three texts fills the places in a single pass, so a "%2" inside the
    // first text stays as it is.
    ui->msgLabel->setText(QStringLiteral("<div style='text-align:left; margin-left:20px;'>%1</div>"
                                         "<div style='text-align:left; margin-left:20px; color:#FF6800;'>%2</div>"
                                         "<div style='text-align:left; margin-left:20px;'>%3</div>")
                              .arg(first, highlighted, last));
}

void custom_question_dialog::set_align_left()
{
    ui->msgLabel->setAlignment(Qt::AlignLeft);
}

void custom_question_dialog::use_ok_signal()
{
    m_ok_closes = false;
}

void custom_question_dialog::hide_buttons()
{
    ui->widget_bottom->hide();
}

void custom_question_dialog::on_ok()
{
    if (m_ok_closes)
        accept();
    else
        emit sig_click_okbtn();
}
