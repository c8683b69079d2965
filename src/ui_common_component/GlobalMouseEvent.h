#pragma once

#include "hook_relay.h"

#include <QMouseEvent>

/// Turns the mouse anywhere on the desktop into Qt events at the cursor's position.
class GlobalMouseEvent : public hook_relay
{
    Q_OBJECT

public:
    static GlobalMouseEvent* instance();
    /// Both are true when the hook is in the wanted state afterwards.
    static bool installHook();
    static bool removeHook();

signals:
    /// The one receiver of each signal deletes the event.
    void mouseEvent(QMouseEvent* event);
    void wheelEvent(QWheelEvent* event);

private:
    GlobalMouseEvent() = default;

    void listen_to(const platform::input_hook* hook) override;
    void report_mouse(QEvent::Type type, Qt::MouseButton button);
    void report_wheel(QPoint delta);
};
