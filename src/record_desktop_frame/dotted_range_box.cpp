#include "dotted_range_box.h"

#include "area_geometry.h"
#include "capture_range_bar.h"
#include "image_drawer/capture_selection.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "utils/cwgt_utils.h"
#include "vesk_widgets/StdButton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr QRgb accent = 0xFF7D38;
constexpr QMargins handle_rim(2, 2, 2, 2);
constexpr QMargins outside_gap(2, 2, 2, 2);
constexpr int grip_side = 32;
constexpr QPoint size_bar_offset(2, 2);

constexpr int button_side = 32;
constexpr QPoint close_from_corner(-90, 20);
constexpr QPoint save_from_close(48, 0);
constexpr int buttons_bottom_room = 50;

constexpr char button_style[] = R"(
#btn_close, #btn_save { border: 0px; }
#btn_close { border-image: url(:/image/icon_capture_cancel_n.png); }
#btn_close:hover, #btn_close:pressed { border-image: url(:/image/icon_capture_cancel_p.png); }
#btn_save { border-image: url(:/image/icon_capture_ok_p.png); })";

constexpr Qt::Edges top_left = Qt::TopEdge | Qt::LeftEdge;
constexpr Qt::Edges top_right = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges bottom_left = Qt::BottomEdge | Qt::LeftEdge;
constexpr Qt::Edges bottom_right = Qt::BottomEdge | Qt::RightEdge;

Qt::CursorShape resize_cursor(Qt::Edges handle)
{
    if (handle == top_left || handle == bottom_right)
        return Qt::SizeFDiagCursor;
    if (handle == top_right || handle == bottom_left)
        return Qt::SizeBDiagCursor;
    return handle & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

/// The monitor that holds a point, in logical pixels: an area that lay across two could not be recorded.
QRect monitor_bounds(QPoint logical)
{
    const std::optional<platform::monitor_info> monitor = platform::monitor_at(platform::to_device(logical));
    return monitor ? monitor->logical : cwgt_utils::get_screen_rect(false);
}

} // namespace

// A window manager would fit the window into the work area of one screen, and could give it the focus.
dotted_range_box::dotted_range_box(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus)
    , m_area(0, 0, 1, 1)
    , m_device_area(m_area)
    , m_grip_picture(":/image/icon_mouse.png")
    , m_size_bar(new capture_range_bar(this))
    , m_close_button(create_confirm_button("btn_close", false))
    , m_save_button(create_confirm_button("btn_save", true))
{
    setObjectName("dotted_range_box");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setStyleSheet(button_style);
    set_tool_tips();
    platform::when_translucency_changes(this, [this] {
        m_translucent = platform::can_show_translucency();
        if (isVisible())
            refresh();
    });

    connect(m_size_bar, &capture_range_bar::sig_reset_capture, this, &dotted_range_box::sig_reset_capture);
    connect(m_size_bar, &capture_range_bar::sig_set_dotted_size, this, [this](int width, int height) {
        set_area(centred_area({width, height}, area_monitor()));
        emit sig_size_or_place_change({0, 0, width, height});
    });
    connect(m_size_bar, &capture_range_bar::sig_reset_full_screen, this, [this] {
        set_area(area_monitor()); // the monitor that the frame is on, which need not be the primary one
        emit sig_size_or_place_change(m_device_area);
    });
}

void dotted_range_box::set_area(QPoint top_left, QPoint bottom_right)
{
    m_drag.reset();
    const QRect device = rect_from_points(top_left, bottom_right);
    store_area(platform::to_logical(device), device);
}

void dotted_range_box::set_area(const QRect& area)
{
    set_area(area.topLeft(), area.bottomRight() + QPoint(1, 1));
}

void dotted_range_box::resize_keep_origin(int width, int height)
{
    if (QSize(width, height) != m_device_area.size())
        set_area(resized_at_origin(m_device_area, {width, height}, area_monitor()));
}

QRect dotted_range_box::monitor_of(const QRect& area)
{
    const std::optional<platform::monitor_info> monitor = platform::monitor_at(area.center());
    return monitor ? monitor->device : cwgt_utils::get_screen_rect(true);
}

QRect dotted_range_box::area_monitor() const
{
    return monitor_of(m_device_area);
}

QRect dotted_range_box::area_screen() const
{
    const std::optional<platform::monitor_info> monitor = platform::monitor_at(m_device_area.center());
    return monitor ? monitor->screen->geometry() : cwgt_utils::get_screen_rect(false);
}

void dotted_range_box::store_area(const QRect& logical, const QRect& device)
{
    m_area = logical;
    m_device_area = device;
    m_full_screen = device.size() == area_monitor().size();
    set_bar_size(device.width(), device.height());
    refresh();
}

