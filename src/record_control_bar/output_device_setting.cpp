/*
 * Runs the webcam, speaker and microphone switches of a recording's pop-up. The state lives in the
 * shared device_config, and the widgets mirror it. A sound_control ties one button and slider to
 * their fields and engine functions, so both sound devices go through the same code. A click flips
 * the field, opens a source if there is none, sets the volume and redraws the button; a slider
 * move goes straight to the engine.
 */
#include "record_control_bar/output_device_setting.h"

#include "record_sdk/device_config.h"
#include "record_sdk/obs_manage.h"
#include "record_sdk/video_devices.h"
#include "ui_output_device_setting.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

namespace {

constexpr int pointer_x = 460;

struct device_icons {
    const char* unavailable;
    const char* on;
    const char* off;

    void apply(QWidget* button, bool available, bool is_on) const
    {
        // A device that is not available shows as such even if its switch is on.
        const char* path = !available ? unavailable : is_on ? on : off;
        button->setStyleSheet(QString("border:0px;border-image:url(%1);").arg(path));
    }
};

constexpr device_icons webcam_icons{":/image/record_ctrl/icon_cam_d.png", ":/image/record_ctrl/icon_cam_open.png",
                                    ":/image/record_ctrl/icon_cam_close.png"};
constexpr device_icons speaker_icons{":/image/record_ctrl/icon_speaker_d.png", ":/image/record_ctrl/icon_speaker_n.png",
                                     ":/image/record_ctrl/icon_speaker_close.png"};
constexpr device_icons microphone_icons{":/image/record_ctrl/icon_mic_d.png", ":/image/record_ctrl/icon_mic_n.png",
                                        ":/image/record_ctrl/icon_mic_close.png"};

} // namespace

/// One sound device: its button and slider, and its fields of device_config.
struct output_device_setting::sound_control {
    QPushButton* button;
    QSlider* slider;
    device_icons icons;
    // References into device_config: toggle() can change the shared state although it is const,
    // and every copy of this struct sees the same fields.
    bool& present;
    bool& on;
    const float& volume;
    const QString& device_id; ///< What is opened when no source is; empty for the default device.
    void (obs_manage::*set_engine_volume)(float value, bool save);
    bool (obs_manage::*has_engine_source)() const;
    void (obs_manage::*open_engine_device)(const QString& device_id, bool save);

    void set_volume(int value) const { (obs_manage::instance()->*set_engine_volume)(float(value), true); }

    /// A side that the page left closed, such as a microphone switched off on its card, is opened to be recorded
    /// from now on. False when it cannot be.
    bool open_source() const
    {
        obs_manage* engine = obs_manage::instance();
        if ((engine->*has_engine_source)())
            return true;
        (engine->*open_engine_device)(device_id.isEmpty() ? QString(default_sound_device) : device_id, true);
        // Asked again, because this is what tells whether the device has opened.
        if (!(engine->*has_engine_source)())
            return false;
        const device_config* devices = device_config::instance();
        // Both flags are passed for the filters. toggle() sets its own before it opens the source,
        // so the new side already counts as on here.
        engine->apply_audio_filters(devices->mic_on, devices->speaker_on);
        return true;
    }

    void refresh() const
    {
        icons.apply(button, present, on);
        button->setEnabled(present);
        // While the device is off the slider is locked, so that moving it cannot send a volume to
        // the engine and make the device heard again.
        slider->setEnabled(present && on);
    }

    void load() const
    {
        refresh();
        // Without the blocker, setValue() would emit valueChanged, and merely showing the stored
        // volume would set it in the engine.
        const QSignalBlocker blocker(slider);
        slider->setValue(int(volume));
    }

    void toggle() const
    {
        on = !on;
        if (on && !open_source()) {
            LOG(WARNING) << "a sound device could not be opened during the recording";
            // Clearing both makes refresh() show the device as unavailable and disable its button;
            // the volume below then becomes 0.
            on = present = false;
        }
        // Switching off mutes the source and leaves it open. The slider keeps its value: at 80,
        // off sends 0 and on sends 80 again.
        set_volume(on ? slider->value() : 0);
        refresh();
    }
};

output_device_setting::output_device_setting(QWidget* parent)
    : bar_popup(pointer_x, parent)
    , ui(std::make_unique<Ui::output_device_settingClass>())
{
    ui->setupUi(this);
    set_panel(ui->widget);
    connect(ui->btn_webcam, &QPushButton::clicked, this, &output_device_setting::toggle_webcam);
    for (const sound_control& sound : {speaker(), microphone()}) {
        // Captured by value, since the list's elements are gone after the loop.
        connect(sound.slider, &QSlider::valueChanged, this, [sound](int value) { sound.set_volume(value); });
        connect(sound.button, &QPushButton::clicked, this, [sound] { sound.toggle(); });
    }
}

output_device_setting::~output_device_setting()
{
    const global_settings* settings = global_settings::instance();
    if (settings->is_recording || settings->is_task_recording || obs_manage::instance()->is_recording())
        return;

    device_config* devices = device_config::instance();
    devices->has_webcam = devices->webcam_on = false;
    devices->has_mic = devices->mic_on = false;
    devices->has_speaker = devices->speaker_on = false;
    devices->mic_volume = devices->speaker_volume = 0;
    // With an empty id, open_source() takes the default device.
    devices->recording_mic_id.clear();
}

void output_device_setting::set_mode(int mode)
{
    // Stored first, because refresh_webcam() reads it.
    this->mode = mode;
    refresh_webcam();
    speaker().load();
    microphone().load();
}

void output_device_setting::showEvent(QShowEvent*)
{
    refresh_webcam(); // Its hot key may have switched it.
}

void output_device_setting::refresh_webcam()
{
    // Only a screen recording has a webcam overlay.
    device_config* devices = device_config::instance();
    // In the other modes the button is disabled even if a camera is connected.
    devices->has_webcam = mode == record_mode_screen && !camera_names().isEmpty();
    ui->btn_webcam->setEnabled(devices->has_webcam);
    webcam_icons.apply(ui->btn_webcam, devices->has_webcam, devices->webcam_on);
}

void output_device_setting::toggle_webcam()
{
    device_config* devices = device_config::instance();
    devices->webcam_on = !devices->webcam_on;
    // The id goes out as a temporary, so a slot that changes webcam_id does not alter its own
    // argument.
    emit devices->sig_open_webcam(devices->webcam_on, QString(devices->webcam_id));
    // Afterwards, because the page switches it off again if the camera does not open.
    refresh_webcam();
}

output_device_setting::sound_control output_device_setting::speaker() const
{
    device_config& devices = *device_config::instance();
    // The values follow the order of the struct's fields. has_speaker and speaker_on have the same
    // type, so swapping them would still compile.
    return {ui->btn_speaker,
            ui->speaker_slider,
            speaker_icons,
            devices.has_speaker,
            devices.speaker_on,
            devices.speaker_volume,
            devices.speaker_id,
            &obs_manage::set_speaker_volume,
            &obs_manage::has_speaker_source,
            &obs_manage::set_speaker_device};
}

output_device_setting::sound_control output_device_setting::microphone() const
{
    device_config& devices = *device_config::instance();
    // Built like speaker(), but the device is recording_mic_id, which the destructor clears.
    return {ui->btn_mic,
            ui->mic_slider,
            microphone_icons,
            devices.has_mic,
            devices.mic_on,
            devices.mic_volume,
            devices.recording_mic_id,
            &obs_manage::set_microphone_volume,
            &obs_manage::has_microphone_source,
            &obs_manage::set_microphone_device};
}
