#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

namespace platform::x11 {

/// Follows the owner of the compositing manager's selection through XFixes, so that whether one runs is known without
/// asking the server, and windows hear when one comes or goes.
class compositor_watch : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    /// Made on first use, for the life of the application object. Null off the GUI thread, and where no notice can
    /// come: without XFixes, or without Qt's own connection to the X server.
    static compositor_watch* instance();

    bool is_running() const { return m_running; }

signals:
    /// Once the owner's change has been handled, after each coming or going.
    void changed();

private:
    compositor_watch(QObject* parent, xcb_atom_t selection, uint8_t notify_event);

    bool nativeEventFilter(const QByteArray& type, void* message, long* result) override;

    xcb_atom_t m_selection;
    uint8_t m_notify_event;
    bool m_running = false;
};

} // namespace platform::x11
