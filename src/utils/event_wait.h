#pragma once

#include <QEventLoop>
#include <QTimer>

/// Keeps the interface running until the sender emits the signal.
/// False when the program is told to quit first, or the sender is destroyed.
template <typename Sender, typename Signal>
bool wait_for_signal(const Sender* sender, Signal signal)
{
    QEventLoop loop;
    bool emitted = false;
    QObject::connect(sender, signal, &loop, [&] {
        emitted = true;
        loop.quit();
    });
    QObject::connect(sender, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return emitted;
}

/// Keeps the interface running for a while. False when the program is told to quit first.
inline bool wait_for_ms(int milliseconds)
{
    QTimer timer;
    timer.start(milliseconds);
    return wait_for_signal(&timer, &QTimer::timeout);
}
