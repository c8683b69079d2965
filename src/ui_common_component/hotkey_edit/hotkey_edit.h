#pragma once

#include <QLineEdit>

/// Shows the hot key of one action. While it has the focus, the next combination pressed becomes that hot key.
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

private:
    void on_global_key(const QString& key);

    QString key_event;
};
