#include "mouse_history.h"

#include "platform/desktop/input_hook.h"

#include <QDebug>

mouse_history* mouse_history::instance()
{
    static mouse_history history;
    return &history;
}

void mouse_history::listen_to(const platform::input_hook* hook)
{
    connect(hook, &platform::input_hook::mouse_moved, this, &mouse_history::report_position);
    connect(hook, &platform::input_hook::mouse_button, this, &mouse_history::on_button);
    connect(hook, &platform::input_hook::wheel, this, [this](QPoint, QPoint position) { report_position(position); });
}

void mouse_history::on_button(Qt::MouseButton button, bool pressed, QPoint position)
{
    if (button == Qt::LeftButton || button == Qt::MiddleButton || button == Qt::RightButton)
        emit sig_mouse_is_press(pressed, position, pressed && button == Qt::LeftButton);
    report_position(position);
}

void mouse_history::report_position(QPoint position)
{
    emit sig_mouse_pos(position.x(), position.y());
}

bool install_mouse_hook()
{
    const bool installed = mouse_history::instance()->start();
    if (!installed)
        qWarning() << "register hook for mouse failed";
    return installed;
}

bool uninstall_mouse_hook()
{
    return mouse_history::instance()->stop();
}
