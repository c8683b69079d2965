#pragma once

#include "record_control_bar/bar_popup.h"
#include "record_control_bar/record_types.h"

#include <memory>

namespace Ui {
class output_device_settingClass;
}

/// The pop-up that switches the webcam overlay, the system sound and the microphone of the running recording.
class output_device_setting : public bar_popup
{
    Q_OBJECT

public:
    explicit output_device_setting(QWidget* parent = nullptr);
    /// Clears the devices' states in device_config, unless they belong to the next recording already.
    ~output_device_setting() override;

    /// Takes a record_mode_id, and shows device_config. Nothing reaches the engine.
    void set_mode(int mode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct sound_control;

    void refresh_webcam();
    void toggle_webcam();
    sound_control speaker() const;
    sound_control microphone() const;

    const std::unique_ptr<Ui::output_device_settingClass> ui;
    int mode = record_mode_screen;
};
