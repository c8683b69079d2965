#include "vesk_user/windows/AccountDialog.h"

#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/UserManager.h"
#include "vesk_user/windows/LoadingWd.h"
#include "vesk_user/windows/StdIconHoverButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int caption_height = 70;
constexpr int corner_radius = 16;
constexpr int resends_per_submit = 6;
const char* const network_error = QT_TRANSLATE_NOOP("AccountDialog", "Network error. Please try again.");

} // namespace

AccountDialog::AccountDialog(QWidget* parent, bool toolWindow) : BaseDialog(parent, true)
{
    // The popup bits on top of the dialog type make a tool window.
    if (toolWindow)
        setWindowFlags(windowFlags() | Qt::Popup);
    m_loading = new LoadingWd(this);
    m_loading->hide();
}

AccountDialog::~AccountDialog() = default;

void AccountDialog::finishFrame()
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(caption_height);
    useFrameSize();
    setBorderRadius(corner_radius);
}

void AccountDialog::showBusy()
{
    m_loading->setGeometry(m_mainFrame->geometry().translated(m_mainFrame->parentWidget()->pos()));
    m_loading->raise();
    m_loading->show();
}

void AccountDialog::hideBusy()
{
    m_loading->hide();
}

bool AccountDialog::isBusy() const
{
    return m_loading->isVisible();
}

void AccountDialog::failedAttempt(QLabel* label, const std::function<void()>& resend, int delayMs)
{
    if (m_failedCount < resends_per_submit) {
        ++m_failedCount;
        if (delayMs > 0)
            QTimer::singleShot(delayMs, this, resend);
        else
            resend();
        return;
    }
    endAttempts();
    hideBusy();
    showTip(label, tr(network_error));
}

bool AccountDialog::unreachable(const QString& url, QLabel* label)
{
    if (!url.isEmpty())
        return false;
    endAttempts();
    hideBusy();
    showTip(label, tr(network_error));
    return true;
}

std::optional<account_forms::reply> AccountDialog::settle(int httperror, const QString& response, const char* logTag,
                                                          QLabel* label, const std::function<void()>& resend,
                                                          int delayMs, bool eitherForm)
{
    if (httperror != 200) {
        failedAttempt(label, resend, delayMs);
        return std::nullopt;
    }
    qDebug().noquote() << logTag << account_forms::loggable(response);
    const account_forms::reply reply =
        eitherForm ? account_forms::read_either_reply(response) : account_forms::read_reply(response);
    if (!reply.readable) {
        failedAttempt(label, resend, delayMs);
        return std::nullopt;
    }
    endAttempts();
    hideBusy();
    if (!reply.accepted) {
        showTip(label, reply.message);
        return std::nullopt;
    }
    return reply;
}

int AccountDialog::post(const QString& url, const QString& body, const QMap<QString, QString>& headers)
{
    return UserManager::Instance()->performRemoteUrl(url, body, true, headers);
}

QMap<QString, QString> AccountDialog::tokenHeader()
{
    const QString token = Config::instance()->getAccountToken();
    if (token.isEmpty())
        return {};
    return {{"token", token}};
}

void AccountDialog::signInWithNewPassword(const QString& email, const QString& pwd)
{
    Config* config = Config::instance();
    config->setRegisterPwdNotice(QString());
    config->setRememberLoginAccount(email);
    config->setRememberLoginPwd(pwd);
    config->setRememberLogin(true);
    UserManager::Instance()->login(email, pwd);
}

void AccountDialog::showTip(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->show();
}

void AccountDialog::setEyePictures(StdIconHoverButton* eye)
{
    eye->setNormalPixmap(QPixmap(":/image/pwd_normal@2x.png"));
    eye->setHoverPixmap(QPixmap(":/image/pwd_normal_active@2x.png"));
    eye->setCheckedPixmap(QPixmap(":/image/pwd_open@2x.png"));
    eye->setCheckedHoverPixmap(QPixmap(":/image/pwd_open_active@2x.png"));
}

void AccountDialog::addFocusRule(QLineEdit* field)
{
    appendStyleSheet(field,
                     QString("QLineEdit:focus { border: 1px solid %1; }").arg(ApiConfig::instance().normal_color));
}

void AccountDialog::appendStyleSheet(QWidget* widget, const QString& rules)
{
    // Bare declarations of a form's sheet do not mix with rules: they become the rule of the widget itself.
    QString sheet = widget->styleSheet();
    if (!sheet.trimmed().isEmpty() && !sheet.contains('{'))
        sheet = QString("#%1 { %2 }").arg(widget->objectName(), sheet);
    widget->setStyleSheet(sheet + rules);
}

void AccountDialog::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    // A style sheet's text colour is also taken for the hints of empty fields, which then read like typed values;
    // they get the text colour at half strength, Qt's own look for them.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        QPalette palette = field->palette();
        QColor hint = palette.color(QPalette::Text);
        hint.setAlpha(128);
        palette.setColor(QPalette::PlaceholderText, hint);
        field->setPalette(palette);
    }
    // Window managers may leave a tool window unfocused.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        if (m_firstField)
            m_firstField->setFocus();
    });
}
