#pragma once

#include <QObject>

#include <memory>

namespace platform {
class input_hook;
}

/// Base of the objects that pass the desktop-wide input hook on as signals. The hook runs while one of them holds it.
class hook_relay : public QObject
{
    Q_OBJECT

public:
    /// Starts relaying, unless it does so already. False where input cannot be watched.
    bool start();
    /// False when it was not relaying.
    bool stop();

protected:
    /// Connects the hook's signals, with this object as the receiver.
    virtual void listen_to(const platform::input_hook* hook) = 0;

private:
    std::shared_ptr<platform::input_hook> m_hook;
};
