// The region screenshot, from the request to the note that follows it.

#include "main_frame/record_gmain.h"

#include "main_frame/screenshot_store.h"
#include "platform/desktop/window_effects.h"
#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_core/desktop.h"

void record_gmain::take_screenshot(QWidget* window)
{
    if (m_screenshot)
        return;

    if (!window)
        window = m_main_frame;
    const bool shown = window && !window->isHidden() && !window->isMinimized();
    m_screenshot = screenshot_request{shown ? window : nullptr, nullptr};
    GAnalytics::instance()->sendEvent("click_screenshot");

    if (shown && global_settings::instance()->screenshot_is_hide) {
        window->hide();
        platform::after_windows_hidden(this, [this] { open_screenshot_overlay(); });
    } else {
        open_screenshot_overlay();
    }
}

void record_gmain::open_screenshot_overlay()
{
    // WIRE(capture_screen): m_screenshot->overlay = a new one; connect sig_capture_finish to save_screenshot; show()
}

void record_gmain::save_screenshot(const QPixmap& img, bool pin)
{
    const screenshot_request request = m_screenshot.value_or(screenshot_request());
    const QString path = img.isNull() ? QString() : store_screenshot(img);

    if (request.window) {
        request.window->show();
        if (!path.isEmpty() && !pin && global_settings::instance()->capture_tool_messagebox)
            offer_screenshot_folder(path, request.window);
    }

    if (request.overlay)
        request.overlay->deleteLater();
    m_screenshot.reset();
}

void record_gmain::offer_screenshot_folder([[maybe_unused]] const QString& path, [[maybe_unused]] QWidget* window)
{
    // WIRE(capturescreen_messagebox): over `window`, adjustSize(), exec(); if accepted
    // open_file_folder_and_select_file(path)
}
