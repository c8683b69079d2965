#include "audio_advanced_options.h"

#include "audio_levels.h"
#include "device_lists.h"
#include "record_sdk/device_config.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "ui_audio_advanced_options.h"
#include "utils/global_settings.h"

#include <QCloseEvent>
#include <QSound>

#include <algorithm>
#include <cmath>

namespace {

constexpr int drag_height = 365;
constexpr int test_button_padding = 24;
/// Where the form's Test button ends: longer words make it grow to the left, so that it stays inside the card.
constexpr int test_button_right = 544;
constexpr int clear_bars_after_ms = 100;
constexpr float bars_off_db = 100;
constexpr char no_device[] = QT_TRANSLATE_NOOP("audio_advanced_options", "Without Sound");

} // namespace

audio_advanced_options::audio_advanced_options(QWidget* parent)
    : card_dialog(drag_height, parent)
    , ui(std::make_unique<Ui::audio_advanced_optionsClass>())
{
    ui->setupUi(m_mainFrame);
    fit_to_form();
    fit_test_button();
    style_as_primary(ui->btn_ok);
    style_as_secondary(ui->btn_cancel);
    device_lists::style_list(ui->com_sound, "#5C5C5C");
    device_lists::style_list(ui->com_microphone, "#5C5C5C");

    const global_settings* settings = global_settings::instance();
    ui->check_enhancement->setChecked(settings->is_open_agc);
    ui->check_noise->setChecked(settings->is_open_ans);

    connect(ui->btn_ok, &QPushButton::clicked, this, &audio_advanced_options::on_clicked_ok_btn);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &audio_advanced_options::on_clicked_cancel_btn);
    connect(ui->btn_close, &QPushButton::clicked, this, &audio_advanced_options::on_clicked_cancel_btn);
    connect(ui->btn_test, &QPushButton::clicked, this, &audio_advanced_options::on_play_test_music);
    connect(ui->com_microphone, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_list_changed(true, index); });
    connect(ui->com_sound, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_list_changed(false, index); });
}

audio_advanced_options::~audio_advanced_options()
{
    obs_manage* engine = obs_manage::instance();
    disconnect(engine, &obs_manage::sig_speaker_volume, this, nullptr);
    disconnect(engine, &obs_manage::sig_microphone_volume, this, nullptr);
}

void audio_advanced_options::set_audio_devices(const QString& mic_id, const QString& speaker_id, float mic_volume,
                                               float speaker_volume)
{
    ui->slider_microphone->setValue(static_cast<int>(mic_volume));
    ui->slider_sound->setValue(static_cast<int>(speaker_volume));
    fill_microphone_list(mic_id);
    fill_speaker_list(speaker_id);
}

void audio_advanced_options::get_audio_devices(QString* mic_id, QString* speaker_id, float* mic_volume,
                                               float* speaker_volume) const
{
    *mic_id = ui->com_microphone->currentData().toString();
    *speaker_id = ui->com_sound->currentData().toString();
    *mic_volume = float(ui->slider_microphone->value());
    *speaker_volume = float(ui->slider_sound->value());
}

void audio_advanced_options::fill_microphone_list(const QString& mic_id)
{
    const QSignalBlocker blocker(ui->com_microphone);
    QComboBox* list = ui->com_microphone;
    list->clear();
    const QMap<QString, QString> devices = device_lists::audio_devices(microphone_source_id);
    if (devices.isEmpty()) {
        list->addItem(tr(no_device));
        list->setEnabled(false);
        return;
    }
    int chosen = -1;
    for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
        list->addItem(device_lists::shown_name(device.key()), device.value());
        if (device.value() == mic_id)
            chosen = list->count() - 1;
    }
    list->addItem(tr(no_device));
    if (mic_id.isEmpty())
        chosen = list->count() - 1;
    list->setCurrentIndex(chosen);
    apply_microphone_device(list->currentData().toString());
}

void audio_advanced_options::fill_speaker_list(const QString& speaker_id)
{
    const QSignalBlocker blocker(ui->com_sound);
    QComboBox* list = ui->com_sound;
    list->clear();
    const QMap<QString, QString> devices = device_lists::audio_devices(speaker_source_id);
    if (devices.isEmpty()) {
        list->addItem(tr(no_device));
        list->setEnabled(false);
        return;
    }
    int chosen = 0;
    for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
        list->addItem(device_lists::shown_name(device.key()), device.value());
        if (device.value() == speaker_id)
            chosen = list->count() - 1;
    }
    list->addItem(tr(no_device));
    if (speaker_id.isEmpty())
        chosen = list->count() - 1;
    list->setCurrentIndex(chosen);
    apply_speaker_device(list->currentData().toString());
}

