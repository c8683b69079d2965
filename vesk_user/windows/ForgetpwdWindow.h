#pragma once

#include "vesk_user/windows/AccountDialog.h"

#include <QNetworkAccessManager>

#include <QJsonObject>

#include <memory>
#include <optional>

namespace Ui {
class ForgetpwdWindow;
}

class QNetworkReply;

/// Asks the service to mail a link that resets the password. It stays open after a success.
class ForgetpwdWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit ForgetpwdWindow(QWidget* parent);
    ~ForgetpwdWindow() override;

    bool loginRequested = false;

signals:
    void sBeginNetworkLogin(const QString& email);

private slots:
    void onNetworkFinishedEmailCheck(QNetworkReply* reply);
    void onNetworkFinishedEmailForget(QNetworkReply* reply);
    void onClose() { reject(); }
    void onToLoginBtn();
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(const QString& email);
    void onLoginEmailEditFocusOut() { checkEmail(true); }
    void onLoginEmailEditEnter() { onSendMailBtnClicked(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool sendCheck);
    void handleCheckEmailReply(const QString& text);
    void handleSendMailReply(int httperror, const QString& text);
    /// Posts an indented body on `manager`.
    void postJson(QNetworkAccessManager& manager, const QString& url, const QJsonObject& body);
    /// The body of a reply that arrived whole, or nothing.
    static std::optional<QString> replyText(QNetworkReply* reply);

    std::unique_ptr<Ui::ForgetpwdWindow> ui;
    QString lastEmail;
    QNetworkAccessManager sendMailManager;
    QNetworkAccessManager checkManager;
};
