/*
 * Polls a condition every few milliseconds while keeping Qt's events running, with or without an
 * application object.
 */
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace support {

bool wait_until(const std::function<bool()>& condition, int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents();
            // processEvents() leaves deleteLater() deletions to an event loop, and there may be
            // none here, so they are sent by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QThread::msleep(5);
    }
    return true;
}

bool wait_until_held(const std::function<bool()>& condition, int held_ms, int timeout_ms)
{
    QDeadlineTimer held(QDeadlineTimer::Forever);
    return wait_until(
        [&] {
            // Each lapse sets the deadline back to Forever, so the time held must be unbroken.
            if (!condition())
                held = QDeadlineTimer(QDeadlineTimer::Forever);
            else if (held.isForever())
                held = QDeadlineTimer(held_ms);
            return held.hasExpired();
        },
        timeout_ms);
}

void run_events_for(int milliseconds)
{
    (void)wait_until([] { return false; }, milliseconds);
}

} // namespace support
