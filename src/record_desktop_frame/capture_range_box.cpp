/*
 * Opening takes a picture of each recordable monitor, and the picker shows one of them at a time.
 * Hovering highlights a window, a press fixes the start of a drag, and the release turns the
 * pointer's places into a rectangle on the desktop. Each way out goes through finish(), which
 * hides the picker and then reports. Mouse places and m_selection are in the picker's own logical
 * pixels, m_screen and m_windows in device pixels, so passing between them takes a change of scale
 * and of origin.
 */
#include "capture_range_box.h"

#include "area_geometry.h"
#include "image_drawer/capture_selection.h"
#include "platform/desktop/own_windows.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "utils/cwgt_utils.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr QRgb accent = 0xFF7D38;
constexpr QColor dimming(0, 0, 0, 120);
constexpr int outline_width = 2;

/// The parts on this screen of the windows that can be picked, top-most first.
QVector<QRect> collect_capture_windows(const QRect& screen)
{
    QVector<QRect> rects;
    for (const platform::window_info& window : platform::list_windows()) {
        // A window that reaches past the monitor is cut to its part there, so a click cannot pick
        // an area across two monitors.
        if (window.visible && !window.transient && !window.title.isEmpty() && window.frame.intersects(screen))
            rects << (window.frame & screen);
    }
    return rects;
}

} // namespace

capture_range_box::capture_range_box(QWidget* parent)
    // It lies exactly over the monitor that it freezes, like the screenshot overlay: a window manager would frame,
    // move or tile it (awesome puts a full-screen window under its bar), and the area taken would not be the one shown.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
    , m_cursor_picture(":/image/icon_cursor.png")
{
    setObjectName("capture_range_box");
    platform::set_window_role(this, platform::window_role::input);
    // Without tracking, moves would arrive only with a button down, and no window would be
    // highlighted before a press.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
}

void capture_range_box::start_select()
{
    platform::after_windows_hidden(this, [this] { open(); });
}

void capture_range_box::open()
{
    m_snapshots.clear();
    for (const platform::monitor_info& monitor : platform::recordable_monitors())
        m_snapshots.append({monitor, platform::grab_monitor(monitor)});
    // show_monitor_at() falls back on the first snapshot, so it must not run without one. The
    // caller still gets an answer, the same as for a cancelled pick.
    if (m_snapshots.isEmpty()) {
        finish({});
        return;
    }
    m_press.reset();
    show_monitor_at(platform::to_device(QCursor::pos()));
}

void capture_range_box::show_monitor_at(QPoint device_point)
{
    const auto found = std::find_if(m_snapshots.begin(), m_snapshots.end(),
                                    [&](const snapshot& shot) { return shot.monitor.device.contains(device_point); });
    const snapshot& shown = found != m_snapshots.end() ? *found : m_snapshots.first();
    m_screen = shown.monitor.device;
    m_snapshot = shown.picture;
    m_windows = collect_capture_windows(m_screen);
    m_selection = {};
    // m_logical still belongs to the monitor shown before, so the origin comes from the snapshot.
    m_cursor = QCursor::pos() - shown.monitor.logical.topLeft();

    m_logical = platform::cover_device_rect(this, m_screen);
    show();
    raise();
    // No window manager hands the keyboard to a window that bypasses it; Escape must reach the picker at once.
    activateWindow();
    update();
}

void capture_range_box::finish(const QRect& rect)
{
    // Hiding comes first, so that hideEvent() has given back the keyboard and the pointer before a
    // receiver runs.
    hide();
    emit sig_capture_size(rect, !rect.isNull());
}

QRect capture_range_box::window_rect_at(QPoint point) const
{
    // At a ratio of 1.5 on a monitor whose device origin is (1920, 0), the point (100, 40) becomes
    // (150, 60), then (2070, 60) on the desktop.
    const QPoint on_desktop = m_screen.topLeft() + point * devicePixelRatioF();
    const auto found =
        std::find_if(m_windows.begin(), m_windows.end(), [&](const QRect& rect) { return rect.contains(on_desktop); });
    return found == m_windows.end() ? QRect() : *found;
}

