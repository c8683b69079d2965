#pragma once

#include <QLineEdit>

/// Shows the hot key of one action. While it has the focus, each combination pressed becomes that hot key.
///
/// Meanwhile it holds the keyboard, so that it also receives a combination that another program, or another of our
/// actions, has taken; the refusal then comes as for any taken key. It lets go when it loses the focus.
class hotkey_edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit hotkey_edit(QWidget* parent = nullptr);

    void set_key_event(const QString& action) { key_event = action; }
    static QString key_text(const QKeyEvent* event);

signals:
    void sig_register_hotkey_result(bool is_sucess);
    void sig_hotkey_change(QString hotkey_ev, QString key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void on_global_key(const QString& key);
    void wait_for_key(bool waiting);

    QString key_event;
    bool is_waiting = false;
};
