/*
 * Carries the state of a page's two sound cards to device_config, and to and from the advanced
 * audio dialog. The struct holds nothing but two pointers, so its methods can be const while they
 * change the cards, and a copy of it acts on the same cards.
 */
#include "sound_cards.h"

#include "record_microphone_box.h"
#include "record_sound_box.h"
#include "record_start.h"

#include "audio_advanced_options.h"
#include "main_frame/record_gmain.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"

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
    // The `::` in the call below selects the free function from record_start.h; the bare name
    // would find this method, which takes no arguments.
    QString mic_id;
    float mic_volume = 0;
    microphone->get_device(mic_id, mic_volume);
    ::write_device_config(microphone->is_open(), mic_volume, speaker->is_open(), speaker->volume(), mic_id);
}

// Returns as soon as the dialog is shown; the outcome arrives later in the lambda, for OK and
// otherwise alike.
void sound_cards::open_more_options(QWidget* opener, std::function<void()> done) const
{
    auto* mask = new mask_wgt({"record_main_frame"}, record_gmain::instance()->main_widget());
    auto* dialog = new audio_advanced_options(opener->window());
    QString mic_id;
    QString speaker_id;
    float mic_volume = 0;
    float speaker_volume = 0;
    microphone->get_device(mic_id, mic_volume);
    speaker->get_device(speaker_id, speaker_volume);

    // The lambda outlives this call, so it holds copies of the card pointers and of `done` instead
    // of `this`. With `opener` as context, the connection ends when that widget is destroyed.
    QObject::connect(dialog, &audio_advanced_options::sig_clicked_ok, opener, [=, cards = *this](bool ok) {
        if (ok) {
            QString chosen_mic;
            QString chosen_speaker;
            float chosen_mic_volume = 0;
            float chosen_speaker_volume = 0;
            dialog->get_audio_devices(&chosen_mic, &chosen_speaker, &chosen_mic_volume, &chosen_speaker_volume);
            cards.speaker->set_device(chosen_speaker, chosen_speaker_volume);
            cards.microphone->set_device(chosen_mic, chosen_mic_volume);
            // "Without Sound" in the dialog switches the card off.
            if (chosen_speaker.isEmpty())
                cards.speaker->set_open(false);
            // An empty id means no device was chosen. Switching off comes after set_device(), so
            // that off is the state that remains.
            if (chosen_mic.isEmpty())
                cards.microphone->set_open(false);
        }
        // The dialog opened its devices whatever the switches said.
        for (audio_source_card* card : std::initializer_list<audio_source_card*>{cards.speaker, cards.microphone}) {
            // Not redundant: the switch is off already, but the call is repeated for its effect on
            // the engine's device.
            if (!card->is_open())
                card->set_open(false);
        }
        // Calling an empty std::function would throw, and `done` is empty by default.
        if (done)
            done();
        // The dialog is still emitting the signal that runs this code, so it must not be deleted
        // on the spot.
        mask->deleteLater();
        dialog->deleteLater();
    });
    dialog->set_audio_devices(mic_id, speaker_id, mic_volume, speaker_volume);
    dialog->show();
}
