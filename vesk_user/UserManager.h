#pragma once

#include "vesk_user/User.h"

#include <QPoint>
#include <QPointer>

class QWidget;

/// The one way into the account library: the account object plus its windows. The main program configures it,
/// registers its main window and learns through showMask() when to dim that window behind a modal account window.
class VESK_USER_EXPORT UserManager : public User
{
    Q_OBJECT

public:
    static UserManager* Instance();

    /// The service document (addresses and request numbers) and the style document (colours), both JSON.
    void setConfig(const QString& api, const QString& style);
    /// The main window: parent of every account window. It must outlive its registration.
    void setParentDlg(QWidget* parent);

    void showLoginDlg(const QString& email);
    void showUserDetailsDlg();

signals:
    void showMask(bool show);

public slots:
    void onShowChangePwdDlg();
    void onChangeDefaultPwdDlg();

protected:
    void showForgetPwdDialog();
    void showSignupDialog();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserManager();
    ~UserManager() override;

    static QPoint centerPoint(QWidget* parent, QWidget* child);

    QPointer<QWidget> m_parent;
};
