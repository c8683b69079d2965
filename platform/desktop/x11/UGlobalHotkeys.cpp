#include "platform/desktop/UGlobalHotkeys.h"

#include "platform/desktop/x11/connection.h"
#include "platform/desktop/x11/keys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QX11Info>

#include <xcb/xcb_keysyms.h>

#include <set>

using platform::x11::connection;

namespace {

struct combination {
    xcb_keycode_t key = 0;
    unsigned modifiers = 0;

    bool operator<(const combination& other) const
    {
        return std::tie(key, modifiers) < std::tie(other.key, other.modifiers);
    }
};

/// A grab matches the exact state, so each is made with and without Caps Lock and Num Lock.
constexpr unsigned lock_states[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

/// Longer than any keyboard's delay before it repeats.
constexpr xcb_timestamp_t longest_repeat_gap_ms = 1000;

/// The server lets one client grab a combination twice, so the process keeps its own list.
std::set<combination>& held_combinations()
{
    static auto* const held = new std::set<combination>;
    return *held;
}

std::optional<combination> parse(QString text)
{
    text.replace("Win+", "Meta+", Qt::CaseInsensitive).replace("Control+", "Ctrl+", Qt::CaseInsensitive);
    const QKeySequence sequence(text, QKeySequence::PortableText);
    if (sequence.count() != 1)
        return {};
    const int key = sequence[0] & ~Qt::KeyboardModifierMask;
    const xkb_keysym_t symbol = platform::x11::to_keysym(key);
    if (symbol == XKB_KEY_NoSymbol || platform::x11::modifier_of(key) != Qt::NoModifier)
        return {};

    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(connection::gui()), xcb_key_symbols_free);
    const platform::x11::owned<xcb_keycode_t> codes(symbols ? xcb_key_symbols_get_keycode(symbols.get(), symbol)
                                                            : nullptr);
    if (!codes || *codes == XCB_NO_SYMBOL)
        return {};
    return combination{*codes, platform::x11::to_modifier_state(Qt::KeyboardModifiers(sequence[0] - key))};
}

} // namespace

/// One combination, taken from the server for as long as the object lives.
class UGlobalHotkeys::grab
{
public:
    explicit grab(combination keys) : m_keys(keys) { held_combinations().insert(keys); }

    ~grab()
    {
        held_combinations().erase(m_keys);
        if (!QCoreApplication::instance())
            return;
        connection& x = connection::gui();
        for (const unsigned locks : lock_states)
            x.check(xcb_ungrab_key_checked(x, m_keys.key, x.root(), m_keys.modifiers | locks));
    }

    bool take() const
    {
        connection& x = connection::gui();
        return std::all_of(std::begin(lock_states), std::end(lock_states), [&](unsigned locks) {
            return x.check(xcb_grab_key_checked(x, false, x.root(), m_keys.modifiers | locks, m_keys.key,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        });
    }

    /// Follows the key, and tells whether the event is a fresh press of the combination.
    bool is_triggered_by(const xcb_key_press_event_t& event, bool pressed)
    {
        if (event.detail != m_keys.key)
            return false;
        // A held key sends presses alone, or pairs of a release and a press with one time. A release can get lost.
        const xcb_timestamp_t gap = event.time - std::exchange(m_last_time, event.time);
        const bool repeated = std::exchange(m_down, pressed) ? gap < longest_repeat_gap_ms : gap == 0;
        const unsigned modifiers = platform::x11::to_modifier_state(platform::x11::to_qt_modifiers(event.state));
        return pressed && !repeated && modifiers == m_keys.modifiers;
    }

private:
    combination m_keys;
    bool m_down = false;
    xcb_timestamp_t m_last_time = 0;
};

UGlobalHotkeys::UGlobalHotkeys(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

UGlobalHotkeys::~UGlobalHotkeys() = default;

UGlobalHotkeys::outcome UGlobalHotkeys::take(const QString& keys, size_t id)
{
    unregisterHotkey(id);
    const std::optional<combination> wanted = parse(keys);
    if (!wanted)
        return outcome::no_such_key;
    if (held_combinations().count(*wanted))
        return outcome::held_by_us;
    auto taken = std::make_unique<grab>(*wanted);
    if (!taken->take())
        return outcome::held_by_another_program;
    m_grabs[id] = std::move(taken);
    return outcome::taken;
}

void UGlobalHotkeys::unregisterHotkey(size_t id)
{
    m_grabs.erase(id);
}

bool UGlobalHotkeys::nativeEventFilter(const QByteArray& type, void* message, long*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto& event = *static_cast<const xcb_key_press_event_t*>(message);
    const bool pressed = event.response_type == XCB_KEY_PRESS;
    if ((!pressed && event.response_type != XCB_KEY_RELEASE) || event.event != connection::gui().root())
        return false;

    for (const auto& [id, held] : m_grabs) {
        if (!held->is_triggered_by(event, pressed))
            continue;
        // A press for us, as a click in one of our windows is: what it shows may take the focus.
        QX11Info::setAppUserTime(event.time);
        // Queued, because a receiver may open a dialog or delete this object.
        QMetaObject::invokeMethod(
            this, [this, id = id] { emit activated(id); }, Qt::QueuedConnection);
    }
    return false;
}
