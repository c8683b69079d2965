/*
 * Shows the translation appeal on a card, and on the send button hands the prepared mail to the
 * desktop and closes with accept(), whether or not a mail program opened.
 */
#include "help_us_translate.h"

#include "platform/base/deployment.h"
#include "ui_help_us_translate.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
constexpr int drag_height = 365;
}

help_us_translate::help_us_translate(QWidget* parent) : card_dialog(drag_height, parent)
{
    // The form only holds pointers; its widgets belong to m_mainFrame and outlive this local
    // variable.
    Ui::help_us_translateClass form;
    form.setupUi(m_mainFrame);
    fit_to_form();
    connect(form.btn_send, &QPushButton::clicked, this, &help_us_translate::send);
}

QUrl help_us_translate::mail()
{
    const auto text = QStringLiteral("mailto:%2?subject=Help to translate %1&body=I would like to translate %1 in "
                                     "{ REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }");
    return QUrl(text.arg("Quelmo", platform::deployment::value("support_email")));
}

void help_us_translate::send()
{
    QDesktopServices::openUrl(mail());
    accept();
}
