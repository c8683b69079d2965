#pragma once

#include <QFrame>

#include <optional>

/// A drag handle of the trim timeline. It only reports; the timeline moves it.
class crop_slider : public QFrame
{
    Q_OBJECT

public:
    explicit crop_slider(QWidget* parent = nullptr);

signals:
    /// How far the pointer is from the point where it took hold of the handle.
    void sig_pos_offset(QPoint offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QPoint> m_press_point;
};
