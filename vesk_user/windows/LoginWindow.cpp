#include "vesk_user/windows/LoginWindow.h"

#include "ui_LoginWindow.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/Database.h"
#include "vesk_user/UserManager.h"
#include "vesk_user/user_settings.h"
#include "vesk_user/windows/AutoCloseFailedBox.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"
#include "vesk_user/windows/LoginItemDelegate.h"
#include "vesk_user/windows/account_forms.h"

#include <QListView>
#include <QNetworkReply>

namespace {

constexpr int transfer_timeout_ms = 10000;
constexpr int retry_delay_ms = 1000;
constexpr int success_shown_ms = 800;

const QString email_box_style =
    QStringLiteral("QComboBox { padding: 0 15px; background: #FFFFFF; border: 1px solid #E5E3E1; border-radius: 4px; "
                   "font-size: 14px; color: #5C5C5C; }"
                   "QComboBox QAbstractItemView { font-size: 12px; }"
                   "QComboBox QAbstractItemView::item { min-height: 24px; min-width: 60px; border: 0; color: #5C5C5C; "
                   "padding: 0 26px 0 16px; background: #FFFFFF; }"
                   "QAbstractItemView::item:hover { background: rgb(245, 245, 247); color: #9C9C9C; }"
                   "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 50px; "
                   "border-bottom-right-radius: 4px; }"
                   "QComboBox::down-arrow, QComboBox::down-arrow:on { width: 20px; height: 20px; image: url(%1); }"
                   "QComboBox QScrollBar:vertical { width: 8px; background: #d0d2d4; }"
                   "QScrollBar::handle:vertical { background: #A0A0A0; border-radius: 4px; }"
                   "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");

} // namespace

