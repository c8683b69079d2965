#include "hotkey_edit.h"

#include "hotkey_mng.h"
#include "ui_common_component/global_filter.h"

hotkey_edit::hotkey_edit(QWidget* parent) : QLineEdit(parent)
{
    resize(169, 28);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu); // cut and paste would change the text but not the hot key
    setStyleSheet("background: #F1F4F8;border-radius:2px;font-family: 'Poppins';font-weight: 400;font-size: 14px;"
                  "color: #797979; padding-left:8px;");
    connect(global_filter::instance(), &global_filter::sig_key_press, this, &hotkey_edit::on_global_key);
}

QString hotkey_edit::key_text(const QKeyEvent* event)
{
    return global_filter::key_text(event);
}

// Typing never edits the text; combinations arrive through the application's filter.
void hotkey_edit::keyPressEvent(QKeyEvent*) {}

void hotkey_edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    wait_for_key(true);
}

void hotkey_edit::focusOutEvent(QFocusEvent* event)
{
    wait_for_key(false);
    QLineEdit::focusOutEvent(event);
}

void hotkey_edit::wait_for_key(bool waiting)
{
    if (std::exchange(is_waiting, waiting) == waiting)
        return;
    // The whole keyboard, on the server: a combination that a program holds, our own global keys among them, goes
    // to the holder only while the keyboard is not grabbed. Our global keys thus step aside meanwhile.
    if (waiting)
        grabKeyboard();
    else
        releaseKeyboard();
}

void hotkey_edit::on_global_key(const QString& key)
{
    if (!is_waiting || !hasFocus() || key_event.isEmpty())
        return;
    // It goes on listening: while it has the focus, each combination pressed becomes the hot key.
    const bool registered = hotkey_mng::instance()->register_hotkey(key_event, key);
    if (registered)
        setText(key);
    emit sig_register_hotkey_result(registered);
}
