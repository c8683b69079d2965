#include "vesk_user/windows/SignupWindow.h"

#include "ui_SignupWindow.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/UserManager.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"
#include "vesk_user/windows/account_forms.h"

namespace {

constexpr int success_shown_ms = 800;

} // namespace

SignupWindow::SignupWindow(QWidget* parent) : AccountDialog(parent, true), ui(std::make_unique<Ui::SignupWindow>())
{
    ui->setupUi(m_mainFrame);
    // The form scrolls only on a screen that is smaller than it, with room for every line of its messages.
    ui->form_body->ensurePolished();
    m_mainFrame->resize(m_mainFrame->size().expandedTo(ui->form_body->sizeHint()));
    finishFrame();

    for (QLabel* tip : {ui->signupEmailLabel, ui->signupPwdLabel, ui->signupNameLabel})
        showTip(tip, QString());
    connect(ui->closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);
    for (QLineEdit* field : {ui->signupEmailEdit, ui->signupPwdEdit, ui->signupNameEdit}) {
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
        addFocusRule(field);
    }
    setEyePictures(ui->loginPwdEye);

    const ApiConfig& api = ApiConfig::instance();
    appendStyleSheet(ui->widget_5,
                     QString("QPushButton#signupBtn{ border: 0; background:%1;color:white;border-radius:4px; "
                             "font-size: 16px;}QPushButton#signupBtn:hover{ background: %2; }")
                         .arg(api.normal_color, api.hover_color));
    appendStyleSheet(ui->signupToLoginBtn, QString("QPushButton:hover { color: %1; }").arg(api.normal_color));
    ui->closeBtn->setStyleSheet("border:0px;border-image:url(:/image/nav_close.png)");
    ui->closeBtn->raise();

    connect(ui->loginPwdEye, &QPushButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(ui->signupToLoginBtn, &QPushButton::clicked, this, &SignupWindow::onToLoginBtnClicked);
    connectField(ui->signupEmailEdit, this, &SignupWindow::onSignupEmailEditFocusOut,
                 &SignupWindow::onSignupEmailEditFocusIn, &SignupWindow::onSignupEmailEditEnter);
    connectField(ui->signupPwdEdit, this, &SignupWindow::onSignupPwdEditFocusOut, &SignupWindow::onSignupPwdEditFocusIn,
                 &SignupWindow::onSignupPwdEditEnter);
    connectField(ui->signupNameEdit, this, &SignupWindow::onSignupNameEditFocusOut,
                 &SignupWindow::onSignupNameEditFocusIn, &SignupWindow::onSignupNameEditEnter);
    connect(ui->signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    connect(UserManager::Instance(), &User::sPerformRemoteUrl, this, &SignupWindow::onPerformRemoteUrl);
    connect(this, &SignupWindow::sBeginNetworkLogin, this, &SignupWindow::onBeginNetworkLogin);
    setFirstField(ui->signupEmailEdit);
}

SignupWindow::~SignupWindow() = default;

void SignupWindow::onToLoginBtnClicked()
{
    loginRequested = true;
    reject();
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    ui->signupPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void SignupWindow::onSignupEmailEditFocusIn()
{
    ui->signupEmailLabel->clear();
}

void SignupWindow::onSignupNameEditFocusIn()
{
    ui->signupNameLabel->clear();
}

void SignupWindow::onSignupPwdEditFocusIn()
{
    ui->signupPwdLabel->clear();
}

bool SignupWindow::checkEmail(bool sendCheck)
{
    const QString email = ui->signupEmailEdit->text();
    if (email.isEmpty()) {
        showTip(ui->signupEmailLabel, account_forms::no_email_hint());
        return false;
    }
    if (!account_forms::is_valid_email(email)) {
        showTip(ui->signupEmailLabel, account_forms::invalid_email_hint());
        return false;
    }
    if (sendCheck) {
        const QString body = account_forms::json_line(
            {{"email", email}, {"site", ApiConfig::instance().api_arg_site}, {"action", "store"}});
        checkEmailId = post(ApiConfig::instance().check_email_url, body);
    }
    return true;
}

bool SignupWindow::checkPassword()
{
    // Judged as it will be sent, so that blanks alone make no password.
    const QString problem = account_forms::password_problem(ui->signupPwdEdit->text().simplified());
    if (!problem.isEmpty())
        showTip(ui->signupPwdLabel, problem);
    return problem.isEmpty();
}

bool SignupWindow::checkName()
{
    if (!account_forms::cleaned(ui->signupNameEdit->text()).isEmpty())
        return true;
    showTip(ui->signupNameLabel, account_forms::no_name_hint());
    return false;
}

void SignupWindow::onSignupBtnClicked()
{
    if (isBusy())
        return;
    for (QLabel* tip : {ui->signupEmailLabel, ui->signupPwdLabel, ui->signupNameLabel})
        tip->clear();
    const QString email = account_forms::cleaned(ui->signupEmailEdit->text());
    const QString name = account_forms::cleaned(ui->signupNameEdit->text());
    // The password keeps its quotes: the sign-in sends them too.
    const QString pwd = ui->signupPwdEdit->text().simplified();
    const bool emailPasses = checkEmail(true);
    const bool pwdPasses = checkPassword();
    const bool namePasses = checkName();
    if (!emailPasses || !pwdPasses || !namePasses)
        return;
    showBusy();
    beginAttempts();
    onBeginNetworkLogin(email, name, pwd);
}

void SignupWindow::onBeginNetworkLogin(const QString& email, const QString& name, const QString& pwd)
{
    lastEmail = email;
    lastName = name;
    lastPwd = pwd;
    const ApiConfig& api = ApiConfig::instance();
    if (unreachable(api.register_url, ui->signupNameLabel))
        return;
    const QString body = account_forms::json_line({{"email", email},
                                                   {"username", name},
                                                   {"lastname", ""},
                                                   {"password", pwd},
                                                   {"site", api.api_arg_site},
                                                   {"product", api.api_arg_product},
                                                   {"platform", api.api_arg_platform}});
    registerId = post(api.register_url, body);
}

void SignupWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    if (callbackId == registerId) {
        handleRegisterReply(httperror, response);
        return;
    }
    if (callbackId != checkEmailId || httperror != 200)
        return;
    qDebug().noquote() << "[Check Email]" << account_forms::loggable(response);
    const account_forms::reply reply = account_forms::read_reply(response);
    if (reply.readable && !reply.accepted)
        showTip(ui->signupEmailLabel, reply.message);
}

void SignupWindow::handleRegisterReply(int httperror, const QString& response)
{
    const auto resend = [this] { emit sBeginNetworkLogin(lastEmail, lastName, lastPwd); };
    const auto reply = settle(httperror, response, "[Register]", ui->signupNameLabel, resend);
    if (!reply)
        return;
    // An account without a token is made, but cannot be signed in.
    const QString token = reply->data.value("token").toString();
    if (!token.isEmpty())
        UserManager::Instance()->setUserToken(token);
    Config* config = Config::instance();
    config->setRememberLoginAccount(lastEmail);
    config->setRememberLoginPwd(config->isRememberLogin() ? lastPwd : QString());
    AutoCloseMessageBox::showMessage(tr("Sign up successfully."), geometry(), this, 0, success_shown_ms, false, true);
    signupEmail = lastEmail;
    close();
}

void SignupWindow::changeEvent(QEvent* event)
{
    // The field messages stay: the form's own texts there would read as errors that were never made.
    if (event->type() == QEvent::LanguageChange) {
        ui->parseTipsLabel->setText(tr("Sign Up"));
        ui->signupEmailEdit->setPlaceholderText(tr("Email"));
        ui->signupPwdEdit->setPlaceholderText(tr("Password"));
        ui->signupNameEdit->setPlaceholderText(tr("User Name"));
        ui->signupBtn->setText(tr("Sign up for Free"));
        ui->loginEmailLabel_3->setText(tr("By signing up, you agree to our Term of Use."));
        ui->signupToLoginBtn->setText(tr("Already have an account? Log in\u00a0>"));
    }
    AccountDialog::changeEvent(event);
}
