#pragma once

#include <QSlider>

/// A slider that jumps to where it is clicked.
class custom_slider : public QSlider
{
    Q_OBJECT

public:
    explicit custom_slider(QWidget* parent = nullptr);

    /// Like setValue(), but dropped while the user holds the slider.
    void update_value(int value);

signals:
    /// Where the mouse was released, from 0 (left edge) to 1 (right edge).
    void sig_seek_pos(float val);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool is_pressing = false;
};
