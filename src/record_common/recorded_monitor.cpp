/*
 * Keeps a screen recording tied to one monitor and sorts every change of the monitor list into
 * three cases: unchanged, moved or lost. Changes arrive through the watch's signal, plus one
 * queued check made by the constructor, and both end in follow_monitors(). There the monitor's
 * present rectangle is compared with m_device, the last known one. A move updates m_device and is
 * passed on as an offset, while a loss is final and gives notice() its text.
 */
#include "recorded_monitor.h"

#include "platform/desktop/monitor_watch.h"
#include "utils/glog_wrapper.h"

recorded_monitor::recorded_monitor(const platform::monitor_info& monitor, QObject* parent)
    : QObject(parent)
    , m_identity(monitor.identity)
    , m_device(monitor.device)
{
    connect(platform::monitor_watch::instance(), &platform::monitor_watch::changed, this,
            &recorded_monitor::follow_monitors);
    // The list may have changed since the monitor was asked for, and said so already. While a change is under way,
    // the list may show a step of it, and the change is told when it is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!platform::monitor_watch::instance()->is_changing())
                follow_monitors();
        },
        Qt::QueuedConnection);
}

QString recorded_monitor::notice() const
{
    if (!m_lost)
        return {};
    // m_device is not updated on a loss, so the text names the size and place from before the
    // change.
    return tr("The screen being recorded (%1 x %2 at %3, %4) was disconnected or changed. The recording has stopped, "
              "and what was recorded until then is kept.")
        .arg(m_device.width())
        .arg(m_device.height())
        .arg(m_device.x())
        .arg(m_device.y());
}

void recorded_monitor::follow_monitors()
{
    // A monitor that comes back does not revive the recording, and lost() goes out only once.
    if (m_lost)
        return;
    const std::optional<platform::monitor_info> monitor = platform::monitor_with_identity(m_identity);
    if (monitor && monitor->device == m_device)
        return;
    // Same size at another place is a move: 1920 x 1080 going from 1920,0 to 0,0 gives an offset
    // of -1920,0.
    if (monitor && monitor->device.size() == m_device.size()) {
        const QPoint by = monitor->device.topLeft() - m_device.topLeft();
        LOG(INFO) << "the recorded monitor " << m_device.width() << "x" << m_device.height() << " moved from "
                  << m_device.x() << "," << m_device.y() << " to " << monitor->device.x() << "," << monitor->device.y()
                  << "; the recording follows it";
        // Stored before the signal, so the next change is measured from here and successive
        // offsets add up.
        m_device = monitor->device;
        emit moved(by);
        return;
    }
    // Set before lost() is emitted, so that a slot which asks for notice() already gets the text.
    m_lost = true;
    LOG(WARNING) << "the recorded monitor " << m_device.width() << "x" << m_device.height() << " at " << m_device.x()
                 << "," << m_device.y() << (monitor ? " has changed" : " has gone") << "; the recording stops";
    emit lost();
}
