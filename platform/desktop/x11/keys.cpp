/*
 * Translates key symbols and modifier masks between X11 and Qt, in both directions, from two
 * constant tables and no other state. Key lookups try the table of named keys first, then the run
 * of function keys, and treat what is left as a Unicode character. Modifier conversions go through
 * a second table, which also tells whether a Qt key is itself a modifier. The way back is not
 * exact: several symbols may share one Qt key, and the case of letters is lost.
 */
#include "platform/desktop/x11/keys.h"

#include <QChar>

#include <xcb/xproto.h>

namespace platform::x11 {
namespace {

/// Keys that are no character. Where two symbols mean one key, the usual one stands first.
constexpr std::pair<xkb_keysym_t, Qt::Key> named_keys[] = {
    {XKB_KEY_Escape, Qt::Key_Escape},
    {XKB_KEY_Tab, Qt::Key_Tab},
    {XKB_KEY_ISO_Left_Tab, Qt::Key_Tab},
    {XKB_KEY_BackSpace, Qt::Key_Backspace},
    {XKB_KEY_Return, Qt::Key_Return},
    {XKB_KEY_KP_Enter, Qt::Key_Enter},
    {XKB_KEY_Insert, Qt::Key_Insert},
    {XKB_KEY_KP_Insert, Qt::Key_Insert},
    {XKB_KEY_Delete, Qt::Key_Delete},
    {XKB_KEY_KP_Delete, Qt::Key_Delete},
    {XKB_KEY_Pause, Qt::Key_Pause},
    {XKB_KEY_Print, Qt::Key_Print},
    {XKB_KEY_Clear, Qt::Key_Clear},
    {XKB_KEY_KP_Begin, Qt::Key_Clear},
    {XKB_KEY_Home, Qt::Key_Home},
    {XKB_KEY_KP_Home, Qt::Key_Home},
    {XKB_KEY_End, Qt::Key_End},
    {XKB_KEY_KP_End, Qt::Key_End},
    {XKB_KEY_Left, Qt::Key_Left},
    {XKB_KEY_KP_Left, Qt::Key_Left},
    {XKB_KEY_Up, Qt::Key_Up},
    {XKB_KEY_KP_Up, Qt::Key_Up},
    {XKB_KEY_Right, Qt::Key_Right},
    {XKB_KEY_KP_Right, Qt::Key_Right},
    {XKB_KEY_Down, Qt::Key_Down},
    {XKB_KEY_KP_Down, Qt::Key_Down},
    {XKB_KEY_Prior, Qt::Key_PageUp},
    {XKB_KEY_KP_Prior, Qt::Key_PageUp},
    {XKB_KEY_Next, Qt::Key_PageDown},
    {XKB_KEY_KP_Next, Qt::Key_PageDown},
    {XKB_KEY_Shift_L, Qt::Key_Shift},
    {XKB_KEY_Shift_R, Qt::Key_Shift},
    {XKB_KEY_Control_L, Qt::Key_Control},
    {XKB_KEY_Control_R, Qt::Key_Control},
    {XKB_KEY_Alt_L, Qt::Key_Alt},
    {XKB_KEY_Alt_R, Qt::Key_Alt},
    {XKB_KEY_Super_L, Qt::Key_Meta},
    {XKB_KEY_Super_R, Qt::Key_Meta},
    {XKB_KEY_ISO_Level3_Shift, Qt::Key_AltGr},
    {XKB_KEY_Caps_Lock, Qt::Key_CapsLock},
    {XKB_KEY_Num_Lock, Qt::Key_NumLock},
    {XKB_KEY_Scroll_Lock, Qt::Key_ScrollLock},
    {XKB_KEY_Menu, Qt::Key_Menu},
    {XKB_KEY_Help, Qt::Key_Help},
    {XKB_KEY_XF86AudioMute, Qt::Key_VolumeMute},
    {XKB_KEY_XF86AudioLowerVolume, Qt::Key_VolumeDown},
    {XKB_KEY_XF86AudioRaiseVolume, Qt::Key_VolumeUp},
    {XKB_KEY_XF86AudioPlay, Qt::Key_MediaPlay},
    {XKB_KEY_XF86AudioStop, Qt::Key_MediaStop},
    {XKB_KEY_XF86AudioPrev, Qt::Key_MediaPrevious},
    {XKB_KEY_XF86AudioNext, Qt::Key_MediaNext},
};

// Ties together a modifier's flag in Qt, the Qt key that produces it and its bit in an X11 state.
struct modifier {
    Qt::KeyboardModifier flag;
    Qt::Key key;
    unsigned mask;
};

// Alt is taken to be Mod1 and Meta to be Mod4, whatever the server's own modifier map says. A row
// added here takes effect in all three modifier functions below.
constexpr modifier modifier_keys[] = {
    {Qt::ShiftModifier, Qt::Key_Shift, XCB_MOD_MASK_SHIFT},
    {Qt::ControlModifier, Qt::Key_Control, XCB_MOD_MASK_CONTROL},
    {Qt::AltModifier, Qt::Key_Alt, XCB_MOD_MASK_1},
    {Qt::MetaModifier, Qt::Key_Meta, XCB_MOD_MASK_4},
};

} // namespace

int to_qt_key(xkb_keysym_t symbol)
{
    // This has to precede the character step: Escape, Tab and Return convert to control
    // characters, which are not printable and would end as Key_unknown.
    for (const auto& [named, key] : named_keys) {
        if (named == symbol)
            return key;
    }
    // Both sides number F1 to F35 without gaps, so the distance from F1 carries over: F5 is 4 past
    // it in each.
    if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F35)
        return Qt::Key_F1 + int(symbol - XKB_KEY_F1);
    // Gives 0 for a symbol without a character, which is not printable and so becomes Key_unknown.
    const uint character = xkb_keysym_to_utf32(symbol);
    return QChar::isPrint(character) ? int(QChar::toUpper(character)) : int(Qt::Key_unknown);
}

