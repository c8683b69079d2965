#pragma once

#include <functional>

class QWidget;
class record_microphone_box;
class record_sound_box;

/// What every page does with its pair of sound cards.
struct sound_cards {
    record_microphone_box* microphone;
    record_sound_box* speaker;

    bool any_open() const;
    /// System sound on and microphone off, as a page opens and after a recording.
    void reset() const;
    /// Copies the cards' switches and volumes into device_config.
    void write_device_config() const;
    /// Opens the advanced audio options over the dimmed main window; OK gives their choice to the cards. However it
    /// ends, a card that is off takes its device out of the engine again, and then `done` runs.
    void open_more_options(QWidget* opener, std::function<void()> done = {}) const;
};
