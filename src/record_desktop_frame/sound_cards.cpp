#include "sound_cards.h"

#include "record_microphone_box.h"
#include "record_sound_box.h"
#include "record_start.h"

bool sound_cards::any_open() const
{
    return microphone->is_open() || speaker->is_open();
}

void sound_cards::reset() const
{
    microphone->set_open(false);
    speaker->set_open(true);
}

void sound_cards::write_device_config() const
{
    ::write_device_config(microphone->is_open(), microphone->volume(), speaker->is_open(), speaker->volume());
}

void sound_cards::open_more_options() const
{
    // WIRE(audio_advanced_options): mask the main widget, show the dialog filled from the cards, set_device on OK
}
