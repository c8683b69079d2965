/*
 * Builds a question from a Designer form and ties its buttons to accept() and reject(), so that
 * exec() returns the answer. Each change of a text is followed by fitToTexts(), as a longer
 * caption may need a wider box.
 */
#include "vesk_widgets/QuestionDialog.h"

#include "ui_QuestionDialog.h"

namespace {

constexpr int drag_height = 44;

} // namespace

QuestionDialog::QuestionDialog(const QString& question, QWidget* parent)
    : PromptDialog(parent, drag_height)
    , m_ui(std::make_unique<Ui::QuestionDialog>())
{
    setUpForm(*m_ui);
    m_ui->msgLabel->setText(question);
    fitToTexts();
    connect(m_ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog() = default;

void QuestionDialog::setYesButtonText(const QString& text)
{
    m_ui->yesBtn->setText(text);
    fitToTexts();
}

void QuestionDialog::setNoButtonText(const QString& text)
{
    m_ui->cancelBtn->setText(text);
    fitToTexts();
}
