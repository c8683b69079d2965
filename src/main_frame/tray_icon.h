#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

/// The program's icon in the system tray, with its menu.
class tray_icon : public QSystemTrayIcon
{
    Q_OBJECT

public:
    tray_icon();
    ~tray_icon() override;

signals:
    void sig_show_window();
    void sig_exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();

    QMenu m_menu;
    QAction* m_show_action;
    QAction* m_exit_action;
};
