#pragma once

#include "platform/desktop/window_drag.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class titlebar;
}

/// The strip across the top of the main window: name, countdown to the next scheduled task, and the window's buttons.
class record_titlebar : public QWidget
{
    Q_OBJECT

public:
    explicit record_titlebar(QWidget* parent = nullptr);
    ~record_titlebar() override;

    /// Shows the time left, which is less than a day; 0 or less hides it.
    void set_task_countdown(qint64 seconds);
    /// Shows the sign-in button or the user's button, whichever fits the account's state.
    void update_login_state();

signals:
    /// The point is the menu button's top left corner on the screen.
    void sig_popup_menu(QPoint point);
    /// How far the window must move to follow the drag.
    void sig_wgt_offset(QPoint offset);
    void sig_wgt_close();
    void sig_click_setting();
    void sig_show_user();
    void sig_login();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_countdown_tip();
    void show_countdown_tip(bool show);
    void set_tips();
    void show_signed_in(bool signed_in);

    std::unique_ptr<Ui::titlebar> ui;
    std::unique_ptr<QWidget> tip_window;
    QLabel* tip_label = nullptr;
    platform::window_drag m_drag;
};
