#include "vesk_user/windows/ForgetpwdWindow.h"

#include "ui_ForgetpwdWindow.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"
#include "vesk_user/windows/account_forms.h"

#include <QNetworkReply>

namespace {

constexpr int transfer_timeout_ms = 10000;
constexpr int retry_delay_ms = 1000;

} // namespace

ForgetpwdWindow::ForgetpwdWindow(QWidget* parent)
    : AccountDialog(parent, true)
    , ui(std::make_unique<Ui::ForgetpwdWindow>())
{
    ui->setupUi(m_mainFrame);
    finishFrame();

    showTip(ui->forgetEmailLabel, QString());
    ui->forgetEmailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    const ApiConfig& api = ApiConfig::instance();
    appendStyleSheet(ui->widget_5, QString("QPushButton#sendMailBtn { border: 0; background: %1; border-radius: 4px; "
                                           "font-size: 16px;  color: white; }QPushButton#sendMailBtn:hover { "
                                           "background: %2; }")
                                       .arg(api.normal_color, api.hover_color));
    addFocusRule(ui->forgetEmailEdit);

    connect(ui->closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(ui->forgetEmailEdit, &StdLineedit::sStdLineeditFocusOut, this, &ForgetpwdWindow::onLoginEmailEditFocusOut);
    connect(ui->forgetEmailEdit, &StdLineedit::sEnter, this, &ForgetpwdWindow::onLoginEmailEditEnter);
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this, &ForgetpwdWindow::onBeginNetworkLogin);
    connect(&checkManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&sendMailManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailForget);

    ui->closeBtn->setFixedSize(24, 24);
    ui->closeBtn->setStyleSheet("border:0px;border-image:url(:/image/nav_close.png)");
    ui->closeBtn->raise();
    setFirstField(ui->forgetEmailEdit);
}

ForgetpwdWindow::~ForgetpwdWindow() = default;

void ForgetpwdWindow::onToLoginBtn()
{
    loginRequested = true;
    reject();
}

bool ForgetpwdWindow::checkEmail(bool sendCheck)
{
    // An address of blanks is no address.
    const QString email = ui->forgetEmailEdit->text();
    if (account_forms::cleaned(email).isEmpty()) {
        showTip(ui->forgetEmailLabel, account_forms::no_email_hint());
        return false;
    }
    if (sendCheck) {
        postJson(checkManager, ApiConfig::instance().check_email_url,
                 {{"action", "reset"}, {"email", email}, {"site", ApiConfig::instance().api_arg_site}});
    }
    return true;
}

void ForgetpwdWindow::postJson(QNetworkAccessManager& manager, const QString& url, const QJsonObject& body)
{
    const QString text = account_forms::json_indented(body);
    qDebug().noquote() << "[Forget Password]" << url << "[Args]" << account_forms::loggable(text);
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(transfer_timeout_ms);
    manager.post(request, text.toUtf8());
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    if (isBusy())
        return;
    ui->forgetEmailLabel->clear();
    const QString email = account_forms::cleaned(ui->forgetEmailEdit->text());
    if (!checkEmail(false))
        return;
    showBusy();
    beginAttempts();
    onBeginNetworkLogin(email);
}

void ForgetpwdWindow::onBeginNetworkLogin(const QString& email)
{
    lastEmail = email;
    const ApiConfig& api = ApiConfig::instance();
    if (unreachable(api.forget_password_email_url, ui->forgetEmailLabel))
        return;
    postJson(sendMailManager, api.forget_password_email_url,
             {{"email", email}, {"product", api.api_arg_product}, {"site", api.api_arg_site}});
}

std::optional<QString> ForgetpwdWindow::replyText(QNetworkReply* reply)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        return std::nullopt;
    }
    return QString::fromUtf8(reply->readAll());
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply* reply)
{
    if (const auto text = replyText(reply))
        handleCheckEmailReply(*text);
}

void ForgetpwdWindow::onNetworkFinishedEmailForget(QNetworkReply* reply)
{
    const auto text = replyText(reply);
    handleSendMailReply(text ? 200 : 0, text.value_or(QString()));
}

void ForgetpwdWindow::handleCheckEmailReply(const QString& text)
{
    const account_forms::reply reply = account_forms::read_reply(text);
    if (reply.readable && !reply.accepted)
        showTip(ui->forgetEmailLabel, reply.message);
}

void ForgetpwdWindow::handleSendMailReply(int httperror, const QString& text)
{
    const auto resend = [this] { emit sBeginNetworkLogin(lastEmail); };
    if (!settle(httperror, text, "[Forget Password]", ui->forgetEmailLabel, resend, retry_delay_ms))
        return;
    AutoCloseMessageBox::showMessage(tr("Please check your inbox/spam to reset password."), geometry(), this, 0, 0,
                                     false, true);
}

void ForgetpwdWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->parseTipsLabel->setText(tr("Forget Password"));
        ui->loginEmailLabel_3->setText(tr("Don't worry. We will send an email to help\nyou reset your password."));
        ui->forgetEmailEdit->setPlaceholderText(tr(" Please enter your registered Email"));
        ui->sendMailBtn->setText(tr("Send Email"));
        ui->signupToLoginBtn->setText(tr(" Return to Login"));
    }
    AccountDialog::changeEvent(event);
}
