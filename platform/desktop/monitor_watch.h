#pragma once

#include "platform/desktop/windows.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace platform {

/// Tells when recordable_monitors() has changed: a monitor was added, removed, moved or resized, also one that only
/// RandR knows of, such as a half of a split output. GUI thread only; made on first use, and lives as long as the
/// application object.
class monitor_watch : public QObject
{
    Q_OBJECT

public:
    static monitor_watch* instance();

    /// The list as it was last told.
    const QVector<monitor_info>& monitors() const { return m_monitors; }

    /// Whether the monitors are changing and the change has not been told yet: what is asked meanwhile may be a step
    /// on the way.
    bool is_changing() const { return m_since_change.isValid(); }

signals:
    /// Once for each change, after Qt's screens have followed it.
    void changed();

private:
    explicit monitor_watch(QObject* parent);
    void follow_screen(QScreen* screen);
    void noticed();
    /// Several notices come for one change, and Qt updates its screens from the same ones: the list is read once
    /// they have all been handled.
    void look_again();
    void compare();

    QVector<monitor_info> m_monitors;
    bool m_look_pending = false;
    QElapsedTimer m_since_notice; ///< RandR's last
    QElapsedTimer m_since_change; ///< valid while a change waits to be told
    QTimer m_wait;
};

} // namespace platform
