#pragma once

#include <QObject>
#include <QString>

/// The devices chosen for recording and their present states. Lives for one run; GUI thread only.
class device_config : public QObject
{
    Q_OBJECT

public:
    static device_config* instance();

    /// Empty means none. A webcam is identified by its name.
    QString speaker_id;
    QString mic_id;
    QString webcam_id;
    /// The microphone that the page chose for the recording, also while it is off: the control bar's pop-up opens it
    /// when the microphone is switched on during the recording. Empty for the default device.
    QString recording_mic_id;

    bool has_webcam = false;
    bool webcam_on = false;
    bool has_mic = false;
    bool mic_on = false;
    float mic_volume = 0; ///< 0 to full_volume
    bool has_speaker = false;
    bool speaker_on = false;
    float speaker_volume = 0; ///< 0 to full_volume

signals:
    /// Asks the screen recording page to show or hide its webcam overlay.
    void sig_open_webcam(bool open, const QString& wencamid);

private:
    device_config() = default;
};
