// The home page's tiles and tools.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "main_window/ImageNewFunctionDialog.h"
#include "platform/base/deployment.h"
#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"

namespace {

constexpr int corner_radius = 8;
constexpr int english_screenshot_width = 222;
constexpr int translated_screenshot_width = 240;
constexpr auto accent = "#FF7D38";

// The second and third icons are the same picture, and the last two text colours are both the
// accent, so those two states look alike.
void style_tile(image_btn_vertical* tile, const char* icon, const char* hover_icon)
{
    tile->set_radius(corner_radius);
    tile->set_spacing(1);
    tile->set_contents_margins(0, 13, 0, 0);
    tile->set_icons(icon, hover_icon, hover_icon);
    tile->set_text_style("16", "Poppins Semibold", "400", "#797979", accent, accent);
}

void style_tool(image_btn_level* tool, const char* icon, const char* hover_icon)
{
    // White in all three states: only the icon and the text change.
    tool->set_background_colors(Qt::white, Qt::white, Qt::white);
    tool->set_radius(corner_radius);
    tool->set_icons(icon, hover_icon, hover_icon);
    tool->set_text_style("14", "Poppins", "400", "#5C5C5C", accent, accent);
    tool->set_contents_margins(14, 0, 0, 0);
    tool->set_spacing(7);
}

// The lambda keeps the pointer `usage_event`, not a copy of the text, so pass a string that lives
// as long as the tile, such as a literal.
void open_on_click(image_btn_vertical* tile, frame_kind kind, const char* usage_event)
{
    QObject::connect(tile, &image_btn_vertical::clicked, tile, [kind, usage_event] {
        record_gmain::instance()->change_frame(kind);
        GAnalytics::instance()->sendEvent(usage_event);
    });
}

} // namespace

void record_main_frame::init_home_tiles()
{
    style_tile(ui->btn_screen, ":/image/icon_screen_n.png", ":/image/icon_screen_h.png");
    style_tile(ui->btn_window, ":/image/icon_window_n.png", ":/image/icon_window_h.png");
    style_tile(ui->btn_audio, ":/image/icon_audio_n.png", ":/image/icon_audio_h.png");
    style_tile(ui->btn_webcam, ":/image/icon_webcam_n.png", ":/image/icon_webcam_h.png");
    style_tile(ui->btn_streaming, ":/image/download/icon_stream_n.png", ":/image/download/icon_stream_p.png");
    style_tile(ui->btn_device, ":/image/icon_device_n.png", ":/image/icon_device_p.png");
    // Only the visibility depends on the deployment; the tile is styled and connected either way.
    ui->btn_streaming->setVisible(platform::deployment::flag("show_streaming"));

    // This tile turns no page and sends no usage event here; it opens the request form, as the
    // upcoming tools do.
    connect(ui->btn_device, &image_btn_vertical::clicked, this, &record_main_frame::show_feature_dialog);
    open_on_click(ui->btn_screen, frame_screen, "click_screen");
    open_on_click(ui->btn_window, frame_window, "click_window");
    open_on_click(ui->btn_webcam, frame_webcam, "click_webcam");
    open_on_click(ui->btn_audio, frame_audio, "click_audio");
    open_on_click(ui->btn_streaming, frame_streaming, "click_streaming");
}

void record_main_frame::init_more_tools()
{
    style_tool(ui->btn_screen_shot, ":/image/icon_screenshot_n.png", ":/image/icon_screenshot_h.png");
    style_tool(ui->btn_teleprompter, ":/image/icon_teleprompter.png", ":/image/icon_teleprompter_h.png");
    style_tool(ui->btn_ai_subtitles, ":/image/icon_ai.png", ":/image/icon_ai_h.png");

    connect(ui->btn_screen_shot, &image_btn_level::sig_mouse_click, this,
            [this] { record_gmain::instance()->take_screenshot(this); });
    for (image_btn_level* upcoming : {ui->btn_teleprompter, ui->btn_ai_subtitles})
        connect(upcoming, &image_btn_level::sig_mouse_click, this, &record_main_frame::show_feature_dialog);
}

// Called through set_texts() at start-up and again after a language change, so a text set only in
// init_home_tiles() would stay in the old language.
void record_main_frame::set_home_texts()
{
    ui->btn_screen->set_text(tr("Screen"));
    ui->btn_window->set_text(tr("Window"));
    ui->btn_audio->set_text(tr("Audio"));
    ui->btn_webcam->set_text(tr("Webcam"));
    ui->btn_streaming->set_text(tr("Streaming"));
    ui->btn_device->set_text(tr("Device"));

    ui->btn_screen_shot->set_text(tr("Screenshot"));
    ui->btn_teleprompter->set_text(tr("Teleprompter"));
    ui->btn_ai_subtitles->set_text(tr("AI Subtitles"));
    for (image_btn_level* upcoming : {ui->btn_teleprompter, ui->btn_ai_subtitles})
        upcoming->show_badge(tr("Upcoming"));

    // The language comes from the settings, so these must hold the new one before the
    // LanguageChange event arrives. English gets a width of 222, any other language 240.
    const bool english = global_settings::instance()->language == language_english;
    ui->btn_screen_shot->setFixedWidth(english ? english_screenshot_width : translated_screenshot_width);
}

void record_main_frame::show_feature_dialog()
{
    // Declared before the dialog and so destroyed after it: the body stays dimmed until the dialog
    // is gone.
    const mask_wgt mask = dim_body();
    ImageNewFunctionDialog dialog(this);
    // Uses the size that the dialog has before it is shown: in a window 1000 wide, a dialog 400
    // wide starts 500 - 200 = 300 from the left edge.
    center_on_window(dialog);
    dialog.exec();
}
