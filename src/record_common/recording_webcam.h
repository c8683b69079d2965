#pragma once

#include "record_control_bar/record_types.h"
#include "ui_common_component/custom_wgt/base_wgt.h"

#include <memory>

class record_control_bar;
class webcam_display;

namespace Ui {
class recording_webcamClass;
}

/// The window of a webcam recording: the live picture over its control bar. Dragging the picture moves it. Once the
/// recording has stopped it frees the camera, opens what follows and deletes itself.
class recording_webcam : public base_wgt
{
    Q_OBJECT

public:
    explicit recording_webcam(QWidget* parent = nullptr);
    ~recording_webcam() override;

    void set_record_file(const QString& path);
    /// Starts the bar's clock and shows the window, centred in `area` (logical pixels): the part of the monitor that
    /// the recording was started from which windows may take.
    void show_recording(const QRect& area);
    /// Takes an RGBA frame, on the camera's thread.
    void show_frame(const uchar* rgba, int width, int height);
    /// The control bar's report.
    void on_ctrl_operator_type(record_control_type type);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const std::unique_ptr<Ui::recording_webcamClass> ui;
    record_control_bar* m_bar;
    webcam_display* m_display;
};
