#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

#include <QPointer>

#include <atomic>
#include <memory>

class recording_webcam;
class webcam_display;

namespace Ui {
class record_webcam_frame;
}

/// The webcam window: camera, size and sound devices with a live preview, and Start. A recording hides it and shows
/// the floating webcam window until it ends. The controller makes a new one each time.
class record_webcam_frame : public base_wgt
{
    Q_OBJECT

public:
    explicit record_webcam_frame(QWidget* parent = nullptr);
    ~record_webcam_frame() override;

    /// Lists the devices, opens the chosen camera for the preview and gives the engine the chosen sound devices.
    void set_idle();
    void bind_hotkeys(bool on);
    /// Brings the floating window of a running recording to the front.
    void raise_recording_window();
    /// Answers whether a recording has started; returns after the countdown.
    bool start_record();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load_webcams();
    void load_microphones();
    void load_speakers();
    void open_selected_camera(const QString& device_name);
    void select_default_resolution(const QStringList& resolutions);
    void write_device_config();
    bool has_camera() const;
    /// Start is offered only with a camera; without one its tip says why.
    void offer_start();
    void open_more_options();
    void on_more_options_closed(bool ok, class audio_advanced_options* dialog);
    /// On the camera's thread.
    void on_camera_frame(uchar* rgba, int width, int height);

    void on_webcam_changed(int index);
    void on_audio_changed(bool mic, int index);
    void on_back();
    void choose_folder();
    void on_hotkey(const QString& action);
    void retranslate();

    const std::unique_ptr<Ui::record_webcam_frame> ui;
    webcam_display* m_preview;
    QPointer<recording_webcam> m_recording_window;
    std::atomic<recording_webcam*> m_frame_receiver{nullptr}; ///< The same, for the camera's thread.
};
