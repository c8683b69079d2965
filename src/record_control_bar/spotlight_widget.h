#pragma once

#include "record_control_bar/veil_window.h"

/// Darkens its whole area but for a circle around the pointer. It is part of the recording.
class spotlight_widget : public veil_window
{
    Q_OBJECT

public:
    explicit spotlight_widget(QWidget* parent = nullptr);

    void set_radius(int radius);
    /// Starts following the pointer; calling it again changes nothing.
    void connect_mouse_history();
    void disconnect_mouse_history();

public slots:
    /// In physical pixels.
    void on_global_mouse_pos(long x, long y);

protected:
    QPainterPath outline() const override;
    void showEvent(QShowEvent* event) override;

private:
    QRect circle() const;
    void set_circle(QPoint new_centre, int new_radius);

    int radius = 100;
    QPoint centre;
};
