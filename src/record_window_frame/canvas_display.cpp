/*
 * Ties a libobs display to the widget's native window and keeps the two in step. Show, screen
 * change, paint and resize can all lead to create_display(), which does nothing once a display
 * exists, so the first of them to find the window exposed makes it. m_display is null while there
 * is no display, and the methods that use it check that first. After the engine's shutdown signal,
 * m_engine_gone keeps a late paint from making a new one.
 */
#include "canvas_display.h"

#include "record_sdk/obs_manage.h"

#include <obs-nix-platform.h>
#include <obs.h>

#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

// Red goes into the lowest byte: opaque (255, 128, 0) becomes 0xFF0080FF.
// display_background_color() unpacks in the same order.
quint32 pack(const QColor& color)
{
    return quint32(color.red() & 0xFF) | quint32(color.green() & 0xFF) << 8 | quint32(color.blue() & 0xFF) << 16 |
           quint32(color.alpha() & 0xFF) << 24;
}

} // namespace

canvas_display::canvas_display(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Qt must neither paint nor clear this window, since libobs draws into it; paintEngine()
    // returns null for the same reason.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without this, making the widget native would make its ancestors native too.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    watch_native_window();

    connect(obs_manage::instance(), &obs_manage::sig_about_to_shut_down, this, [this] {
        m_engine_gone = true;
        destroy_display();
    });
}

canvas_display::~canvas_display()
{
    destroy_display();
}

void canvas_display::watch_native_window()
{
    QWindow* native = windowHandle();
    if (!native || native == m_watched)
        return;
    // Each native window is connected once. It is also the receiver, so the connections end with
    // it, and a window made later gets its own.
    m_watched = native;
    connect(
        native, &QWindow::visibleChanged, native,
        [this](bool visible) {
            if (!visible)
                return;
            m_display ? resize_display() : create_display();
        },
        Qt::DirectConnection);
    connect(
        native, &QWindow::screenChanged, native,
        [this] {
            create_display();
            // The new screen may have another pixel ratio, so the size in device pixels can change
            // though the widget's does not.
            resize_display();
        },
        Qt::DirectConnection);
}

void canvas_display::create_display(bool force)
{
    if (m_display || m_engine_gone || !obs_manage::instance()->is_running())
        return;
    QWindow* native = windowHandle();
    if (!native || (!native->isExposed() && !force))
        return;

    const QSize size = pixel_size();
    gs_init_data data = {};
    data.cx = uint32_t(size.width());
    data.cy = uint32_t(size.height());
    data.num_backbuffers = 0;
    data.format = GS_BGRA;
    data.zsformat = GS_ZS_NONE;
    data.adapter = 0;
    data.window.id = uint32_t(native->winId());
    data.window.display = obs_get_nix_platform_display();
    m_display = obs_display_create(&data, m_background_color);
    if (m_display)
        obs_display_set_enabled(m_display, isVisible());
    emit DisplayCreated(this);
}

void canvas_display::destroy_display()
{
    if (!m_display)
        return;
    // The signal goes out while get_display() still returns the display, so that callbacks can be
    // removed from it. m_display is already null when the destroy call begins.
    emit DisplayDestroying(this);
    obs_display_destroy(std::exchange(m_display, nullptr));
}

QSize canvas_display::pixel_size() const
{
    // A widget of 401 by 300 at ratio 1.5 gives 602 by 450.
    const qreal ratio = devicePixelRatioF();
    return {int(std::round(width() * ratio)), int(std::round(height() * ratio))};
}

QColor canvas_display::display_background_color() const
{
    const quint32 c = m_background_color;
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF), int(c >> 24 & 0xFF));
}

void canvas_display::set_display_background_color(const QColor& color)
{
    const quint32 packed = pack(color);
    if (packed == m_background_color)
        return;
    m_background_color = packed;
    apply_background_color();
}

void canvas_display::apply_background_color()
{
    if (m_display)
        obs_display_set_background_color(m_display, m_background_color);
}

void canvas_display::resize_display()
{
    if (!m_display)
        return;
    const QSize size = pixel_size();
    obs_display_resize(m_display, uint32_t(size.width()), uint32_t(size.height()));
}

void canvas_display::paintEvent(QPaintEvent* event)
{
    create_display();
    QWidget::paintEvent(event);
}

void canvas_display::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    create_display();
    if (isVisible())
        resize_display();
    emit DisplayResized();
}

bool canvas_display::event(QEvent* event)
{
    // The native window may be made after the constructor, when the widget is first shown.
    if (event->type() == QEvent::WinIdChange)
        watch_native_window();
    // libobs draws every display at every frame, whether or not its window is on the screen.
    if (m_display && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        obs_display_set_enabled(m_display, event->type() == QEvent::Show);
    return QWidget::event(event);
}
