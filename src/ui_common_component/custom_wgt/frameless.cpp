#include "frameless.h"

#include "body_shadow.h"
#include "platform/desktop/window_effects.h"

#include <QComboBox>
#include <QListView>
#include <QWidget>

namespace {

void make_translucent(QWidget* window, Qt::WindowFlags more_flags, QWidget* body, int radius, int outline = 0)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | more_flags);
    window->setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(window, body, radius, outline);
}

} // namespace

void frameless::make_shadowed(QWidget* window, QWidget* body, int radius, int shadow_alpha)
{
    // Without a compositing manager the shadow is an edge just around the body, so that a white body shows on white.
    make_translucent(window, {}, body, radius, body_shadow::edge_width);
    new body_shadow(body, radius, shadow_alpha); // owned by the body's parent
}

QRegion frameless::edged_region(const QRect& body, int radius)
{
    constexpr int edge = body_shadow::edge_width;
    return platform::rounded_region(body + QMargins(edge, edge, edge, edge), radius + edge);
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
