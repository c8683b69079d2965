#pragma once

#include <QByteArray>
#include <QHash>
#include <QVector>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform::x11 {

/// Marks an event that a client sent rather than the server.
constexpr uint8_t sent_event_bit = 0x80;

/// What kind of event it is, whoever sent it.
inline uint8_t event_kind(const xcb_generic_event_t* event)
{
    return event->response_type & ~sent_event_bit;
}

struct free_deleter {
    void operator()(void* memory) const { std::free(memory); }
};

/// Owns a reply, an event or an error.
template <class T>
using owned = std::unique_ptr<T, free_deleter>;

/// A connection to the X server on which an error is an empty answer. Without a server, every answer is empty.
class connection
{
public:
    /// Opens a connection of its own.
    connection();
    ~connection();
    Q_DISABLE_COPY_MOVE(connection)

    /// The one that Qt uses, so that our requests keep their order with Qt's.
    static connection& gui();

    operator xcb_connection_t*() const { return m_xcb; }
    bool is_open() const { return !xcb_connection_has_error(m_xcb); }
    bool has_extension(xcb_extension_t& extension) const;
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(const QByteArray& name);

    /// Waits for a reply, as in reply(xcb_get_geometry_reply, xcb_get_geometry(x, window)).
    template <class Reply, class Cookie>
    owned<Reply> reply(Reply* (*take)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie) const
    {
        xcb_generic_error_t* error = nullptr;
        owned<Reply> answer(take(m_xcb, cookie, &error));
        std::free(error);
        return answer;
    }

    /// Waits for a "_checked" request and tells whether it succeeded.
    bool check(xcb_void_cookie_t request) const;

    QByteArray property(xcb_window_t window, const QByteArray& name);

    /// A property of 32-bit values: numbers, atoms or windows.
    QVector<quint32> numbers(xcb_window_t window, const QByteArray& name);
    bool lists_atom(xcb_window_t window, const QByteArray& name, const QByteArray& value);

    /// The windows that the window manager manages, bottom-most first.
    QVector<xcb_window_t> clients();
    bool is_dock(xcb_window_t window);
    bool is_desktop(xcb_window_t window);

    /// Sends an EWMH request about `window`.
    void ask_window_manager(xcb_window_t window, const QByteArray& request, std::initializer_list<quint32> values);

private:
    connection(xcb_connection_t* borrowed, xcb_window_t root);

    xcb_connection_t* m_xcb = nullptr;
    bool m_owned = true;
    xcb_window_t m_root = XCB_NONE;
    QHash<QByteArray, xcb_atom_t> m_atoms;
};

} // namespace platform::x11