void capture_range_box::highlight_window()
{
    const QRect window = window_rect_at(m_cursor);
    if (!window.isNull())
        m_selection = {cwgt_utils::to_logical_point(window.topLeft()) - m_logical.topLeft(),
                       window.size() / devicePixelRatioF()};
}

QPoint capture_range_box::local_pos(const QMouseEvent* event) const
{
    return event->globalPos() - m_logical.topLeft();
}

bool capture_range_box::follow_pointer(const QMouseEvent* event)
{
    // The pointer is grabbed, so the picker follows it to the monitor that it reaches, until a drag begins there.
    const QPoint on_desktop = platform::to_device(event->globalPos());
    if (m_press || m_screen.contains(on_desktop) || !platform::monitor_under(on_desktop))
        return false;
    show_monitor_at(on_desktop);
    return true;
}

void capture_range_box::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // This comes before local_pos(), which counts from m_logical, and before m_press is set, which
    // ties the picker to its monitor.
    follow_pointer(event);
    m_press = local_pos(event);
}

void capture_range_box::mouseMoveEvent(QMouseEvent* event)
{
    if (follow_pointer(event))
        return;
    m_cursor = local_pos(event);
    if (m_press)
        m_selection = rect_from_points(*m_press, m_cursor);
    else
        highlight_window();
    update();
}

void capture_range_box::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_press)
        return;
    const QPoint release = local_pos(event);
    const QRect window = window_rect_at(release);
    // Only a release on the very pixel of the press counts as a click; one pixel of movement makes
    // it a drag.
    if (release == *m_press && !window.isNull()) {
        finish(window);
        return;
    }
    const QRect picked = picked_area(taking_last_pixels(*m_press, size()), taking_last_pixels(release, size()));
    const QRect area = scaled_by_corners(picked, devicePixelRatioF()).translated(m_screen.topLeft());
    finish(kept_inside(area, m_screen) & m_screen);
}

void capture_range_box::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        finish({});
}

void capture_range_box::closeEvent(QCloseEvent* event)
{
    // Qt must not close the window by itself: finish() hides it and tells the caller that the pick
    // was cancelled.
    event->ignore();
    if (isVisible())
        finish({});
}

void capture_range_box::hideEvent(QHideEvent* event)
{
    releaseKeyboard();
    releaseMouse();
    // A spontaneous hide comes from the window system and the picker may be shown again, so
    // paintEvent() still needs the picture. After a hide of its own the pictures are freed, and
    // the next open() takes new ones.
    if (!event->spontaneous()) {
        m_snapshot = {};
        m_snapshots.clear();
    }
}

void capture_range_box::paintEvent(QPaintEvent*)
{
    // Only a window that has reached the screen can take the keyboard and the pointer.
    if (keyboardGrabber() != this)
        grabKeyboard();
    if (mouseGrabber() != this)
        grabMouse();

    QPainter painter(this);
    painter.drawPixmap(rect(), m_snapshot);
    if (!m_selection.isNull())
        draw_selection(painter);
    draw_crosshair(painter);
}

void capture_range_box::draw_selection(QPainter& painter) const
{
    // The rectangles of a region do not overlap, so the translucent colour falls once on each
    // pixel outside the selection.
    for (const QRect& outside : QRegion(rect()) - m_selection)
        painter.fillRect(outside, dimming);
    painter.setPen(QPen(QColor(accent), outline_width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.drawRect(m_selection);
}

void capture_range_box::draw_crosshair(QPainter& painter) const
{
    painter.setPen(QColor(accent));
    painter.drawLine(0, m_cursor.y(), width(), m_cursor.y());
    painter.drawLine(m_cursor.x(), 0, m_cursor.x(), height());

    QRect target(QPoint(), m_cursor_picture.size() / 2);
    target.moveCenter(m_cursor);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_cursor_picture);
}
