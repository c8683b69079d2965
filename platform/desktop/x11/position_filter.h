#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>

#include <xcb/xcb.h>

namespace platform::x11 {

/// Keeps Qt from losing the position of a frameless window that is being shown.
///
/// At a configure event Qt asks the server where the window is. By then the window manager may have put it into a
/// frame that is not placed yet, so the answer is (0, 0), and no event corrects that if the window ends up where it
/// asked to be. An event from before the framing holds the true position itself, so Qt is told to take that one.
class position_filter : public QObject, private QAbstractNativeEventFilter
{
public:
    /// For the life of the application object.
    static void install();

private:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, long* result) override;

    QSet<xcb_window_t> m_framed;
};

} // namespace platform::x11
