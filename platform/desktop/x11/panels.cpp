// The task bar and desktop icons of shell.h.

#include "platform/desktop/shell.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11/connection.h"

namespace platform {
namespace {

using x11::connection;

/// The windows of one kind that we took off the screen.
class hidden_windows
{
public:
    explicit hidden_windows(bool (connection::*is_of_kind)(xcb_window_t)) : m_is_of_kind(is_of_kind) {}

    /// Whether there was a window to act on.
    bool set_visible(bool visible)
    {
        connection& x = connection::gui();
        QVector<xcb_window_t> shown = x.clients();
        shown.erase(std::remove_if(shown.begin(), shown.end(), [&](auto window) { return !(x.*m_is_of_kind)(window); }),
                    shown.end());
        const bool found = !shown.isEmpty() || !m_windows.isEmpty();

        if (visible) {
            for (const xcb_window_t window : std::exchange(m_windows, {})) {
                x.check(xcb_map_window_checked(x, window));
                x.check(xcb_change_save_set_checked(x, XCB_SET_MODE_DELETE, window));
            }
            return found;
        }
        for (const xcb_window_t window : shown) {
            // The server maps the windows of our save set when the connection ends, however it ends.
            x.check(xcb_change_save_set_checked(x, XCB_SET_MODE_INSERT, window));
            if (x.check(xcb_unmap_window_checked(x, window)))
                m_windows.append(window);
        }
        return found;
    }

private:
    bool (connection::*m_is_of_kind)(xcb_window_t);
    QVector<xcb_window_t> m_windows;
};

} // namespace

QRect taskbar_rect()
{
    connection& x = connection::gui();
    for (const xcb_window_t window : x.clients()) {
        const QVector<quint32> strut = x.numbers(window, "_NET_WM_STRUT_PARTIAL") + x.numbers(window, "_NET_WM_STRUT");
        if (x.is_dock(window) && strut.count(0) < strut.size())
            return window_client_rect(window);
    }
    return {};
}

void set_taskbar_visible(bool visible)
{
    static auto* const docks = new hidden_windows(&connection::is_dock);
    docks->set_visible(visible);
}

bool set_desktop_icons_visible(bool visible)
{
    static auto* const desktops = new hidden_windows(&connection::is_desktop);
    return desktops->set_visible(visible);
}

} // namespace platform
