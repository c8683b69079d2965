#include "frameless.h"

#include "body_shadow.h"
#include "platform/desktop/window_effects.h"

#include <QComboBox>
#include <QListView>
#include <QWidget>

namespace {

void make_translucent(QWidget* window, Qt::WindowFlags more_flags, QWidget* body, int radius)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | more_flags);
    window->setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(window, body, radius);
}

} // namespace

void frameless::make_shadowed(QWidget* window, QWidget* body, int radius, int shadow_alpha)
{
    make_translucent(window, {}, body, radius);
    new body_shadow(body, radius, shadow_alpha); // owned by the body's parent
}

void frameless::make_popup(QWidget* window, QWidget* body, int radius)
{
    make_translucent(window, Qt::Popup | Qt::NoDropShadowWindowHint, body, radius);
}

void frameless::make_flat_list(QComboBox* box)
{
    box->setView(new QListView);
    box->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}