void dotted_range_box::set_full_screen(bool full)
{
    m_full_screen = full;
    refresh();
}

void dotted_range_box::set_recording(bool on)
{
    m_recording = on;
    set_locked(on); // which places the size bar, or hides it while recording
}

void dotted_range_box::set_locked(bool on)
{
    m_locked = on;
    m_drag.reset();
    refresh();
}

void dotted_range_box::set_bar_size(int width, int height)
{
    m_size_bar->set_size_text(width, height);
}

void dotted_range_box::show_confirm_buttons(bool visible)
{
    m_close_button->setVisible(visible);
    m_save_button->setVisible(visible);
    refresh();
}

void dotted_range_box::setVisible(bool visible)
{
    // Some compositing managers miss a change of shape while a window is hidden, so each showing gets a new window.
    if (visible && !isVisible())
        destroy();
    QWidget::setVisible(visible);
}

void dotted_range_box::mousePressEvent(QMouseEvent* event)
{
    if (m_locked || event->button() != Qt::LeftButton || (m_recording && m_full_screen))
        return;
    const Qt::Edges handle = hit_handle(event->pos());
    if (handle || (has_grip() && grip_rect().contains(event->pos())))
        m_drag =
            drag{m_recording ? Qt::Edges() : handle, platform::to_device(event->globalPos()), m_area, m_device_area};
}

void dotted_range_box::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag)
        drag_to(event->pos() + pos());
    else
        set_handle_cursor(event->pos());
}

void dotted_range_box::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(m_drag, std::nullopt) && m_recording)
        emit sig_recording_release();
}

void dotted_range_box::drag_to(QPoint cursor)
{
    if (m_drag->handle) {
        // The pointer cannot pass the desktop's last pixel, but a side can lie behind it.
        const QRect bounds = monitor_bounds(m_drag->area.center());
        cursor.setX(cursor.x() >= bounds.right() ? bounds.right() + 1 : qMax(cursor.x(), bounds.left()));
        cursor.setY(cursor.y() >= bounds.bottom() ? bounds.bottom() + 1 : qMax(cursor.y(), bounds.top()));
        const QRect area = resized_area(m_drag->area, m_drag->handle, cursor);
        store_area(area, platform::to_device(area));
        emit sig_size_or_place_change(m_device_area);
        return;
    }

    // A recording goes on on its monitor; before it, the area goes where the pointer takes it. Logical pixels have
    // gaps between monitors at a scale, so the move is reckoned in device pixels; the pointer may have left the
    // window's screen.
    const QPoint pointer = platform::to_device(QCursor::pos());
    const std::optional<platform::monitor_info> monitor =
        platform::monitor_at(m_recording ? m_drag->device_area.center() : pointer);
    const QRect bounds = monitor ? monitor->device : cwgt_utils::get_screen_rect(true);
    const QRect device = kept_inside(m_drag->device_area.translated(pointer - m_drag->press), bounds);
    store_area(platform::to_logical(device), device);
    if (m_recording)
        emit sig_recording_move(m_area);
}

void dotted_range_box::set_handle_cursor(QPoint point)
{
    const Qt::Edges handle = hit_handle(point);
    if (handle && !m_recording)
        setCursor(resize_cursor(handle));
    else if (handle || (has_grip() && grip_rect().contains(point)))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

bool dotted_range_box::keeps_outside() const
{
    return m_recording && !platform::can_exclude_from_capture();
}

QRect dotted_range_box::local_area() const
{
    return m_area.translated(-pos());
}

QRect dotted_range_box::outline() const
{
    return keeps_outside() ? local_area() + outside_gap : local_area();
}

QList<Qt::Edges> dotted_range_box::shown_handles() const
{
    if (!m_recording)
        return {top_left,     Qt::TopEdge,    top_right,   Qt::RightEdge,
                bottom_right, Qt::BottomEdge, bottom_left, Qt::LeftEdge};
    if (m_locked)
        return {};
    return {top_left, top_right, bottom_right, bottom_left};
}

Qt::Edges dotted_range_box::hit_handle(QPoint point) const
{
    for (const Qt::Edges handle : shown_handles()) {
        if (!m_locked && area_handle_rect(outline(), handle).contains(point))
            return handle;
    }
    return {};
}

QRect dotted_range_box::grip_rect() const
{
    // Like the size bar, the grip keeps off the page's window: it takes the middle of the area, else the middle of the
    // widest part of the area beside the window. Where no part has room it stays in the middle, so that the area can
    // still be moved.
    const QRect area = local_area();
    const QRect avoid = m_bar_clear_of.translated(-pos());
    const QSize grip(grip_side, grip_side);
    QVector<QRect> places{centred_area(grip, area)};
    if (area.intersects(avoid)) {
        QVector<QRect> beside{QRect(QPoint(area.left(), area.top()), QPoint(avoid.left() - 1, area.bottom())),
                              QRect(QPoint(avoid.right() + 1, area.top()), QPoint(area.right(), area.bottom())),
                              QRect(QPoint(area.left(), area.top()), QPoint(area.right(), avoid.top() - 1)),
                              QRect(QPoint(area.left(), avoid.bottom() + 1), QPoint(area.right(), area.bottom()))};
        std::stable_sort(beside.begin(), beside.end(), [](const QRect& one, const QRect& other) {
            return qMin(one.width(), one.height()) > qMin(other.width(), other.height());
        });
        for (const QRect& part : beside) {
            if (part.width() >= grip_side && part.height() >= grip_side)
                places << centred_area(grip, part);
        }
    }
    return first_clear_of(places, avoid).value_or(places.first());
}

StdButton* dotted_range_box::create_confirm_button(const char* name, bool ok)
{
    auto* button = new StdButton(this);
    button->setObjectName(name);
    button->setFixedSize(button_side, button_side);
    button->setCursor(Qt::ArrowCursor);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, ok] { emit sig_click_ok(ok); });
    return button;
}

