/*
 * Ties the shared card to the engine's speaker calls and fills the device list on construction,
 * leaving the switch off.
 */
#include "record_sound_box.h"

#include "record_sdk/obs_manage.h"

record_sound_box::record_sound_box(QWidget* parent)
    : audio_source_card(
          {speaker_source_id, "com_sound_dev", ":/image/icon_audio_open.png", ":/image/icon_audio_close.png", true},
          parent)
{
    retranslate();
    load_devices();
}

void record_sound_box::apply_device(const QString& id)
{
    obs_manage::instance()->set_speaker_device(id, true);
}

void record_sound_box::apply_volume(float volume)
{
    obs_manage::instance()->set_speaker_volume(volume, true);
}

void record_sound_box::silence()
{
    // The slider keeps its value, so set_open(true) can bring the former volume back.
    apply_volume(0);
}
