#include "vesk_user/windows/ChangePasswordWindow.h"

#include "ui_ChangePasswordWindow.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/UserManager.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"
#include "vesk_user/windows/account_forms.h"

namespace {

constexpr int close_button_from_right = 55;

} // namespace

ChangePasswordWindow::ChangePasswordWindow(QWidget* parent)
    : AccountDialog(parent, true)
    , ui(std::make_unique<Ui::ChangePasswordWindow>())
{
    setNeedESC(true);
    ui->setupUi(m_mainFrame);
    finishFrame();
    setCaptionText(tr("Login"));

    for (QLabel* label : {ui->changePwdLabel, ui->changeNewPwdLabel, ui->changeNewPwd2Label})
        showTip(label, QString());
    const ApiConfig& api = ApiConfig::instance();
    ui->submitBtn->setStyleSheet(
        QString("QPushButton { border: 0; background: %1; border-radius: 4px; font-size: 16px; "
                "color: #FFFFFF; }QPushButton:hover { background: %2; }")
            .arg(api.normal_color, api.hover_color));
    connect(ui->closeBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onClose);
    setEyePictures(ui->loginPwdEye);
    connect(ui->loginPwdEye, &QPushButton::toggled, this, &ChangePasswordWindow::onPwdEyeToggle);

    connectField(ui->changePwdEdit, this, &ChangePasswordWindow::onChangePwdEditFocusOut,
                 &ChangePasswordWindow::onChangePwdEditFocusIn, &ChangePasswordWindow::onChangePwdEditEnter);
    connectField(ui->changeNewPwdEdit, this, &ChangePasswordWindow::onChangeNewPwdEditFocusOut,
                 &ChangePasswordWindow::onChangeNewPwdEditFocusIn, &ChangePasswordWindow::onChangeNewPwdEditEnter);
    connectField(ui->changeNewPwd2Edit, this, &ChangePasswordWindow::onChangeNewPwd2EditFocusOut,
                 &ChangePasswordWindow::onChangeNewPwd2EditFocusIn, &ChangePasswordWindow::onChangeNewPwd2EditEnter);

    // The eye of this window stays hidden: all three fields show masked text.
    ui->loginPwdEye->hide();
    for (QLineEdit* field : {ui->changePwdEdit, ui->changeNewPwdEdit, ui->changeNewPwd2Edit})
        addFocusRule(field);
    connect(ui->submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(this, &ChangePasswordWindow::sBeginNetworkLogin, this, &ChangePasswordWindow::onBeginNetworkLogin);
    connect(UserManager::Instance(), &User::sPerformRemoteUrl, this, &ChangePasswordWindow::onPerformRemoteUrl);

    ui->closeBtn->setFixedSize(24, 24);
    ui->closeBtn->setStyleSheet("border:0px;border-image:url(:/image/nav_close.png)");
    ui->closeBtn->raise();
    setFirstField(ui->changePwdEdit);
    // Every row of the form keeps its height, so where the desktop's font is taller than the form allows for, the
    // window grows instead of squeezing the heading onto the first field.
    growToFitContent();
}

ChangePasswordWindow::~ChangePasswordWindow() = default;

void ChangePasswordWindow::onChangeNewPwdEditFocusOut()
{
    checkNew(ui->changeNewPwdEdit, ui->changeNewPwdLabel);
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusOut()
{
    checkNew(ui->changeNewPwd2Edit, ui->changeNewPwd2Label);
}

void ChangePasswordWindow::onPwdEyeToggle(bool toggled)
{
    ui->changeNewPwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangePasswordWindow::onChangePwdEditFocusIn()
{
    ui->changePwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusIn()
{
    ui->changeNewPwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusIn()
{
    ui->changeNewPwd2Label->clear();
}

bool ChangePasswordWindow::checkCurrent()
{
    const QString problem = account_forms::password_problem(ui->changePwdEdit->text());
    if (!problem.isEmpty())
        showTip(ui->changePwdLabel, problem);
    return problem.isEmpty();
}

bool ChangePasswordWindow::checkNew(QLineEdit* field, QLabel* label)
{
    const QString problem = account_forms::password_problem(field->text().simplified());
    if (!problem.isEmpty())
        showTip(label, problem);
    return problem.isEmpty();
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    if (isBusy())
        return;
    for (QLabel* label : {ui->changePwdLabel, ui->changeNewPwdLabel, ui->changeNewPwd2Label})
        label->clear();
    const QString pwd = ui->changePwdEdit->text().simplified();
    const QString newPwd = ui->changeNewPwdEdit->text().simplified();
    const QString confirmation = ui->changeNewPwd2Edit->text().simplified();
    if (!checkCurrent() || !checkNew(ui->changeNewPwdEdit, ui->changeNewPwdLabel) ||
        !checkNew(ui->changeNewPwd2Edit, ui->changeNewPwd2Label))
        return;
    if (newPwd != confirmation) {
        showTip(ui->changeNewPwd2Label, account_forms::passwords_differ_hint());
        return;
    }
    showBusy();
    beginAttempts();
    onBeginNetworkLogin(Config::instance()->getAccountEmail(), pwd, newPwd);
}

void ChangePasswordWindow::onBeginNetworkLogin(const QString& email, const QString& pwd, const QString& newpwd)
{
    m_email = email;
    m_pwd = pwd;
    m_newPwd = newpwd;
    const ApiConfig& api = ApiConfig::instance();
    if (unreachable(api.reset_password_url, ui->changeNewPwd2Label))
        return;
    const QString body = account_forms::json_line(
        {{"email", email}, {"password", pwd}, {"new_password", newpwd}, {"site", api.api_arg_site}});
    m_requestId = post(api.reset_password_url, body, {{"token", Config::instance()->getAccountToken()}});
}

void ChangePasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    if (callbackId != m_requestId)
        return;
    const auto resend = [this] { emit sBeginNetworkLogin(m_email, m_pwd, m_newPwd); };
    if (!settle(httperror, response, "[Change password]", ui->changeNewPwd2Label, resend))
        return;
    Config* config = Config::instance();
    config->setRememberLoginAccount(m_email);
    config->setRememberLoginPwd(config->isRememberLogin() ? m_newPwd : QString());
    UserManager::Instance()->login(m_email, m_newPwd);
    AutoCloseMessageBox::showMessage(tr("Your password has been changed."), geometry(), this, 0, 0, false, true);
    close();
}

void ChangePasswordWindow::resizeEvent(QResizeEvent* event)
{
    AccountDialog::resizeEvent(event);
    ui->closeBtn->move(width() - ui->closeBtn->width() - close_button_from_right, 20);
}

void ChangePasswordWindow::changeEvent(QEvent* event)
{
    // The error labels keep what they say: the form's texts there would be errors that were never made.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    ui->parseTipsLabel->setText(tr("Change password"));
    ui->signupEmailLabel_3->setText(tr("Current password"));
    ui->signupEmailLabel_4->setText(tr("New password"));
    ui->signupEmailLabel_5->setText(tr("Confirm new password"));
    ui->changePwdEdit->setPlaceholderText(tr("Enter your current password"));
    ui->changeNewPwdEdit->setPlaceholderText(tr("Use 6 or more characters"));
    ui->changeNewPwd2Edit->setPlaceholderText(tr("Use 6 or more characters"));
    ui->submitBtn->setText(tr("Submit"));
}
