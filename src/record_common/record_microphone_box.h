#pragma once

#include "audio_source_card.h"

/// The microphone's card. Its list is empty until load_devices(); switching it off closes the device.
class record_microphone_box : public audio_source_card
{
    Q_OBJECT

public:
    explicit record_microphone_box(QWidget* parent = nullptr);

signals:
    /// The user clicked the switch.
    void sig_microphone_is_open(bool open);

protected:
    void apply_device(const QString& id) override;
    void apply_volume(float volume) override;
    void silence() override;
    void announce_switch(bool open) override { emit sig_microphone_is_open(open); }
    void retranslate() final { set_title(tr("Microphone")); }
};
