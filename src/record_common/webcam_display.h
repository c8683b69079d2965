#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

#include <memory>

namespace Ui {
class webcam_display;
}

/// The live camera picture: floating above everything, where a screen recording captures it, or inside a window.
class webcam_display : public base_wgt
{
    Q_OBJECT

public:
    explicit webcam_display(bool top_level, QWidget* parent = nullptr);
    ~webcam_display() override;

    void set_draggable(bool on) { set_movable(on); }
    /// Takes an RGBA frame, on any thread. The data is not used afterwards.
    void on_frame(const uchar* data, int width, int height);

signals:
    /// A drag has moved the surface by this much.
    void sig_offset(QPoint point);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const std::unique_ptr<Ui::webcam_display> ui;
};
