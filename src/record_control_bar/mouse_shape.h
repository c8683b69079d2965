#pragma once

#include "record_control_bar/veil_window.h"

/// The highlight circle that follows the pointer in a screen recording. It also starts the ripples of clicks.
class mouse_shape : public veil_window
{
    Q_OBJECT

public:
    static mouse_shape* instance();

    void set_shape_visible(bool visible);
    /// The colour's own alpha is not used.
    void set_area_color(QColor color);
    /// Sizes are diameters.
    void set_area_size(int size);
    void set_click_colors(QColor left, QColor right);
    void set_click_size(int size) { click_radius = size / 2; }

    /// Follows the pointer if the circle is visible, and its clicks if the settings ask for ripples.
    void connect_mouse_history();
    void disconnect_mouse_history();
    /// Plays a ripple at the pointer; the circle makes way for it.
    void on_click(bool show, bool left);

public slots:
    /// In physical pixels.
    void on_global_mouse_pos(long x, long y);
    void on_mouse_global_press(bool press, QPoint pos, bool mouse_left_press);

protected:
    QPainterPath outline() const override;

private:
    mouse_shape();
    void centre_on(QPoint point);
    void come_back();

    QTimer show_timer;
    bool area_visible = false;
    QColor left_color = Qt::red;
    QColor right_color = Qt::red;
    int click_radius = 15;
};
