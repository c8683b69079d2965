#include "GlobalKeyEvent.h"

#include "platform/desktop/input_hook.h"

#include <QMetaMethod>

GlobalKeyEvent* GlobalKeyEvent::instance()
{
    static GlobalKeyEvent relay;
    return &relay;
}

bool GlobalKeyEvent::installHook()
{
    return instance()->start();
}

bool GlobalKeyEvent::removeHook()
{
    instance()->stop();
    return true;
}

void GlobalKeyEvent::listen_to(const platform::input_hook* hook)
{
    connect(hook, &platform::input_hook::key, this, [this](const platform::key_event& key) {
        if (!isSignalConnected(QMetaMethod::fromSignal(&GlobalKeyEvent::keyEvent)))
            return;
        emit keyEvent(new QKeyEvent(key.pressed ? QEvent::KeyPress : QEvent::KeyRelease,
                                    key.key == Qt::Key_unknown ? 0 : key.key, key.modifiers, key.native_code,
                                    key.native_symbol, 0, key.text, key.auto_repeat));
    });
}
