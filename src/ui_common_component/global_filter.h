#pragma once

#include <QObject>
#include <QPoint>

class QKeyEvent;

/// Installed on the application, it announces the mouse and key events of all our windows and stops none.
/// Qt delivers one event to several objects, and each delivery is announced: listeners must tolerate repeats.
class global_filter : public QObject
{
    Q_OBJECT

public:
    static global_filter* instance();

    /// "0" to "9", "A" to "Z" or "F1" to "F12"; the symbols above the digits give the digits. Else empty.
    static QString key_text(const QKeyEvent* event);

signals:
    /// The points are screen coordinates.
    void clicked(QPoint p);
    void clicked_release(QPoint p);
    void sig_mouse_position(QPoint p);
    /// A combination that can be a hot key, such as "F7" or "Ctrl+Shift+5", spelt as hot keys are
    /// stored and shown.
    void sig_key_press(QString key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    global_filter() = default;

    void report_key(const QKeyEvent* event);
};
