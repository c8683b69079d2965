// The region screenshot, from the request to the note that follows it.

#include "main_frame/record_gmain.h"

#include "image_drawer/capture_screen.h"
#include "image_drawer/capturescreen_messagebox.h"
#include "main_frame/screenshot_store.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "record_sdk/obs_manage.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_core/desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

void record_gmain::take_screenshot(QWidget* window)
{
    // One at a time; the note about the last screenshot gives way to the next.
    if (m_screenshot)
        return;
    if (m_screenshot_note)
        m_screenshot_note->reject();

    if (!window)
        window = m_main_frame;
    const bool shown = window && !window->isHidden() && !window->isMinimized();
    m_screenshot = screenshot_request{shown ? window : nullptr, nullptr};
    GAnalytics::instance()->sendEvent("click_screenshot");
    emit sig_screenshot_open(true);

    if (shown && global_settings::instance()->screenshot_is_hide)
        window->hide();
    platform::after_windows_hidden(this, [this] { open_screenshot_overlay(); });
}

void record_gmain::open_screenshot_overlay()
{
    // The overlay covers the monitor under the pointer, which may be one half of an output.
    const std::optional<platform::monitor_info> monitor = platform::monitor_at(platform::to_device(QCursor::pos()));
    if (!monitor) {
        LOG(WARNING) << "no monitor for the screenshot";
        save_screenshot({}, false);
        return;
    }
    obs_manage::instance()->grab_monitor(monitor->index, [this, taken = *monitor](const QImage& picture) {
        if (!m_screenshot)
            return;
        // The picture takes a few frames, and the monitor may move or go meanwhile: the overlay goes where it is now.
        const std::optional<platform::monitor_info> now = platform::monitor_with_identity(taken.identity);
        if (!now) {
            LOG(WARNING) << "the monitor of the screenshot has gone";
            save_screenshot({}, false);
            return;
        }
        // At another size the picture is no longer what the monitor shows.
        show_screenshot_overlay(now->device.size() == taken.device.size() ? picture : QImage(), *now);
    });
}

void record_gmain::show_screenshot_overlay(const QImage& picture, const platform::monitor_info& monitor)
{
    QPixmap desktop = QPixmap::fromImage(picture);
    if (desktop.isNull()) {
        LOG(WARNING) << "the screen source has no picture; the screenshot shows the screen as it is";
        desktop = platform::grab_monitor(monitor);
    }
    desktop.setDevicePixelRatio(monitor.screen->devicePixelRatio());
    auto* overlay = new capture_screen(desktop, monitor.device);
    m_screenshot->overlay = overlay;
    connect(overlay, &capture_screen::sig_capture_finish, this, &record_gmain::save_screenshot);
    overlay->show();
}

void record_gmain::save_screenshot(const QPixmap& img, bool pin)
{
    const screenshot_request request = m_screenshot.value_or(screenshot_request());
    QJsonObject row;
    const QString path = img.isNull() ? QString() : store_screenshot(img, &row);
    // An open library shows it at once.
    if (!path.isEmpty())
        add_media_item(row, 0);
    // Done before the note, which waits for the user: meanwhile the next screenshot may begin.
    if (request.overlay)
        request.overlay->deleteLater();
    m_screenshot.reset();
    emit sig_screenshot_open(false);

    if (request.window) {
        platform::show_restored(request.window);
        if (!path.isEmpty() && !pin && global_settings::instance()->capture_tool_messagebox)
            offer_screenshot_folder(path, request.window);
    }
}

void record_gmain::offer_screenshot_folder(const QString& path, QWidget* window)
{
    // The window may be replaced while the note is open, and takes the note with it.
    const QPointer<QDialog> note = new capturescreen_messagebox(window);
    m_screenshot_note = note;
    hotkey_mng::instance()->let_through(hotkey_action::screenshot, note);
    note->adjustSize();
    if (note->exec() == QDialog::Accepted)
        open_file_folder_and_select_file(path);
    delete note;
}
