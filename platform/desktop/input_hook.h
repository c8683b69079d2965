#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

namespace platform {

struct key_event {
    bool pressed = false;
    int key = Qt::Key_unknown;       ///< The key, not the character: Shift+5 is Key_5, and so is the keypad's 5.
    Qt::KeyboardModifiers modifiers; ///< After the event: pressing Control has ControlModifier.
    QString text;                    ///< The character, if any; Control does not change it.
    bool auto_repeat = false;
    quint32 native_code = 0;
    quint32 native_symbol = 0;
};

/// Watches the keyboard and mouse of the whole desktop, without taking anything from other programs. Signals come on
/// the GUI thread; positions are in device pixels. What is typed may be a password: never log it.
class input_hook : public QObject
{
    Q_OBJECT

public:
    /// The process's one hook. It runs for as long as someone holds it; null where input cannot be watched.
    static std::shared_ptr<input_hook> acquire();
    ~input_hook() override;

signals:
    void key(const platform::key_event& event);
    void mouse_moved(QPoint position);
    void mouse_button(Qt::MouseButton button, bool pressed, QPoint position);
    /// `delta` is 120 for a notch up or to the left, -120 for one down or to the right.
    void wheel(QPoint delta, QPoint position);

private:
    input_hook();

    class recorder;
    std::unique_ptr<recorder> m_recorder;
};

} // namespace platform
