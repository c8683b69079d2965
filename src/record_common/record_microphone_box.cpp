/*
 * Ties the shared card to the engine's microphone calls; the base class decides when each is made.
 */
#include "record_microphone_box.h"

#include "record_sdk/obs_manage.h"

record_microphone_box::record_microphone_box(QWidget* parent)
    : audio_source_card(
          {microphone_source_id, "com_mic_dev", ":/image/icon_mic_open.png", ":/image/icon_mic_close.png", false},
          parent)
{
    retranslate();
}

void record_microphone_box::apply_device(const QString& id)
{
    obs_manage::instance()->set_microphone_device(id, true);
}

void record_microphone_box::apply_volume(float volume)
{
    obs_manage::instance()->set_microphone_volume(volume, true);
}

void record_microphone_box::silence()
{
    // Since this removes the microphone, switching on again has to set the device as well as the
    // volume, which set_open() does.
    obs_manage::instance()->remove_microphone(true);
}
