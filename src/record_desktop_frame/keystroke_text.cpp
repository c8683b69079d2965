/*
 * Turns Qt key codes and modifier flags into short display strings, without keeping any state.
 */
#include "keystroke_text.h"

#include <QMetaEnum>
#include <QStringList>

QString key_name_text(int key)
{
    // valueToKey gives null for an unknown code, which becomes an empty string and leaves through
    // the default case.
    const QString name = QString(QMetaEnum::fromType<Qt::Key>().valueToKey(key)).remove("Key_");
    switch (key) {
    case Qt::Key_Control:
        return "ctrl";
    case Qt::Key_Return:
        return "enter";
    case Qt::Key_Alt:
    case Qt::Key_Shift:
        return name.toLower();
    case Qt::Key_Backspace:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_CapsLock:
        return ' ' + name.toLower() + ' ';
    default:
        return name;
    }
}

QString modifiers_text(Qt::KeyboardModifiers modifiers)
{
    QStringList held;
    if (modifiers & Qt::ControlModifier)
        held << "ctrl";
    if (modifiers & Qt::ShiftModifier)
        held << "shift";
    if (modifiers & Qt::AltModifier)
        held << "alt";
    // Ctrl with the keypad flag is one name but two bits, so the text is empty; ctrl and shift
    // with that flag still give "ctrl + shift".
    const bool lone_with_further_flag = held.size() == 1 && qPopulationCount(uint(modifiers)) > 1;
    return lone_with_further_flag ? QString() : held.join(" + ");
}
