#pragma once

#include "record_common/webcam_display.h"
#include "record_sdk/camera_capture.h"
#include "ui_common_component/custom_wgt/arrow_tip_wgt.h"

#include <QTimer>

#include <optional>

/// The camera picture that floats over the screen, which is how it gets into a screen recording, and the tip that
/// asks the user to move it into the area.
class floating_webcam : public QObject
{
    Q_OBJECT

public:
    floating_webcam();

    /// The first time in the primary screen's bottom right corner, afterwards where the user left it. Given the area
    /// that is recorded (logical pixels), a tip asks the user to move the preview into it, unless it lies there whole.
    void open(const QString& camera, const std::optional<QRect>& area);
    /// Moves a preview that is open elsewhere into the bottom right corner of `screen` (logical pixels).
    void keep_on(const QRect& screen);
    /// Frees the camera, which streams to one reader only.
    void close();
    void hide_tip();
    /// Moves an open preview that lies under `bar` (logical pixels) up above it, where its screen has room.
    void keep_clear_of(const QRect& bar);
    /// Takes an open preview off the screen, or brings it back.
    void step_aside(bool aside);
    void retranslate();

private:
    void place_tip();
    void move_to_corner(const QRect& screen);

    webcam_display m_preview{true};
    arrow_tip_wgt m_tip;
    QTimer m_tip_timer;
    camera_capture m_camera;         ///< Its thread paints into the preview, so it is destroyed first.
    std::optional<QRect> m_tip_area; ///< Where the tip asks the preview to go.
    bool m_first_preview = true;
    bool m_aside = false;
};
