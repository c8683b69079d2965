#pragma once

#include "platform/desktop/windows.h"

#include <QObject>
#include <QPoint>
#include <QString>

/// Watches the monitor that a recording of the screen reads. Other monitors may come and go, and the engine's list
/// changes its order with them: the recording holds on to its monitor by what it is. When another monitor goes, the X
/// server moves the rest towards the origin: a monitor that keeps its output and its size is the same one wherever it
/// stands, and the recording goes on from its new place. The recording must stop only when the monitor goes away or
/// changes size, since the file would then show another picture or black.
class recorded_monitor : public QObject
{
    Q_OBJECT

public:
    recorded_monitor(const platform::monitor_info& monitor, QObject* parent);

    /// Why the recording stopped by itself, in the user's words; empty while the monitor is there as it was.
    QString notice() const;

signals:
    /// The monitor now lies `by` device pixels from where it was, and is otherwise as it was.
    void moved(QPoint by);
    /// Once, when the monitor has gone or changed.
    void lost();

private:
    void follow_monitors();

    const platform::monitor_identity m_identity;
    QRect m_device; ///< Where it is now.
    bool m_lost = false;
};
