#pragma once

#include "record_common/audio_levels.h"
#include "record_common/sound_cards.h"
#include "ui_common_component/record_base_frame.h"

#include <memory>

namespace Ui {
class record_music_frameClass;
}

/// The audio page: system sound and microphone cards beside a level animation. It records the sound alone; the
/// floating control bar ends the recording.
class record_music_frame : public record_base_frame
{
    Q_OBJECT

public:
    /// Which source the animation follows.
    enum level_source_id { level_none = 0, level_speaker = 1, level_microphone = 2 };

    explicit record_music_frame(QWidget* parent = nullptr);
    ~record_music_frame() override;

    /// The argument makes no difference: the page follows system sound, with the microphone off.
    void set_idle(bool idle) override;
    void bind_hotkeys(bool bind) override;

    /// Returns after the countdown, and answers whether a recording has started.
    bool start_record();
    /// Emits and answers whether a card is on.
    bool update_record_enabled();
    int level_source() const { return m_level_source; }

    /// One level report each, in dBFS, on the GUI thread.
    void speaker_volume_cb(float level);
    void microphone_volume_cb(float level);

    /// A press on a card selects it.
    void on_cur_choose_box();

signals:
    void sig_is_enable_record(bool enable);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void follow_levels(bool on);
    void collect(level_source_id source, int level);
    /// After any change of the cards: which source is followed, and whether Start is enabled.
    void cards_changed(bool reset_animation);
    void on_hotkey(const QString& action);
    void on_recording_stopped();

    const std::unique_ptr<Ui::record_music_frameClass> ui;
    sound_cards m_sound{};
    level_source_id m_level_source = level_none;
    audio_levels::level_batch m_level_buffer{};
    int m_level_count = 0;
};
