/*
 * Builds a message box from a Designer form and runs it modally. Each static information() makes a
 * dialog on the heap, adjusts its button or label where asked, and hands over to run(), which fits
 * the size and blocks until the user answers. Texts must be set before run(), as the dialog is
 * gone after it.
 */
#include "vesk_widgets/MessageDialog.h"

#include "ui_MessageDialog.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr int drag_height = 24;

} // namespace

MessageDialog::MessageDialog(const QString& message, QWidget* parent)
    : PromptDialog(parent, drag_height)
    , m_ui(std::make_unique<Ui::MessageDialog>())
{
    setUpForm(*m_ui);
    m_ui->msgLabel->setText(message);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::information(const QString& message, QWidget* parent)
{
    (new MessageDialog(message, parent))->run();
}

bool MessageDialog::information(const QString& message, const QString& buttonText, QWidget* parent)
{
    auto* dialog = new MessageDialog(message, parent);
    dialog->m_ui->okBtn->setText(buttonText);
    return dialog->run();
}

void MessageDialog::information(const QString& message, const QUrl& url, QWidget* parent)
{
    auto* dialog = new MessageDialog(message, parent);
    dialog->setUrl(url);
    dialog->run();
}

void MessageDialog::setUrl(const QUrl& url)
{
    StdLabel* label = m_ui->msgLabel;
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true);
    label->setCursor(Qt::PointingHandCursor);
    // With an empty address the label gets no click handler, though links inside the text itself
    // still open.
    if (!url.isEmpty())
        connect(label, &StdLabel::sClicked, this, [url] { QDesktopServices::openUrl(url); });
}

/// Shows the dialog modally and deletes it. It is not kept on the stack, as its parent may be deleted meanwhile.
bool MessageDialog::run()
{
    // exec() fetches the result before it deletes a dialog with this attribute, so the comparison
    // uses a returned value; touch no member after it.
    setAttribute(Qt::WA_DeleteOnClose);
    fitToTexts();
    return exec() == Accepted;
}
