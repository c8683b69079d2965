#include "vesk_user/windows/AccountPopup.h"

#include "vesk_user/UserManager.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

AccountPopup::AccountPopup(QWidget* parent) : BaseDialog(parent, true)
{
    showCaption(false);
}

void AccountPopup::finishPopup(QFrame* header, QPushButton* changePwdBtn, QPushButton* logoutBtn, QLabel* name,
                               QLabel* email)
{
    header->setFrameShape(QFrame::NoFrame);
    useFrameSize();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();
    connect(logoutBtn, &QPushButton::pressed, this, &AccountPopup::onLogoutClicked);
    connect(changePwdBtn, &QPushButton::pressed, this, &AccountPopup::onChangePwdClicked);

    // The service's texts are shown as they stand, never as markup.
    name->setTextFormat(Qt::PlainText);
    email->setTextFormat(Qt::PlainText);
    name->setText(UserManager::Instance()->getUserMemberName());
    email->setText(UserManager::Instance()->getUserMemberEmail());
}

void AccountPopup::onChangePwdClicked()
{
    emit sChangePwd();
    close();
}

void AccountPopup::onLogoutClicked()
{
    UserManager::Instance()->logout();
    close();
}

void AccountPopup::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    // It closes only by losing a focus that a window manager may not hand it by itself.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        setFocus(Qt::ActiveWindowFocusReason);
    });
}

void AccountPopup::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    close();
}
