#include "platform/desktop/input_hook.h"

#include "platform/desktop/x11/connection.h"
#include "platform/desktop/x11/keys.h"

#include <QSocketNotifier>

#include <xcb/record.h>
#include <xcb/xcbext.h>
#include <xkbcommon/xkbcommon-x11.h>

// The header has a member of that name.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <bitset>

namespace platform {
namespace {

using x11::connection;

constexpr int wheel_notch = 120;
constexpr uint8_t recorded_from_server = 0;

enum button_number { left = 1, middle, right, wheel_up, wheel_down, wheel_left, wheel_right, back, forward };

Qt::MouseButton to_qt_button(int number)
{
    static const QHash<int, Qt::MouseButton> buttons{{left, Qt::LeftButton},
                                                     {middle, Qt::MiddleButton},
                                                     {right, Qt::RightButton},
                                                     {back, Qt::XButton1},
                                                     {forward, Qt::XButton2}};
    return buttons.value(number, Qt::NoButton);
}

QPoint to_wheel_delta(int number)
{
    return QPoint((number == wheel_left) - (number == wheel_right), (number == wheel_up) - (number == wheel_down)) *
           wheel_notch;
}

/// Turns key codes into keys and characters by the keyboard's present layout.
class keyboard
{
public:
    explicit keyboard(connection& x) : m_x(x)
    {
        if (!xkb_x11_setup_xkb_extension(x, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                         XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
            return;
        const uint16_t changes = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        const uint16_t parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS;
        x.check(xcb_xkb_select_events_checked(x, XCB_XKB_ID_USE_CORE_KBD, changes, 0, changes, parts, parts, nullptr));
        m_context.reset(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    }

    key_event translate(const xcb_key_press_event_t& raw, bool pressed)
    {
        key_event event;
        event.pressed = pressed;
        event.auto_repeat = pressed && m_down[raw.detail];
        event.native_code = raw.detail;
        m_down[raw.detail] = pressed;
        if (!refresh())
            return event;

        const xkb_layout_index_t layout = (raw.state >> 13) & 3;
        const auto symbol_with = [&](unsigned modifiers) {
            xkb_state_update_mask(m_state.get(), modifiers & 0xff, 0, 0, 0, 0, layout);
            return xkb_state_key_get_one_sym(m_state.get(), raw.detail);
        };
        event.key = x11::to_qt_key(symbol_with(raw.state & XCB_MOD_MASK_2)); // Of the modifiers, only Num Lock.
        event.native_symbol = symbol_with(raw.state);
        if (const uint character = xkb_keysym_to_utf32(event.native_symbol))
            event.text = QString::fromUcs4(&character, 1);

        // The server reports the state from before the event.
        event.modifiers = x11::to_qt_modifiers(raw.state);
        if (const Qt::KeyboardModifier own = x11::modifier_of(event.key))
            event.modifiers.setFlag(own, pressed);
        return event;
    }

private:
    bool refresh()
    {
        // The connection gets no events but changes of the layout.
        while (x11::owned<xcb_generic_event_t>(xcb_poll_for_event(m_x)))
            m_state.reset();
        if (!m_state && m_context) {
            const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
                xkb_x11_keymap_new_from_device(m_context.get(), m_x, xkb_x11_get_core_keyboard_device_id(m_x),
                                               XKB_KEYMAP_COMPILE_NO_FLAGS),
                xkb_keymap_unref);
            m_state.reset(keymap ? xkb_state_new(keymap.get()) : nullptr);
        }
        return m_state != nullptr;
    }

    connection& m_x;
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> m_context{nullptr, xkb_context_unref};
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> m_state{nullptr, xkb_state_unref};
    std::bitset<256> m_down;
};

} // namespace

/// A RECORD context. The server streams the devices' events as endless replies on a connection that serves nothing
/// else; closing the connections ends it.
class input_hook::recorder
{
public:
    explicit recorder(input_hook& hook) : m_hook(hook), m_keyboard(m_control) {}

    bool start()
    {
        if (!m_control.has_extension(xcb_record_id) || !m_data.is_open())
            return false;
        const xcb_record_context_t context = xcb_generate_id(m_control);
        const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
        xcb_record_range_t range{};
        range.device_events = {XCB_KEY_PRESS, XCB_MOTION_NOTIFY};
        if (!m_control.check(xcb_record_create_context_checked(m_control, context, 0, 1, 1, &clients, &range)))
            return false;

        // The first reply says that recording has begun.
        m_stream = xcb_record_enable_context(m_data, context);
        if (!m_data.reply(xcb_record_enable_context_reply, m_stream))
            return false;
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_data), QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, &m_hook, [this] { read(); });
        return true;
    }

private:
    void read()
    {
        // Also makes xcb read the socket.
        while (x11::owned<xcb_generic_event_t>(xcb_poll_for_event(m_data))) {
        }
        void* raw = nullptr;
        while (xcb_poll_for_reply(m_data, m_stream.sequence, &raw, nullptr) && raw) {
            const x11::owned<xcb_record_enable_context_reply_t> reply(
                static_cast<xcb_record_enable_context_reply_t*>(raw));
            if (reply->category != recorded_from_server)
                continue;
            // Key, button and motion events share one layout.
            const auto* events = reinterpret_cast<xcb_key_press_event_t*>(xcb_record_enable_context_data(reply.get()));
            const size_t count = xcb_record_enable_context_data_length(reply.get()) / sizeof *events;
            // Queued, because a receiver may open a dialog or let go of the hook.
            for (size_t i = 0; i < count; ++i)
                QMetaObject::invokeMethod(
                    &m_hook, [this, event = events[i]] { report(event); }, Qt::QueuedConnection);
        }
        m_notifier->setEnabled(m_data.is_open());
    }

    void report(const xcb_key_press_event_t& event)
    {
        const int type = event.response_type & 0x7f;
        const QPoint position(event.root_x, event.root_y);
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
            emit m_hook.key(m_keyboard.translate(event, type == XCB_KEY_PRESS));
        else if (type == XCB_MOTION_NOTIFY)
            emit m_hook.mouse_moved(position);
        else if (const Qt::MouseButton button = to_qt_button(event.detail))
            emit m_hook.mouse_button(button, type == XCB_BUTTON_PRESS, position);
        else if (const QPoint delta = to_wheel_delta(event.detail); !delta.isNull() && type == XCB_BUTTON_PRESS)
            emit m_hook.wheel(delta, position);
    }

    input_hook& m_hook;
    connection m_control;
    connection m_data;
    keyboard m_keyboard;
    xcb_record_enable_context_cookie_t m_stream{};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

input_hook::input_hook() : m_recorder(std::make_unique<recorder>(*this)) {}

input_hook::~input_hook() = default;

std::shared_ptr<input_hook> input_hook::acquire()
{
    static std::weak_ptr<input_hook> running;
    std::shared_ptr<input_hook> hook = running.lock();
    if (hook)
        return hook;
    hook.reset(new input_hook);
    if (!hook->m_recorder->start())
        return nullptr;
    running = hook;
    return hook;
}

} // namespace platform
