#include "record_music_frame.h"

#include "main_frame/record_gmain.h"
#include "record_common/record_start.h"
#include "record_control_bar/record_types.h"
#include "record_sdk/obs_manage.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_record_music_frame.h"
#include "utils/global_settings.h"

namespace {

constexpr float lowest_speaker_db = -100;
constexpr int quiet_speaker_db = -93;

} // namespace

record_music_frame::record_music_frame(QWidget* parent)
    : record_base_frame(parent)
    , ui(std::make_unique<Ui::record_music_frameClass>())
{
    if (objectName().isEmpty())
        setObjectName("record_music_frameClass");
    ui->setupUi(this);
    ui->lab_default_music->setPixmap(QIcon(":/image/icon_music.png").pixmap(80, 80));
    ui->lab_default_music->hide();
    m_sound = {ui->wgt_mic, ui->wgt_speaker};

    connect(ui->wgt_speaker, &record_sound_box::sig_speaker_is_open, this,
            [this](bool open) { cards_changed(!open && !ui->wgt_mic->is_open()); });
    connect(ui->wgt_mic, &record_microphone_box::sig_microphone_is_open, this,
            [this](bool open) { cards_changed(!open); });
    for (audio_source_card* card : std::initializer_list<audio_source_card*>{ui->wgt_speaker, ui->wgt_mic}) {
        connect(card, &audio_source_card::sig_change_dev, this, [this] { cards_changed(true); });
        connect(card, &base_wgt::clicked, this, &record_music_frame::on_cur_choose_box);
        connect(card, &audio_source_card::sig_audio_more_option, this,
                [this] { m_sound.open_more_options(this, [this] { cards_changed(true); }); });
    }
    connect(ui->btn_back, &QPushButton::clicked, this, &record_music_frame::sig_go_home_page);
    ui->wgt_speaker->set_selected(true);
}

record_music_frame::~record_music_frame()
{
    // The engine's sound threads must not reach a page that is gone.
    follow_levels(false);
}

// The levels are followed while the page shows them, however it is left: its arrow, the side bar, a recording that
// hides the window, a hot key.
void record_music_frame::showEvent(QShowEvent* event)
{
    record_base_frame::showEvent(event);
    follow_levels(true);
}

void record_music_frame::hideEvent(QHideEvent* event)
{
    follow_levels(false);
    ui->animatio_wgt->reset_levels();
    record_base_frame::hideEvent(event);
}

void record_music_frame::set_idle(bool /*idle*/)
{
    ui->animatio_wgt->reset_levels();
    ui->wgt_speaker->set_open(true);
    ui->wgt_mic->load_devices();
    ui->wgt_mic->set_open(false);
    cards_changed(false);
}

void record_music_frame::bind_hotkeys(bool bind)
{
    hotkey_mng::instance()->bind(bind, this, &record_music_frame::on_hotkey);
}

bool record_music_frame::start_record()
{
    record_plan plan = page_plan(this, m_sound);
    plan.audio_only = true;
    const QString path = start_recording(plan);
    if (path.isEmpty())
        return false;
    show_floating_bar(record_mode_audio, path, monitor_of(plan), this, [this] { on_recording_stopped(); });
    return true;
}

bool record_music_frame::update_record_enabled()
{
    const bool enable = m_sound.any_open();
    emit sig_is_enable_record(enable);
    return enable;
}

void record_music_frame::on_cur_choose_box()
{
    ui->wgt_speaker->set_selected(false);
    ui->wgt_mic->set_selected(false);
    if (sender() && sender()->objectName() == "wgt_speaker")
        ui->wgt_speaker->set_selected(true);
    else
        ui->wgt_mic->set_selected(true);
}

void record_music_frame::follow_levels(bool on)
{
    obs_manage* engine = obs_manage::instance();
    if (!on) {
        engine->set_speaker_level_callback({});
        engine->set_microphone_level_callback({});
        return;
    }
    // The reports come on the engine's sound threads; the page takes them on its own.
    engine->set_speaker_level_callback([this](float level) {
        QMetaObject::invokeMethod(
            this, [this, level] { speaker_volume_cb(level); }, Qt::QueuedConnection);
    });
    engine->set_microphone_level_callback([this](float level) {
        QMetaObject::invokeMethod(
            this, [this, level] { microphone_volume_cb(level); }, Qt::QueuedConnection);
    });
}

void record_music_frame::speaker_volume_cb(float level)
{
    if (level < lowest_speaker_db)
        level = quiet_speaker_db;
    collect(level_speaker, audio_levels::whole_db(level));
}

void record_music_frame::microphone_volume_cb(float level)
{
    collect(level_microphone, audio_levels::whole_db(level));
}

void record_music_frame::collect(level_source_id source, int level)
{
    if (m_level_source != source)
        return;
    // Ten reports are shown, and the eleventh is dropped.
    if (m_level_count == audio_levels::levels_per_batch) {
        m_level_count = 0;
        ui->animatio_wgt->set_levels(m_level_buffer, false);
        return;
    }
    m_level_buffer[static_cast<size_t>(m_level_count++)] = level;
}

void record_music_frame::cards_changed(bool reset_animation)
{
    if (ui->wgt_mic->is_open())
        m_level_source = level_microphone;
    else
        m_level_source = ui->wgt_speaker->is_open() ? level_speaker : level_none;
    if (reset_animation)
        ui->animatio_wgt->reset_levels();
    update_record_enabled();
}

void record_music_frame::on_hotkey(const QString& action)
{
    if (action == hotkey_action::start_or_stop) {
        start_record();
    } else if (action == hotkey_action::screenshot)
        record_gmain::instance()->take_screenshot();
}

void record_music_frame::on_recording_stopped()
{
    m_sound.reset();
    cards_changed(false);
    if (global_settings::instance()->record_end_open_view) {
        record_gmain::instance()->change_frame(frame_files_after_recording);
        return;
    }
    bind_hotkeys(true);
    record_gmain::instance()->show_main_frame(true);
}
