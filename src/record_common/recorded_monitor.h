#pragma once

#include "platform/desktop/windows.h"

#include <QObject>
#include <QString>

/// Watches the monitor that a recording of the screen reads. Other monitors may come and go, and the engine's list
/// changes its order with them: the recording holds on to its monitor by what it is, and must stop only when that
/// monitor goes away or changes, since the file would then show another picture or black.
class recorded_monitor : public QObject
{
    Q_OBJECT

public:
    recorded_monitor(const platform::monitor_info& monitor, QObject* parent);

    /// Why the recording stopped by itself, in the user's words; empty while the monitor is there as it was.
    QString notice() const;

signals:
    /// Once, when the monitor has gone or changed.
    void lost();

private:
    void follow_monitors();

    const platform::monitor_identity m_identity;
    const QRect m_device;
    bool m_lost = false;
};
