#pragma once

#include "audio_source_card.h"

/// The system sound's card. It loads its list once; switching it off sets the volume to 0.
class record_sound_box : public audio_source_card
{
    Q_OBJECT

public:
    explicit record_sound_box(QWidget* parent = nullptr);

signals:
    /// The user clicked the switch.
    void sig_speaker_is_open(bool open);

protected:
    void apply_device(const QString& id) override;
    void apply_volume(float volume) override;
    void silence() override;
    void announce_switch(bool open) override { emit sig_speaker_is_open(open); }
    void retranslate() final { set_title(tr("System Sound")); }
};
