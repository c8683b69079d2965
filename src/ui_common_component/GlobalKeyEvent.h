#pragma once

#include "hook_relay.h"

#include <QKeyEvent>

/// Turns every key press and release on the desktop into a QKeyEvent. Keys may spell a password: never log them.
class GlobalKeyEvent : public hook_relay
{
    Q_OBJECT

public:
    static GlobalKeyEvent* instance();
    /// Both are true when the hook is in the wanted state afterwards.
    static bool installHook();
    static bool removeHook();

signals:
    /// The receiver deletes the event, so there must be only one: disconnect all others before connecting.
    void keyEvent(QKeyEvent* event);

private:
    GlobalKeyEvent() = default;

    void listen_to(const platform::input_hook* hook) override;
};
