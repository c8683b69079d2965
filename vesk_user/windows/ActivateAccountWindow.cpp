#include "vesk_user/windows/ActivateAccountWindow.h"

#include "ui_ActivateAccountWindow.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/UserManager.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"
#include "vesk_user/windows/account_forms.h"

namespace {

constexpr int success_shown_ms = 800;

} // namespace

ActivateAccountWindow::ActivateAccountWindow(QWidget* parent)
    : AccountDialog(parent, true)
    , ui(std::make_unique<Ui::ActivateAccountWindow>())
{
    ui->setupUi(m_mainFrame);
    finishFrame();
    setCaptionText(tr("Login"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    showTip(ui->activateEmailLabel, QString());
    showTip(ui->activatePwdLabel, QString());
    connect(ui->closeBtn, &QPushButton::clicked, this, &ActivateAccountWindow::onClose);
    ui->closeBtn->hide();
    ui->activateEmailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->activatePwdEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    setEyePictures(ui->activatePwdEye);

    const ApiConfig& api = ApiConfig::instance();
    appendStyleSheet(ui->widget_3, QString("QPushButton#activateNextBtn { border: 0; background: %1; border-radius: "
                                           "20px; font-size: 16px;  color: white; }QPushButton#activateNextBtn:hover { "
                                           "background: %2; }")
                                       .arg(api.normal_color, api.hover_color));
    addFocusRule(ui->activateEmailEdit);
    addFocusRule(ui->activatePwdEdit);

    connect(ui->activatePwdEye, &QPushButton::toggled, this, &ActivateAccountWindow::onPwdEyeToggle);
    connect(ui->activateNextBtn, &QPushButton::clicked, this, &ActivateAccountWindow::onActivateNextBtnClicked);
    connectField(ui->activateEmailEdit, this, &ActivateAccountWindow::onActivateEmailEditFocusOut,
                 &ActivateAccountWindow::onActivateEmailEditFocusIn, &ActivateAccountWindow::onActivateEmailEditEnter);
    connectField(ui->activatePwdEdit, this, &ActivateAccountWindow::onActivatePwdEditFocusOut,
                 &ActivateAccountWindow::onActivatePwdEditFocusIn, &ActivateAccountWindow::onActivatePwdEditEnter);

    // The registered address is shown, not edited.
    ui->activateEmailEdit->setEnabled(false);
    ui->activateEmailEdit->setText(Config::instance()->getRegisterEmail());
    connect(this, &ActivateAccountWindow::sBeginNetworkLogin, this, &ActivateAccountWindow::onBeginNetworkLogin);
    connect(UserManager::Instance(), &User::sPerformRemoteUrl, this, &ActivateAccountWindow::onPerformRemoteUrl);

    ui->widget_6->raise();
    ui->closeBtn->raise();
    ui->label->raise();
    ui->widget->raise();
    setFirstField(ui->activatePwdEdit);
}

ActivateAccountWindow::~ActivateAccountWindow() = default;

void ActivateAccountWindow::onPwdEyeToggle(bool toggled)
{
    ui->activatePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ActivateAccountWindow::onActivateEmailEditFocusIn()
{
    ui->activateEmailLabel->clear();
}

void ActivateAccountWindow::onActivatePwdEditFocusIn()
{
    ui->activatePwdLabel->clear();
}

bool ActivateAccountWindow::checkEmail(bool sendCheck)
{
    const QString email = ui->activateEmailEdit->text();
    if (email.isEmpty()) {
        showTip(ui->activateEmailLabel, account_forms::no_email_hint());
        return false;
    }
    if (sendCheck) {
        const QString body = account_forms::json_line(
            {{"email", email}, {"site", ApiConfig::instance().api_arg_site}, {"action", "check"}});
        m_checkEmailId = post(ApiConfig::instance().check_email_url, body);
    }
    return true;
}

bool ActivateAccountWindow::checkPassword()
{
    // A new password is judged as it will be sent.
    const QString problem = account_forms::password_problem(ui->activatePwdEdit->text().simplified());
    if (!problem.isEmpty())
        showTip(ui->activatePwdLabel, problem);
    return problem.isEmpty();
}

void ActivateAccountWindow::onActivateNextBtnClicked()
{
    if (isBusy())
        return;
    ui->activateEmailLabel->clear();
    ui->activatePwdLabel->clear();
    const QString email = account_forms::cleaned(ui->activateEmailEdit->text());
    const QString pwd = ui->activatePwdEdit->text().simplified();
    if (!checkEmail(false) || !checkPassword())
        return;
    showBusy();
    beginAttempts();
    onBeginNetworkLogin(email, pwd);
}

void ActivateAccountWindow::onBeginNetworkLogin(const QString& email, const QString& pwd)
{
    m_email = email;
    m_pwd = pwd;
    const ApiConfig& api = ApiConfig::instance();
    if (unreachable(api.default_set_password_url, ui->activatePwdLabel))
        return;
    const QString body = account_forms::json_line({{"email", email}, {"password", pwd}, {"site", api.api_arg_site}});
    m_requestId = post(api.default_set_password_url, body, tokenHeader());
}

void ActivateAccountWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    if (callbackId == m_requestId) {
        handleSetPasswordReply(httperror, response);
        return;
    }
    if (callbackId != m_checkEmailId || httperror != 200)
        return;
    qDebug().noquote() << "[Check Email]" << account_forms::loggable(response);
    const account_forms::reply reply = account_forms::read_either_reply(response);
    if (reply.readable && !reply.accepted)
        showTip(ui->activateEmailLabel, reply.message);
}

void ActivateAccountWindow::handleSetPasswordReply(int httperror, const QString& response)
{
    const auto resend = [this] { emit sBeginNetworkLogin(m_email, m_pwd); };
    if (!settle(httperror, response, "[Change Default Pwd]", ui->activatePwdLabel, resend, 0, true))
        return;
    signInWithNewPassword(m_email, m_pwd);
    AutoCloseMessageBox::showMessage(tr("Set successfully."), geometry(), this, 0, success_shown_ms, false, true);
    close();
}

void ActivateAccountWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    setWindowTitle(tr("Activate Your Account"));
    ui->parseTipsLabel->setText(tr("Your purchase was successful!"));
    ui->label->setText(tr("To activate your account, please set a password for your registered email."));
    ui->label_3->setText(tr("Email"));
    ui->activateEmailEdit->setPlaceholderText(tr("Email"));
    ui->label_4->setText(tr("Password"));
    ui->activatePwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    ui->activateNextBtn->setText(tr("Next"));
}
