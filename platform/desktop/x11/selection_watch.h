#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

#include <xcb/xcb.h>

namespace platform::x11 {

/// Follows the owner of a manager's selection on the application's screen through XFixes, so that whether the manager
/// runs is known without asking the server, and windows hear when one comes or goes.
class selection_watch : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    /// The compositing manager's.
    static selection_watch* compositor();
    /// The system tray's.
    static selection_watch* tray();

    bool is_owned() const { return m_owned; }

signals:
    /// Once the owner's change has been handled, after each coming or going.
    void changed();

private:
    /// Made on first use of each prefix, for the life of the application object. Null off the GUI thread, and where
    /// no notice can come: without XFixes, or without Qt's own connection to the X server.
    static selection_watch* of(const QByteArray& prefix);

    selection_watch(QObject* parent, xcb_atom_t selection, uint8_t notify_event);

    bool nativeEventFilter(const QByteArray& type, void* message, long* result) override;

    xcb_atom_t m_selection;
    uint8_t m_notify_event;
    bool m_owned = false;
};

} // namespace platform::x11
