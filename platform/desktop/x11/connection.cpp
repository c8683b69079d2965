#include "platform/desktop/x11/connection.h"

#include <QX11Info>

#include <cstring>

namespace platform::x11 {
namespace {

/// In 32-bit units; enough for the largest set of icons.
constexpr uint32_t longest_property = 4 << 20;

} // namespace

connection::connection()
{
    int screen = 0;
    m_xcb = xcb_connect(nullptr, &screen);
    if (!is_open())
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_xcb));
    while (screen-- > 0)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
}

connection::connection(xcb_connection_t* borrowed, xcb_window_t root) : m_xcb(borrowed), m_owned(false), m_root(root) {}

connection::~connection()
{
    if (m_owned)
        xcb_disconnect(m_xcb);
}

connection& connection::gui()
{
    // Never destroyed: the destructors of other process-wide objects may still ask.
    static connection* const shared =
        QX11Info::isPlatformX11() ? new connection(QX11Info::connection(), QX11Info::appRootWindow()) : new connection;
    return *shared;
}

bool connection::has_extension(xcb_extension_t& extension) const
{
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(m_xcb, &extension);
    return data && data->present;
}

xcb_atom_t connection::atom(const QByteArray& name)
{
    xcb_atom_t& atom = m_atoms[name];
    if (atom == XCB_NONE) {
        if (const auto answer = reply(xcb_intern_atom_reply, xcb_intern_atom(m_xcb, false, name.size(), name)))
            atom = answer->atom;
    }
    return atom;
}

bool connection::check(xcb_void_cookie_t request) const
{
    return !owned<xcb_generic_error_t>(xcb_request_check(m_xcb, request)) && is_open();
}

QByteArray connection::property(xcb_window_t window, const QByteArray& name)
{
    const auto answer = reply(xcb_get_property_reply, xcb_get_property(m_xcb, false, window, atom(name),
                                                                       XCB_GET_PROPERTY_TYPE_ANY, 0, longest_property));
    if (!answer)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(answer.get())),
            xcb_get_property_value_length(answer.get())};
}

QVector<quint32> connection::numbers(xcb_window_t window, const QByteArray& name)
{
    const QByteArray bytes = property(window, name);
    QVector<quint32> values(bytes.size() / int(sizeof(quint32)));
    std::memcpy(values.data(), bytes.constData(), values.size() * sizeof(quint32));
    return values;
}

bool connection::lists_atom(xcb_window_t window, const QByteArray& name, const QByteArray& value)
{
    return numbers(window, name).contains(atom(value));
}

QVector<xcb_window_t> connection::clients()
{
    const QVector<xcb_window_t> stacked = numbers(m_root, "_NET_CLIENT_LIST_STACKING");
    return stacked.isEmpty() ? numbers(m_root, "_NET_CLIENT_LIST") : stacked;
}

bool connection::is_dock(xcb_window_t window)
{
    return lists_atom(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK");
}

bool connection::is_desktop(xcb_window_t window)
{
    return lists_atom(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DESKTOP");
}

void connection::ask_window_manager(xcb_window_t window, const QByteArray& request,
                                    std::initializer_list<quint32> values)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(request);
    std::copy(values.begin(), values.end(), event.data.data32);
    check(xcb_send_event_checked(m_xcb, false, m_root,
                                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                 reinterpret_cast<const char*>(&event)));
}

} // namespace platform::x11
