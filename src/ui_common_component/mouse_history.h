#pragma once

#include "hook_relay.h"

#include <QPoint>

/// Reports the mouse anywhere on the desktop, in physical pixels, while the mouse hook is installed.
class mouse_history : public hook_relay
{
    Q_OBJECT

public:
    static mouse_history* instance();

signals:
    /// For every mouse event, also buttons and the wheel; after sig_mouse_is_press where there is one.
    void sig_mouse_pos(long x, long y);
    /// For the left, middle and right buttons. mouse_left_press is false for every release.
    void sig_mouse_is_press(bool press, QPoint pos, bool mouse_left_press);

private:
    mouse_history() = default;

    void listen_to(const platform::input_hook* hook) override;
    void on_button(Qt::MouseButton button, bool pressed, QPoint position);
    void report_position(QPoint position);
};

bool install_mouse_hook();
/// False when no hook is installed.
bool uninstall_mouse_hook();