LoginWindow::LoginWindow(QWidget* parent)
    : AccountDialog(parent, false)
    , ui(std::make_unique<Ui::LoginWindow>())
    , m_delegate(new LoginItemDelegate(this))
{
    ui->setupUi(m_mainFrame);
    finishFrame();
    setCaptionText(tr("Login"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The e-mail box edits through a field of the forms' own kind, which reports focus and Enter.
    auto* emailEdit = new StdLineedit(ui->loginEmailComboBox);
    ui->loginEmailComboBox->setLineEdit(emailEdit);
    ui->loginEmailComboBox->setInsertPolicy(QComboBox::NoInsert);
    emailEdit->setPlaceholderText(tr("Email"));
    ui->loginEmailComboBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->loginPwdEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->loginEmailLabel->clear();
    ui->loginPwdLabel->clear();
    ui->loginPwdLabel->hide();
    ui->loginEmailLabel->setTextFormat(Qt::PlainText);
    ui->loginPwdLabel->setTextFormat(Qt::PlainText);
    setFirstField(emailEdit);

    ui->closeBtn->setStyleSheet("border:0px;border-image:url(:/image/nav_close.png)");
    ui->closeBtn->raise();
    ui->rememberCheck->setChecked(Config::instance()->isRememberLogin());

    ui->loginPwdEye->setNormalPixmap(QPixmap(":/image/pwd_eyes_close.png"));
    ui->loginPwdEye->setHoverPixmap(QPixmap(":/image/pwd_eyes_close.png"));
    ui->loginPwdEye->setCheckedPixmap(QPixmap(":/image/pwd_eyes_open.png"));
    ui->loginPwdEye->setCheckedHoverPixmap(QPixmap(":/image/pwd_eyes_open.png"));
    ui->loginPwdEye->onToggled(true);

    const ApiConfig& api = ApiConfig::instance();
    ui->rememberCheck->setStyleSheet(
        QString("QPushButton{border-image:url(%1)}QPushButton:checked{border-image:url(%2)}")
            .arg(":/image/checkbox_unchecked.png", api.checkbox));
    appendStyleSheet(ui->widget_5,
                     QString("QPushButton#loginBtn { border: 0; background: %1; border-radius: 4px; "
                             "font-size: 16px; color: white; }QPushButton#loginBtn:hover { background: %2 }")
                         .arg(api.normal_color, api.hover_color));
    appendStyleSheet(ui->widget_9, QString("StdLabel#loginForgetBtn { border: 0; font-size: 14px; color: #9C9C9C; }"
                                           "StdLabel#loginForgetBtn:hover { color: %1; }")
                                       .arg(api.normal_color));
    ui->loginSignupBtn->setStyleSheet(
        QString("QPushButton { border: 0; font-size: 14px; color: #4F4F4F; }QPushButton:hover { color: %1; }")
            .arg(api.normal_color));
    addFocusRule(ui->loginPwdEdit);

    connect(ui->closeBtn, &QPushButton::clicked, this, &LoginWindow::onClose);
    connect(ui->loginPwdEye, &QPushButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(ui->rememberBtn, &StdLabel::sClicked, this, &LoginWindow::onRememberBtnClicked);
    connect(ui->loginForgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(ui->loginSignupBtn, &QPushButton::clicked, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(ui->rememberCheck, &QPushButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(ui->loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    connect(emailEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginEmailEditFocusOut);
    connect(emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    connect(emailEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginEmailEditFocusIn);
    connect(emailEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connectField(ui->loginPwdEdit, this, &LoginWindow::onLoginPwdEditFocusOut, &LoginWindow::onLoginPwdEditFocusIn,
                 &LoginWindow::onLoginPwdEditEnter);
    connect(&m_network, &QNetworkAccessManager::finished, this, &LoginWindow::onNetworkFinished);
    connect(UserManager::Instance(), &User::sPerformRemoteUrl, this, &LoginWindow::onPerformRemoteUrl);
    connect(this, &LoginWindow::sBeginNetworkLogin, this, &LoginWindow::onBeginNetworkLogin);
    connect(UserManager::Instance(), &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);
    connect(m_delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);

    {
        // Filling the list must not clear the password that follows.
        const QSignalBlocker quiet(emailEdit);
        ui->loginEmailComboBox->addItems(Database::instance()->getLoginEmails());
    }
    ui->loginEmailComboBox->setView(new QListView);
    ui->loginEmailComboBox->setItemDelegate(m_delegate);
    emailEdit->setText(Config::instance()->getRememberLoginAccount());
    fillRememberedPassword(emailEdit->text());
    updateEmailBoxArrow();
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::setLoginEmail(const QString& email)
{
    ui->loginEmailComboBox->lineEdit()->setText(email);
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    ui->loginPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::onRememberBtnClicked()
{
    ui->rememberCheck->toggle();
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    Config::instance()->setRememberLogin(bToggled);
    // A password is kept only while the user wants it remembered.
    if (!bToggled)
        Config::instance()->setRememberLoginPwd(QString());
}

void LoginWindow::onLoginForgetBtnClicked()
{
    forgetRequested = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked()
{
    signupRequested = true;
    reject();
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    ui->loginEmailLabel->clear();
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    ui->loginPwdLabel->clear();
    ui->loginPwdLabel->hide();
}

bool LoginWindow::checkEmail(bool sendCheck)
{
    const QString email = ui->loginEmailComboBox->lineEdit()->text().simplified();
    if (email.isEmpty()) {
        showTip(ui->loginEmailLabel, account_forms::no_email_hint());
        return false;
    }
    ui->loginEmailLabel->clear();
    if (sendCheck) {
        const QString body = account_forms::json_line(
            {{"email", email}, {"site", ApiConfig::instance().api_arg_site}, {"action", "reset"}});
        m_checkEmailId = post(ApiConfig::instance().check_email_url, body);
    }
    return true;
}

bool LoginWindow::checkPassword()
{
    ui->loginPwdLabel->clear();
    ui->loginPwdLabel->hide();
    const QString problem = account_forms::password_problem(ui->loginPwdEdit->text());
    if (problem.isEmpty())
        return true;
    showTip(ui->loginPwdLabel, problem);
    return false;
}

void LoginWindow::onLoginBtnClicked()
{
    if (isBusy())
        return;
    if (!checkEmail(false) || !checkPassword())
        return;
    showBusy();
    beginAttempts();
    onBeginNetworkLogin(account_forms::cleaned(ui->loginEmailComboBox->lineEdit()->text()),
                        ui->loginPwdEdit->text().simplified());
}

void LoginWindow::onBeginNetworkLogin(const QString& email, const QString& pwd)
{
    m_email = email;
    m_pwd = pwd;
    const ApiConfig& api = ApiConfig::instance();
    if (unreachable(api.login_url, ui->loginPwdLabel))
        return;
    const QString body = account_forms::json_indented({{"email", email},
                                                       {"password", pwd},
                                                       {"site", api.api_arg_site},
                                                       {"product", api.api_arg_product},
                                                       {"platform", api.api_arg_platform},
                                                       {"encryption_key", user_settings::client_key()}});
    qDebug().noquote() << "[URL] login_url: [ARG]" << api.login_url << account_forms::loggable(body);

    QNetworkRequest request{QUrl(api.login_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(transfer_timeout_ms);
    m_network.post(request, body.toUtf8());
}

void LoginWindow::onNetworkFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        retryLogin();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        retryLogin();
        return;
    }
    // Header values may carry session data: only their names go to the log.
    qDebug() << "[Login] http return header" << reply->rawHeaderList();
    handleLoginReply(QString::fromUtf8(reply->readAll()));
}

void LoginWindow::handleLoginReply(const QString& text)
{
    qDebug().noquote() << "[Login]" << account_forms::loggable(text);
    const account_forms::reply reply = account_forms::read_reply(text);
    if (!reply.readable) {
        qDebug() << "[login] parse json error retry";
        retryLogin();
        return;
    }
    if (!reply.accepted) {
        endAttempts();
        hideBusy();
        showTip(ui->loginPwdLabel, reply.message);
        return;
    }
    const QString token = reply.data.value("token").toString();
    if (token.isEmpty()) {
        retryLogin();
        return;
    }
    const bool remember = ui->rememberCheck->isChecked();
    UserManager::Instance()->setUserToken(token);
    Config::instance()->setRememberLoginAccount(m_email);
    Config::instance()->setRememberLogin(remember);
    Config::instance()->setRememberLoginPwd(remember ? m_pwd : QString());
}

void LoginWindow::retryLogin()
{
    failedAttempt(
        ui->loginPwdLabel, [this] { emit sBeginNetworkLogin(m_email, m_pwd); }, retry_delay_ms);
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    hideBusy();
    if (!bSuccess) {
        AutoCloseFailedBox::showFailed(tr("Failed to login."), geometry(), this, true);
        return;
    }
    if (isVisible())
        AutoCloseMessageBox::showMessage(tr("Logged in successfully"), geometry(), this, 0, success_shown_ms, false,
                                         true);
    close();
}

void LoginWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    qDebug() << "[CallbackId]" << callbackId << " [httpRetcode]" << httperror;
    if (callbackId != m_checkEmailId)
        return;
    m_checkEmailId = 0;
    if (httperror != 200)
        return;
    const account_forms::reply reply = account_forms::read_either_reply(response);
    if (!reply.readable)
        return;
    qDebug().noquote() << "[Check Email]" << account_forms::loggable(response);
    if (reply.accepted)
        return;
    const QString text = User::emailErrorCodeMsg(reply.error);
    showTip(ui->loginEmailLabel, text.isEmpty() ? reply.message : text);
}

void LoginWindow::fillRememberedPassword(const QString& email)
{
    Config* config = Config::instance();
    const bool remembered = config->isRememberLogin() && email == config->getRememberLoginAccount();
    ui->loginPwdEdit->setText(remembered ? config->getRememberLoginPwd() : QString());
}

void LoginWindow::onLoginEmailText(const QString& text)
{
    ui->loginEmailComboBox->hidePopup();
    fillRememberedPassword(text);
}

void LoginWindow::removeLoginItem(const QModelIndex& index)
{
    const QString email = index.data().toString();
    Database::instance()->deleteLoginEmail(email);
    if (email == Config::instance()->getRememberLoginAccount()) {
        Config::instance()->setRememberLoginAccount(QString());
        Config::instance()->setRememberLoginPwd(QString());
    }
    ui->loginEmailComboBox->removeItem(index.row());
    updateEmailBoxArrow();
}

void LoginWindow::applyEmailBoxStyle(bool withArrow)
{
    QString sheet = email_box_style.arg(":/image/std_dropdown.png");
    if (!withArrow)
        sheet.replace("url(:/image/std_dropdown.png)", "none").replace("url(:/image/std_dropup.png)", "none");
    ui->loginEmailComboBox->setStyleSheet(sheet);
}

void LoginWindow::updateEmailBoxArrow()
{
    applyEmailBoxStyle(!Database::instance()->getLoginEmails().isEmpty());
}

void LoginWindow::retranslate()
{
    ui->parseTipsLabel->setText(tr("Login"));
    ui->loginEmailComboBox->lineEdit()->setPlaceholderText(tr("Email"));
    ui->loginPwdEdit->setPlaceholderText(tr("Password"));
    ui->rememberBtn->setText(tr("Remember password"));
    ui->loginForgetBtn->setText(tr("Forgot password\u00a0>"));
    ui->loginBtn->setText(tr("Login"));
    ui->loginSignupBtn->setText(tr("New here? Sign up\u00a0\u00a0>"));
}

void LoginWindow::changeEvent(QEvent* event)
{
    // The field messages are left as they are: they describe what was typed, in no language of the interface.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    AccountDialog::changeEvent(event);
}