xkb_keysym_t to_keysym(int qt_key)
{
    // The first match wins, so the order of rows matters: Key_Tab gives XKB_KEY_Tab, not
    // XKB_KEY_ISO_Left_Tab.
    for (const auto& [symbol, key] : named_keys) {
        if (key == qt_key)
            return symbol;
    }
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F35)
        return XKB_KEY_F1 + (qt_key - Qt::Key_F1);
    // Qt numbers its non-character keys from 0x01000000, above the last code point 0x10ffff, so
    // those that the table lacks stop here, as does Key_unknown.
    if (qt_key < Qt::Key_Space || qt_key > QChar::LastValidCodePoint)
        return XKB_KEY_NoSymbol;
    // Key_A (0x41) becomes 0x61 and gives XKB_KEY_a, the symbol of the key without Shift.
    return xkb_utf32_to_keysym(QChar::toLower(uint(qt_key)));
}

Qt::KeyboardModifiers to_qt_modifiers(unsigned state)
{
    Qt::KeyboardModifiers modifiers;
    // Bits without a row, such as Caps Lock, are dropped: a state of 0x7 (Shift, Lock, Control)
    // gives Shift and Control.
    for (const modifier& entry : modifier_keys)
        modifiers.setFlag(entry.flag, state & entry.mask);
    return modifiers;
}

unsigned to_modifier_state(Qt::KeyboardModifiers modifiers)
{
    unsigned state = 0;
    // Shift with Alt gives 0x1 | 0x8 = 0x9; Qt flags without a row, such as KeypadModifier, add
    // nothing.
    for (const modifier& entry : modifier_keys)
        state |= modifiers.testFlag(entry.flag) ? entry.mask : 0;
    return state;
}

Qt::KeyboardModifier modifier_of(int qt_key)
{
    for (const modifier& entry : modifier_keys) {
        if (entry.key == qt_key)
            return entry.flag;
    }
    // Also the answer for AltGr and Caps Lock, which have no row.
    return Qt::NoModifier;
}

} // namespace platform::x11
