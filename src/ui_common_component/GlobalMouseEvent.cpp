#include "GlobalMouseEvent.h"

#include "platform/desktop/input_hook.h"

#include <QCursor>
#include <QMetaMethod>

GlobalMouseEvent* GlobalMouseEvent::instance()
{
    static GlobalMouseEvent relay;
    return &relay;
}

bool GlobalMouseEvent::installHook()
{
    return instance()->start();
}

bool GlobalMouseEvent::removeHook()
{
    instance()->stop();
    return true;
}

void GlobalMouseEvent::listen_to(const platform::input_hook* hook)
{
    connect(hook, &platform::input_hook::mouse_moved, this, [this] { report_mouse(QEvent::MouseMove, Qt::NoButton); });
    connect(hook, &platform::input_hook::mouse_button, this, [this](Qt::MouseButton button, bool pressed) {
        report_mouse(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, button);
    });
    connect(hook, &platform::input_hook::wheel, this, &GlobalMouseEvent::report_wheel);
}

void GlobalMouseEvent::report_mouse(QEvent::Type type, Qt::MouseButton button)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&GlobalMouseEvent::mouseEvent)))
        emit mouseEvent(new QMouseEvent(type, QCursor::pos(), button, button, Qt::NoModifier));
}

void GlobalMouseEvent::report_wheel(QPoint delta)
{
    if (delta.y() == 0 || !isSignalConnected(QMetaMethod::fromSignal(&GlobalMouseEvent::wheelEvent)))
        return;
    const QPoint position = QCursor::pos();
    emit wheelEvent(
        new QWheelEvent(position, position, {}, delta, Qt::MiddleButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}
