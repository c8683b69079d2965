#include "global_filter.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <string_view>

namespace {

// What Qt reports for Shift with 0 to 9 on a US keyboard.
constexpr std::string_view shifted_digits = ")!@#$%^&*(";

bool is_recognised(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F12);
}

// A lone modifier counts only without any further flag, such as Meta or the keypad's.
QString modifier_prefix(Qt::KeyboardModifiers modifiers)
{
    QStringList held;
    if (modifiers & Qt::ControlModifier)
        held << QStringLiteral("Ctrl");
    if (modifiers & Qt::ShiftModifier)
        held << QStringLiteral("Shift");
    if (modifiers & Qt::AltModifier)
        held << QStringLiteral("Alt");
    if (held.isEmpty() || (held.size() == 1 && qPopulationCount(uint(modifiers)) > 1))
        return {};
    return held.join('+') + '+';
}

} // namespace

global_filter* global_filter::instance()
{
    static global_filter filter;
    return &filter;
}

QString global_filter::key_text(const QKeyEvent* event)
{
    const int key = event->key();
    if (is_recognised(key))
        return QKeySequence(key).toString(QKeySequence::PortableText);
    for (size_t digit = 0; digit < shifted_digits.size(); ++digit) {
        if (key == shifted_digits[digit])
            return QString::number(digit);
    }
    return {};
}

bool global_filter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit clicked(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    case QEvent::MouseMove:
        emit sig_mouse_position(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    case QEvent::MouseButtonRelease:
        emit clicked_release(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    case QEvent::KeyPress:
        report_key(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void global_filter::report_key(const QKeyEvent* event)
{
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (!modified && !is_recognised(event->key()))
        return;
    const QString key = key_text(event);
    if (!key.isEmpty())
        emit sig_key_press(modifier_prefix(event->modifiers()) + key);
}
