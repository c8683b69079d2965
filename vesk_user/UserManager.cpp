#include "vesk_user/UserManager.h"

#include "platform/desktop/windows.h"

#include "vesk_user/ApiConfig.h"
#include "vesk_user/popup_geometry.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "vesk_user/windows/ChangeDefaultPasswordWindow.h"
#include "vesk_user/windows/ChangePasswordWindow.h"
#include "vesk_user/windows/ForgetpwdWindow.h"
#include "vesk_user/windows/LoginWindow.h"
#include "vesk_user/windows/SignupWindow.h"
#include "vesk_user/windows/UcPro.h"

namespace {

constexpr char need_mask[] = "needMask";

/// Runs a modal account window at `position`, dimming the main window behind it when `masked`.
template <typename Window>
void run_modal(Window& window, QPoint position, bool masked)
{
    if (masked)
        window.setProperty(need_mask, "true");
    window.move(position);
    window.exec();
}

/// Only one default-password window at a time; the account state may ask again while it is open.
bool default_password_window_open = false;

} // namespace

UserManager* UserManager::Instance()
{
    static UserManager manager;
    return &manager;
}

UserManager::UserManager()
{
    // Queued: the window is modal, and the sign-in that asks for it must finish announcing the account first.
    connect(this, &User::sUserChangePwd, this, &UserManager::onChangeDefaultPwdDlg, Qt::QueuedConnection);
    QTimer::singleShot(0, [this] { loginImm(); });
    // The object outlives the application: nothing of the network may run on after it.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &User::shutdown);
}

UserManager::~UserManager() = default;

void UserManager::setConfig(const QString& api, const QString& style)
{
    ApiConfig::instance().parseStyle(style);
    ApiConfig::instance().parseApi(api);
}

void UserManager::setParentDlg(QWidget* parent)
{
    m_parent = parent;
    parent->installEventFilter(this);
}

QPoint UserManager::centerPoint(QWidget* parent, QWidget* child)
{
    if (parent)
        return parent->mapToGlobal(
            QPoint((parent->width() - child->width()) / 2, (parent->height() - child->height()) / 2));
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    const QRect screen = screens.first()->geometry();
    return {screen.x() + (screen.width() - child->width()) / 2, screen.y() + (screen.height() - child->height()) / 2};
}

bool UserManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowBlocked && event->type() != QEvent::WindowUnblocked)
        return User::eventFilter(watched, event);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QFileDialog") || !widget->isVisible())
            continue;
        if (widget->property(need_mask).toString() == "true") {
            emit showMask(event->type() == QEvent::WindowBlocked);
            break;
        }
    }
    return true;
}

void UserManager::showLoginDlg(const QString& email)
{
    if (isLogin())
        return;
    LoginWindow window(m_parent);
    if (!email.isEmpty())
        window.setLoginEmail(email);
    run_modal(window, centerPoint(m_parent, &window), true);
    if (window.forgetRequested)
        showForgetPwdDialog();
    else if (window.signupRequested)
        showSignupDialog();
}

void UserManager::showForgetPwdDialog()
{
    ForgetpwdWindow window(m_parent);
    run_modal(window, centerPoint(m_parent, &window), true);
    if (window.loginRequested)
        showLoginDlg({});
}

void UserManager::showSignupDialog()
{
    SignupWindow window(m_parent);
    run_modal(window, centerPoint(m_parent, &window), true);
    if (window.loginRequested)
        showLoginDlg(window.signupEmail);
}

void UserManager::onShowChangePwdDlg()
{
    ChangePasswordWindow window(m_parent);
    run_modal(window, centerPoint(m_parent, &window), true);
}

void UserManager::onChangeDefaultPwdDlg()
{
    if (default_password_window_open)
        return;
    default_password_window_open = true;
    ChangeDefaultPasswordWindow window(m_parent);
    run_modal(window, centerPoint(m_parent, &window), false);
    default_password_window_open = false;
}

void UserManager::showUserDetailsDlg()
{
    const QPoint cursor = QCursor::pos();
    auto* popup = new UcPro(m_parent);
    // Queued: the change-password window is modal and must not run inside the pop-up's own handler.
    connect(popup, &UcPro::sChangePwd, this, &UserManager::onShowChangePwdDlg, Qt::QueuedConnection);
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    popup->move(popup_position(cursor, popup->width(), screen ? platform::available_area(screen) : QRect()));
    popup->show();
}
