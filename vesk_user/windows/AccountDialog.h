#pragma once

#include "vesk_widgets/BaseDialog.h"

#include "vesk_user/windows/StdLineedit.h"
#include "vesk_user/windows/account_forms.h"

#include <QMap>

#include <functional>
#include <optional>

class LoadingWd;
class QLabel;
class QLineEdit;
class StdIconHoverButton;

/// What the account windows share: the frameless frame with a drag band, the busy veil over the form, the count of
/// failed attempts of a submit, and requests through the account object, whose replies each window picks out by id.
class AccountDialog : public BaseDialog
{
    Q_OBJECT

public:
    /// A tool window stays above its parent; a plain one is an ordinary dialog.
    AccountDialog(QWidget* parent, bool toolWindow);
    ~AccountDialog() override;

protected:
    /// After the form is on the content frame: hidden caption, drag band, the form's size, rounded corners.
    void finishFrame();

    /// The field that takes the focus when the window appears.
    void setFirstField(QWidget* field) { m_firstField = field; }

    void showBusy();
    void hideBusy();
    /// A submit is under way: another press of the main button or Enter is ignored.
    bool isBusy() const;

    /// A submit starts with all its attempts before it.
    void beginAttempts() { m_failedCount = 0; }
    void endAttempts() { m_failedCount = 0; }
    /// After a failed attempt: `resend` after `delayMs` while attempts are left; after the last, the submit ends with
    /// the network message in `label`.
    void failedAttempt(QLabel* label, const std::function<void()>& resend, int delayMs = 0);
    /// Ends a submit that has nowhere to go with the network message at once; true then.
    bool unreachable(const QString& url, QLabel* label);
    /// Takes the reply to an attempt: a failed transfer or unreadable content is a failed attempt; a refusal ends the
    /// submit with the service's message in `label`. Answers the reply when the service accepted.
    std::optional<account_forms::reply> settle(int httperror, const QString& response, const char* logTag,
                                               QLabel* label, const std::function<void()>& resend, int delayMs = 0,
                                               bool eitherForm = false);

    /// Posts a JSON body through the account object; the reply comes as its sPerformRemoteUrl with the id returned.
    static int post(const QString& url, const QString& body, const QMap<QString, QString>& headers = {});
    /// The "token" header of a signed-in account, or none.
    static QMap<QString, QString> tokenHeader();

    /// Shows a text as it stands, and the label with it: what the service says is no markup.
    static void showTip(QLabel* label, const QString& text);

    /// The four eye pictures of the password fields.
    static void setEyePictures(StdIconHoverButton* eye);
    /// Appends the accent border of a focused field.
    static void addFocusRule(QLineEdit* field);
    static void appendStyleSheet(QWidget* widget, const QString& rules);

    /// Connects a field's leaving, entering and Enter to a window's slots.
    template <typename Window>
    static void connectField(StdLineedit* field, Window* window, void (Window::*focusOut)(), void (Window::*focusIn)(),
                             void (Window::*enter)())
    {
        connect(field, &StdLineedit::sStdLineeditFocusOut, window, focusOut);
        connect(field, &StdLineedit::sStdLineeditFocusIn, window, focusIn);
        connect(field, &StdLineedit::sEnter, window, enter);
    }

    /// A password that the user chose for an account: the notice is done with, the address and password are
    /// remembered, and the account signs in with them.
    static void signInWithNewPassword(const QString& email, const QString& pwd);

    void showEvent(QShowEvent* event) override;

private:
    LoadingWd* m_loading;
    QWidget* m_firstField = nullptr;
    int m_failedCount = 0;
};
