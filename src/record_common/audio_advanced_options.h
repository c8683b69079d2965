#pragma once

#include "ui_common_component/custom_wgt/card_dialog.h"

#include <memory>

class QSound;

namespace Ui {
class audio_advanced_optionsClass;
}

/// "More Options": the sound devices with their live levels and volumes, noise reduction, sound enhancement and a test
/// sound. A chosen device goes to the engine at once, unsaved; Cancel restores the saved choice. The opener reads the
/// choice after OK and deletes the dialog in either case.
class audio_advanced_options : public card_dialog
{
    Q_OBJECT

public:
    explicit audio_advanced_options(QWidget* parent = nullptr);
    ~audio_advanced_options() override;

    /// Fills the lists and applies their choice. An empty id is "no device"; volumes run from 0 to full_volume.
    void set_audio_devices(const QString& mic_id, const QString& speaker_id, float mic_volume, float speaker_volume);
    void get_audio_devices(QString* mic_id, QString* speaker_id, float* mic_volume, float* speaker_volume) const;

signals:
    /// Once: true for OK, false for Cancel and every way of closing.
    void sig_clicked_ok(bool ok = false);

public:
    void on_play_test_music();
    void on_stop_test_music();
    void on_clicked_cancel_btn();
    void on_clicked_ok_btn();
    void speaker_volume_cb(float val);
    void microphone_volume_cb(float val);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fill_microphone_list(const QString& mic_id);
    void fill_speaker_list(const QString& speaker_id);
    void apply_speaker_device(const QString& id);
    void apply_microphone_device(const QString& id);
    void on_list_changed(bool mic, int index);
    void fit_test_button();

    const std::unique_ptr<Ui::audio_advanced_optionsClass> ui;
    std::unique_ptr<QSound> m_test_sound;
    bool m_answered = false;
};
