/*
 * Shows the live camera picture in a window of its own, with a tip window tied to it. open
 * restarts the camera and shows the preview, camera frames reach the preview through a callback,
 * and a move of the preview carries the tip along. Positions are logical pixels; only the check
 * for a vanished monitor converts to device pixels. close releases the camera but leaves the
 * preview's position for the next open.
 */
#include "floating_webcam.h"

#include "area_geometry.h"
#include "platform/desktop/monitor_watch.h"
#include "platform/desktop/window_effects.h"
#include "record_common/camera_formats.h"
#include "utils/cwgt_utils.h"

#include <QCoreApplication>
#include <QScreen>

namespace {

constexpr int corner_gap = 50;
constexpr int bar_gap = 10;
constexpr int tip_lift = 30;
constexpr int tip_lifetime_ms = 5 * 60 * 1000;
constexpr int arrow_x = 16;
constexpr QSize arrow_size(8, 4);
constexpr QSize tip_margin(4, 2);

} // namespace

floating_webcam::floating_webcam()
{
    m_tip.setWindowFlags(m_tip.windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    retranslate();
    m_tip_timer.setSingleShot(true);
    connect(&m_tip_timer, &QTimer::timeout, this, &floating_webcam::hide_tip);
    connect(&m_preview, &webcam_display::sig_offset, this, [this] {
        place_tip();
        // Once the preview lies in the area, the tip has nothing more to ask.
        if (m_tip_area && m_tip_area->contains(m_preview.frameGeometry()))
            hide_tip();
    });
    m_camera.set_frame_callback(
        [this](uchar* rgba, int width, int height) { m_preview.on_frame(rgba, width, height); });
    // A preview left on a monitor that has gone comes back to the primary one.
    connect(platform::monitor_watch::instance(), &platform::monitor_watch::changed, this, [this] {
        // Checked for a hidden preview too, so that the next open does not show it on a monitor
        // that is gone.
        if (!platform::monitor_under(platform::to_device(m_preview.geometry().center())))
            move_to_corner(cwgt_utils::get_screen_rect(false));
    });
}

void floating_webcam::open(const QString& camera, const std::optional<QRect>& area)
{
    // Released first, as the camera serves one reader: reopening the same one would find it still
    // held.
    m_camera.close_webcam();
    const camera_format format = choose_preview_format(formats_of_camera(camera));
    m_camera.open_webcam(camera, format.resolution, format.fps);

    if (std::exchange(m_first_preview, false))
        move_to_corner(cwgt_utils::get_screen_rect(false));
    m_preview.show();
    m_tip_area = area;
    if (area && !area->contains(m_preview.frameGeometry())) {
        place_tip();
        m_tip.show();
        m_tip_timer.start(tip_lifetime_ms);
    }
}

void floating_webcam::keep_on(const QRect& screen)
{
    if (m_preview.isVisible() && !screen.contains(m_preview.geometry().center()))
        move_to_corner(screen);
}

void floating_webcam::keep_clear_of(const QRect& bar)
{
    const QRect preview = m_preview.frameGeometry();
    if (!m_preview.isVisible() || !preview.intersects(bar))
        return;
    // bottom() is the last row inside, hence the extra 1. With the bar's top at 1000 and the
    // preview's bottom at 1029 the shift is 1000 - 10 - 1029 - 1 = -40: the bottom lands on 989,
    // and rows 990 to 999 stay free.
    const QRect above = preview.translated(0, bar.top() - bar_gap - preview.bottom() - 1);
    if (m_preview.screen()->geometry().contains(above)) {
        m_preview.move(m_preview.pos() + above.topLeft() - preview.topLeft());
        place_tip();
    }
}

void floating_webcam::move_to_corner(const QRect& screen)
{
    m_preview.move(screen.x() + screen.width() - m_preview.width() - corner_gap,
                   screen.y() + screen.height() - m_preview.height() - corner_gap);
    place_tip();
}

void floating_webcam::step_aside(bool aside)
{
    if (aside && m_preview.isVisible()) {
        // Remembers that it was hidden here, so that bringing back does not show a preview that
        // was closed already.
        m_aside = true;
        m_preview.hide();
    } else if (!aside && std::exchange(m_aside, false)) {
        m_preview.show();
    }
}

void floating_webcam::close()
{
    m_camera.close_webcam();
    m_preview.hide();
    // Otherwise a later step_aside(false) would show the closed preview.
    m_aside = false;
    hide_tip();
}

void floating_webcam::hide_tip()
{
    m_tip_timer.stop();
    m_tip.hide();
}

void floating_webcam::retranslate()
{
    m_tip.set_tip_text(
        QCoreApplication::translate("record_desktop_frame", "You need to move the camera into the selection range."),
        true, arrow_x, arrow_size.width(), arrow_size.height(), tip_margin.width(), tip_margin.height(), false);
    // The new text may change the tip's width, on which its centring depends.
    place_tip();
}

void floating_webcam::place_tip()
{
    // Half the difference in width centres the tip: one 200 wide over a preview 320 wide starts 60
    // to the right of the preview's left edge.
    const QPoint above = m_preview.pos() - QPoint(m_tip.width() / 2 - m_preview.width() / 2, tip_lift);
    m_tip.move(kept_inside({above, m_tip.size()}, m_preview.screen()->virtualGeometry()).topLeft());
}
