#pragma once

#include <Qt>

#include <xkbcommon/xkbcommon.h>

/// Conversions between X11's names for keys and Qt's.
namespace platform::x11 {

/// Letters give their upper case; keypad keys give the main keyboard's.
int to_qt_key(xkb_keysym_t symbol);

/// XKB_KEY_NoSymbol for a key that X11 has no name for.
xkb_keysym_t to_keysym(int qt_key);

Qt::KeyboardModifiers to_qt_modifiers(unsigned state);
unsigned to_modifier_state(Qt::KeyboardModifiers modifiers);

/// The modifier that a key is, if it is one.
Qt::KeyboardModifier modifier_of(int qt_key);

} // namespace platform::x11
