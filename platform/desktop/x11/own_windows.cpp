#include "platform/desktop/own_windows.h"

#include "platform/desktop/window_effects.h"
#include "platform/desktop/x11/capture_mark.h"
#include "platform/desktop/x11/connection.h"

#include <QApplication>
#include <QDialog>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr char role_property[] = "own_window_role";

void apply_mark(QWindow* window, window_role role)
{
    if (role != window_role::recorded) {
        exclude_from_capture(window);
        return;
    }
    x11::connection& x = x11::connection::gui();
    xcb_delete_property(x, window->winId(), x.atom(x11::capture_mark));
    xcb_flush(x);
}

QWidget* widget_of(const QWindow* window)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const auto found = std::find_if(widgets.cbegin(), widgets.cend(),
                                    [window](const QWidget* widget) { return widget->windowHandle() == window; });
    return found == widgets.cend() ? nullptr : *found;
}

void apply_mark(QWindow* window)
{
    const QWidget* widget = widget_of(window);
    apply_mark(window, widget ? role_of(widget) : window_role::control);
}

/// Sees every native window of the application as it is made, before it is mapped. Qt also makes one anew inside
/// a show, for some changes of flags, and maps it at once: that one is marked just after.
class own_window_marker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType() || static_cast<QWindow*>(watched)->parent())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            apply_mark(window);
        if (event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (window->handle())
                        apply_mark(window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void mark_own_windows()
{
    QCoreApplication::instance()->installEventFilter(new own_window_marker(QCoreApplication::instance()));
}

void set_window_role(QWidget* window, window_role role)
{
    window->setProperty(role_property, int(role));
    if (window->isWindow() && window->internalWinId())
        apply_mark(window->windowHandle(), role);
}

window_role role_of(const QWidget* window)
{
    const QVariant given = window->property(role_property);
    if (given.isValid())
        return window_role(given.toInt());
    if (qobject_cast<const QDialog*>(window) || window->windowType() == Qt::Popup || window->isModal())
        return window_role::input;
    return window_role::control;
}

bool input_window_open(const QWidget* besides)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [besides](const QWidget* window) {
        return window != besides && window->isVisible() && role_of(window) == window_role::input;
    });
}

} // namespace platform
