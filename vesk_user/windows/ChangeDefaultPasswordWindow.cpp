#include "vesk_user/windows/ChangeDefaultPasswordWindow.h"

#include "ui_ChangeDefaultPasswordWindow.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/UserManager.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"
#include "vesk_user/windows/account_forms.h"

namespace {

constexpr int close_button_from_right = 55;
constexpr int success_shown_ms = 800;

} // namespace

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget* parent)
    : AccountDialog(parent, true)
    , ui(std::make_unique<Ui::ChangeDefaultPasswordWindow>())
{
    ui->setupUi(m_mainFrame);
    finishFrame();
    setCaptionText(tr("Login"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    ui->changePwdEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->changePwd2Edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    showTip(ui->changePwdLabel, QString());
    showTip(ui->changePwd2Label, QString());
    connect(ui->closeBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onClose);
    ui->closeBtn->raise();

    setEyePictures(ui->changePwdEye);
    setEyePictures(ui->changePwd2Eye);
    connect(ui->changePwdEye, &QPushButton::toggled, this, &ChangeDefaultPasswordWindow::onPwdEyeToggle);
    connect(ui->changePwd2Eye, &QPushButton::toggled, this, &ChangeDefaultPasswordWindow::onPwd2EyeToggle);

    const ApiConfig& api = ApiConfig::instance();
    appendStyleSheet(
        ui->widget_3,
        QString("QPushButton#submitBtn { border: 0; background: qlineargradient(spread : pad, x1 : 0, y1 : "
                "0, x2 : 1, y2 : 0, stop : 0 %1, stop : 1 %1); border-radius: 20px; font-size: 16px;  "
                "color: white; }QPushButton#submitBtn:hover { background: qlineargradient(spread : pad,x1 "
                ": 0,y1 : 0,x2 : 1,y2 : 0,stop : 0 %2,stop : 1 %2); }")
            .arg(api.normal_color, api.hover_color));
    addFocusRule(ui->changePwdEdit);
    addFocusRule(ui->changePwd2Edit);

    connect(ui->submitBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onSubmitBtnClicked);
    connectField(ui->changePwdEdit, this, &ChangeDefaultPasswordWindow::onChangePwdEditFocusOut,
                 &ChangeDefaultPasswordWindow::onChangePwdEditFocusIn,
                 &ChangeDefaultPasswordWindow::onChangePwdEditEnter);
    connectField(ui->changePwd2Edit, this, &ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut,
                 &ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn,
                 &ChangeDefaultPasswordWindow::onChangePwd2EditEnter);
    connect(this, &ChangeDefaultPasswordWindow::sBeginNetworkLogin, this,
            &ChangeDefaultPasswordWindow::onBeginNetworkLogin);
    connect(UserManager::Instance(), &User::sPerformRemoteUrl, this, &ChangeDefaultPasswordWindow::onPerformRemoteUrl);
    setFirstField(ui->changePwdEdit);
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow() = default;

void ChangeDefaultPasswordWindow::onClose()
{
    Config::instance()->setRegisterPwdNotice(QString());
    reject();
}

void ChangeDefaultPasswordWindow::onPwdEyeToggle(bool toggled)
{
    ui->changePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::onPwd2EyeToggle(bool toggled)
{
    ui->changePwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

bool ChangeDefaultPasswordWindow::checkField(QLineEdit* field, QLabel* label)
{
    // A new password is judged as it will be sent.
    const QString problem = account_forms::password_problem(field->text().simplified());
    if (!problem.isEmpty())
        showTip(label, problem);
    return problem.isEmpty();
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusOut()
{
    checkField(ui->changePwdEdit, ui->changePwdLabel);
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut()
{
    checkField(ui->changePwd2Edit, ui->changePwd2Label);
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusIn()
{
    ui->changePwdLabel->clear();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn()
{
    ui->changePwd2Label->clear();
}

void ChangeDefaultPasswordWindow::onSubmitBtnClicked()
{
    if (isBusy())
        return;
    ui->changePwdLabel->clear();
    ui->changePwd2Label->clear();
    const QString pwd = ui->changePwdEdit->text().simplified();
    if (!checkField(ui->changePwdEdit, ui->changePwdLabel) || !checkField(ui->changePwd2Edit, ui->changePwd2Label))
        return;
    if (pwd != ui->changePwd2Edit->text().simplified()) {
        showTip(ui->changePwd2Label, account_forms::passwords_differ_hint());
        return;
    }
    showBusy();
    beginAttempts();
    onBeginNetworkLogin(Config::instance()->getRegisterEmail(), pwd);
}

void ChangeDefaultPasswordWindow::onBeginNetworkLogin(const QString& email, const QString& pwd)
{
    m_email = email;
    m_pwd = pwd;
    const ApiConfig& api = ApiConfig::instance();
    if (unreachable(api.default_set_password_url, ui->changePwd2Label))
        return;
    const QString body = account_forms::json_line({{"email", email}, {"password", pwd}, {"site", api.api_arg_site}});
    // The token proves the sign-in that the notice came with.
    m_requestId = post(api.default_set_password_url, body, tokenHeader());
}

void ChangeDefaultPasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    if (callbackId != m_requestId)
        return;
    const auto resend = [this] { emit sBeginNetworkLogin(m_email, m_pwd); };
    if (!settle(httperror, response, "[Change Default Pwd]", ui->changePwd2Label, resend))
        return;
    signInWithNewPassword(m_email, m_pwd);
    AutoCloseMessageBox::showMessage(tr("Changed successfully."), geometry(), this, 0, success_shown_ms, false, true);
    close();
}

void ChangeDefaultPasswordWindow::resizeEvent(QResizeEvent* event)
{
    AccountDialog::resizeEvent(event);
    ui->closeBtn->move(width() - ui->closeBtn->width() - close_button_from_right, 20);
}

void ChangeDefaultPasswordWindow::changeEvent(QEvent* event)
{
    // The error labels stay as they are; a language change is no reason to judge the fields.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    ui->parseTipsLabel->setText(tr("You are currently logged in with the default password."));
    ui->label->setText(tr("Please change it to keep your account safe."));
    ui->label_3->setText(tr("New Password"));
    ui->label_4->setText(tr("Confirm New Password"));
    ui->changePwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    ui->changePwd2Edit->setPlaceholderText(tr("Password must be 6-18 characters"));
    ui->submitBtn->setText(tr("Submit"));
}
