// The settings dialog's record folder, formats and qualities.

#include "record_setting/record_setting.h"
#include "ui_record_setting.h"

#include "downloader/core/DownloaderStoragePath.h"
#include "record_setting/store_setting.h"
#include "record_setting/video_quality.h"
#include "ui_common_component/custom_wgt/folder_chooser.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "utils/cwgt_utils.h"
#include "utils/offered_settings.h"
#include "vesk_core/GAnalytics.h"

namespace {

// The record folder's text is shortened to this width before the label shows it.
constexpr int path_width = 240;

void show_quietly(QComboBox* box, const QString& text)
{
    // Blocking the signals keeps a value that is merely shown from running the currentTextChanged
    // handler, which would save it, check it against the screen or reset the sample rate.
    const QSignalBlocker quiet(box);
    box->setCurrentText(text);
}

} // namespace

// These pairs drive both the wiring in init_combo_boxes() and the display in refresh_output(), so
// a box listed here is saved and refreshed alike.
record_setting::bindings<QComboBox, QString> record_setting::combo_boxes() const
{
    return {
        {ui->cobox_video_format, &global_settings::video_format},
        {ui->cobox_video_quality, &global_settings::video_quality},
        {ui->cobox_video_rate, &global_settings::video_fps},
        {ui->cobox_audio_format, &global_settings::audio_format},
        {ui->cobox_audio_bitrate, &global_settings::audio_bitrate},
        {ui->cobox_audio_sample_rate, &global_settings::audi_sample_rate},
        {ui->cobox_screen_shot, &global_settings::screenshot_format},
    };
}

void record_setting::init_combo_boxes()
{
    // The lists are filled before the signals are connected: the first item added to an empty box
    // becomes current, and a connected handler would store it over the saved setting.
    ui->cobox_video_format->addItems(offered::video_formats());
    ui->cobox_video_quality->addItems(offered::video_qualities());
    ui->cobox_video_rate->addItems(offered::frame_rates());
    ui->cobox_audio_format->addItems(offered::audio_formats());
    ui->cobox_audio_bitrate->addItems(offered::audio_bitrates());
    ui->cobox_audio_bitrate->setCurrentText("128K");
    ui->cobox_screen_shot->addItems(offered::screenshot_formats());

    // The sample rate box is wired here but still empty, because its entries depend on the audio
    // format; offer_sample_rates() fills it.
    for (const auto& [box, field] : combo_boxes()) {
        frameless::make_flat_list(box);
        // The init-capture copies the member pointer, since C++17 lambdas cannot capture a
        // structured binding by name.
        connect(box, &QComboBox::currentTextChanged, this, [this, field = field](const QString& text) {
            if (field == &global_settings::video_quality)
                on_quality_changed(text);
            else if (field == &global_settings::audio_format)
                on_audio_format_changed(text);
            else
                store_setting(field, text);
        });
    }
}

void record_setting::refresh_output()
{
    show_record_dir();
    // The rates must be listed before the loop, which can only select the stored rate if the box
    // already holds it.
    offer_sample_rates();
    for (const auto& [box, field] : combo_boxes())
        show_quietly(box, global_settings::instance()->*field);
}

void record_setting::offer_sample_rates()
{
    const global_settings* settings = global_settings::instance();
    QComboBox* box = ui->cobox_audio_sample_rate;
    // Without the blocker, clear() would report an empty text, the handler would store that as the
    // sample rate, and the stored rate would be gone before it is selected below.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(offered::sample_rates(settings->audio_format));
    box->setCurrentText(settings->audi_sample_rate);
}

void record_setting::on_quality_changed(const QString& quality)
{
    // The event is sent for each choice, including one that is refused below.
    GAnalytics::instance()->sendEvent("setting_output_quality_" + quality);
    // On a 1920x1080 screen "1080P" is stored, while "2K" is refused because 1920 is less than
    // 2560.
    if (screen_meets_quality(cwgt_utils::get_screen_rect(true).size(), quality)) {
        store_setting(&global_settings::video_quality, quality);
        return;
    }
    // The box already displays the refused quality, so the stored one is put back, quietly, or
    // this handler would run again for it.
    show_quietly(ui->cobox_video_quality, global_settings::instance()->video_quality);
    show_notice(tr("Monitor doesn't meet the chosen resolution. Select a different quality instead."));
}

void record_setting::on_audio_format_changed(const QString& format)
{
    // The best rate, which every format takes.
    store_setting(&global_settings::audi_sample_rate, offered::sample_rates(format).constLast());
    // Both settings have to be stored before offer_sample_rates(), which reads the format to build
    // the list and the rate to select from it.
    store_setting(&global_settings::audio_format, format);
    offer_sample_rates();
}

void record_setting::on_select_record_dir()
{
    const QString folder = folder_chooser::choose(this, global_settings::instance()->record_path);
    // An empty result leaves the setting, the download path and the label as they were.
    if (folder.isEmpty())
        return;
    store_setting(&global_settings::record_path, folder);
    set_download_storage_path(folder);
    show_record_dir();
}

void record_setting::show_record_dir()
{
    // The label's font comes from the style sheet once the label is polished; measuring earlier
    // would shorten the path for the wrong font.
    ui->lab_path->ensurePolished();
    ui->lab_path->setText(
        cwgt_utils::elided_text(global_settings::instance()->record_path, ui->lab_path->font(), path_width));
}