void audio_advanced_options::apply_speaker_device(const QString& id)
{
    obs_manage* engine = obs_manage::instance();
    if (id.isEmpty()) {
        engine->set_speaker_volume(0, false);
        return;
    }
    engine->set_speaker_device(id, false);
    engine->set_speaker_volume(float(ui->slider_sound->value()), false);
    disconnect(engine, &obs_manage::sig_speaker_volume, nullptr, nullptr);
    connect(engine, &obs_manage::sig_speaker_volume, this, &audio_advanced_options::speaker_volume_cb);
}

void audio_advanced_options::apply_microphone_device(const QString& id)
{
    obs_manage* engine = obs_manage::instance();
    if (id.isEmpty()) {
        engine->remove_microphone(false);
        return;
    }
    engine->set_microphone_device(id, false);
    engine->set_microphone_volume(float(ui->slider_microphone->value()), false);
    disconnect(engine, &obs_manage::sig_microphone_volume, nullptr, nullptr);
    connect(engine, &obs_manage::sig_microphone_volume, this, &audio_advanced_options::microphone_volume_cb);
}

void audio_advanced_options::on_list_changed(bool mic, int index)
{
    const QComboBox* list = mic ? ui->com_microphone : ui->com_sound;
    const QString id = list->itemData(index).toString();
    if (mic)
        apply_microphone_device(id);
    else
        apply_speaker_device(id);
    // The last level of the previous device must not stay on screen.
    QTimer::singleShot(clear_bars_after_ms, this, [this, mic] {
        if (mic)
            microphone_volume_cb(bars_off_db);
        else
            speaker_volume_cb(bars_off_db);
    });
}

void audio_advanced_options::speaker_volume_cb(float val)
{
    ui->sound_waveform->set_level(audio_levels::lit_columns(val));
}

void audio_advanced_options::microphone_volume_cb(float val)
{
    ui->mic_waveform->set_level(audio_levels::lit_columns(val));
}

void audio_advanced_options::on_play_test_music()
{
    if (!m_test_sound) {
        m_test_sound = std::make_unique<QSound>(QCoreApplication::applicationDirPath() + "/test.wav");
        m_test_sound->setLoops(QSound::Infinite);
    }
    if (ui->btn_test->text() == tr("Test")) {
        ui->btn_test->setText(tr("Stop"));
        m_test_sound->play();
    } else {
        ui->btn_test->setText(tr("Test"));
        m_test_sound->stop();
    }
}

void audio_advanced_options::on_stop_test_music()
{
    if (m_test_sound)
        m_test_sound->stop();
}

void audio_advanced_options::on_clicked_ok_btn()
{
    if (std::exchange(m_answered, true))
        return;
    global_settings* settings = global_settings::instance();
    settings->is_open_ans = ui->check_noise->isChecked();
    settings->is_open_agc = ui->check_enhancement->isChecked();
    settings->save();
    on_stop_test_music();
    emit sig_clicked_ok(true);
}

void audio_advanced_options::on_clicked_cancel_btn()
{
    if (std::exchange(m_answered, true))
        return;
    obs_manage* engine = obs_manage::instance();
    const device_config* saved = device_config::instance();
    if (saved->mic_id.isEmpty())
        engine->remove_microphone(true);
    else
        engine->set_microphone_device(saved->mic_id, true);
    engine->set_microphone_volume(saved->mic_volume, true);
    engine->set_speaker_device(saved->speaker_id, true);
    engine->set_speaker_volume(saved->speaker_volume, true);
    if (saved->speaker_id.isEmpty())
        engine->set_speaker_volume(0, true);
    on_stop_test_music();
    emit sig_clicked_ok(false);
}

void audio_advanced_options::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(m_mainFrame);
        fit_test_button();
    }
    card_dialog::changeEvent(event);
}

void audio_advanced_options::closeEvent(QCloseEvent* event)
{
    // The opener deletes the dialog; closing it any other way is a Cancel.
    event->ignore();
    on_clicked_cancel_btn();
}

void audio_advanced_options::fit_test_button()
{
    // Wide enough for both of its words, so that it neither jumps nor clips when the test sound starts.
    QPushButton* button = ui->btn_test;
    button->ensurePolished();
    const QFontMetrics metrics = button->fontMetrics();
    const int width =
        std::max(metrics.horizontalAdvance(tr("Test")), metrics.horizontalAdvance(tr("Stop"))) + test_button_padding;
    button->setFixedWidth(width);
    button->move(test_button_right - width, button->y());
}