void dotted_range_box::set_tool_tips()
{
    m_close_button->setToolTips(tr("Close"));
    m_save_button->setToolTips(tr("Save"));
}

void dotted_range_box::keep_bar_clear_of(const QRect& rect)
{
    if (rect == m_bar_clear_of)
        return;
    m_bar_clear_of = rect;
    refresh();
}

void dotted_range_box::place_children()
{
    // Inside the area, from its top-left corner clockwise. Where the window covers every corner, as the main window
    // fitted to a small screen does, the bar would cover its controls and take their clicks: it leaves the screen to
    // the window, whose page has the same sizes and buttons, until the window moves aside.
    const QRect inside = local_area().marginsRemoved(
        {size_bar_offset.x(), size_bar_offset.y(), size_bar_offset.x(), size_bar_offset.y()});
    QRect bar({}, m_size_bar->size());
    QVector<QRect> places;
    for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomRight(), inside.bottomLeft()}) {
        bar.moveTo(corner.x() == inside.left() ? corner.x() : corner.x() - bar.width() + 1,
                   corner.y() == inside.top() ? corner.y() : corner.y() - bar.height() + 1);
        places << kept_inside(bar, rect());
    }
    const std::optional<QRect> place = first_clear_of(places, m_bar_clear_of.translated(-pos()));
    if (place)
        m_size_bar->setGeometry(*place);
    m_size_bar->setVisible(!m_recording && place.has_value());

    QPoint close = local_area().bottomRight() + close_from_corner;
    close.setY(qMin(close.y(), height() - buttons_bottom_room));
    m_close_button->move(close);
    m_save_button->move(close + save_from_close);
}

QRegion dotted_range_box::shape() const
{
    // With translucency the round parts have soft edges, which need their whole squares.
    const QRegion::RegionType round = m_translucent ? QRegion::Rectangle : QRegion::Ellipse;
    QRegion region = m_translucent ? solid_outline(outline()) : dashed_outline(outline());
    for (const Qt::Edges handle : shown_handles())
        region += QRegion(area_handle_rect(outline(), handle), round);
    if (has_grip())
        region += QRegion(grip_rect(), round);
    if (!m_size_bar->isHidden())
        region += m_translucent ? m_size_bar->geometry() : m_size_bar->body_region().translated(m_size_bar->pos());
    for (const StdButton* button : {m_close_button, m_save_button}) {
        if (!button->isHidden())
            region += QRegion(button->geometry(), round);
    }
    return keeps_outside() ? region - local_area() : region;
}

void dotted_range_box::refresh()
{
    const QRect screen = area_screen();
    if (geometry() != screen)
        setGeometry(screen);
    place_children();
    platform::set_window_shape(this, shape());
    update();
}

void dotted_range_box::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_translucent) // whatever the shape lets through must not be black
        painter.fillRect(rect(), Qt::white);
    for (const QRect& dash : dashed_outline(outline()))
        painter.fillRect(dash, QColor(accent));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Qt::Edges handle : shown_handles()) {
        const QRect square = area_handle_rect(outline(), handle);
        painter.setBrush(Qt::white);
        painter.drawEllipse(square);
        painter.setBrush(QColor(accent));
        painter.drawEllipse(square - handle_rim);
    }
    if (has_grip())
        m_grip_picture.paint(&painter, grip_rect());
}

void dotted_range_box::showEvent(QShowEvent* event)
{
    // The screens and the compositing manager may have changed since the last time.
    m_translucent = platform::can_show_translucency();
    refresh();
    raise();
    QWidget::showEvent(event);
}

void dotted_range_box::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        set_tool_tips();
    QWidget::changeEvent(event);
}
