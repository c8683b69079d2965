#pragma once

#include "platform/desktop/windows.h"

#include <QWidget>

#include <optional>

/// The region picker, over a frozen picture of the monitor under the pointer, which it follows to every other monitor
/// until a drag begins: a click takes the window under the pointer, a drag a free rectangle, and Esc cancels.
class capture_range_box : public QWidget
{
    Q_OBJECT

public:
    explicit capture_range_box(QWidget* parent = nullptr);

    /// Shows the picker, once the windows that the caller has just hidden have left the screen.
    void start_select();

signals:
    /// Once for each pick, after the picker has hidden itself. In device pixels; null and false when cancelled.
    void sig_capture_size(QRect rect, bool is_capture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void open();
    /// Over the monitor that holds the point, else over the first.
    void show_monitor_at(QPoint device_point);
    /// Moves the picker to the monitor that the pointer has reached, unless a drag has begun. Whether it has moved.
    bool follow_pointer(const QMouseEvent* event);
    /// Where the event happened, in the picker's pixels. From the pointer's place on the desktop: the picker reaches
    /// another monitor some time after it is sent there, and an event meanwhile is placed relative to the old one.
    QPoint local_pos(const QMouseEvent* event) const;
    void finish(const QRect& rect);
    void highlight_window();
    /// The top-most window at a point of the picker, in device pixels; null where there is none.
    QRect window_rect_at(QPoint point) const;
    void draw_selection(QPainter& painter) const;
    void draw_crosshair(QPainter& painter) const;

    struct snapshot {
        platform::monitor_info monitor;
        QPixmap picture;
    };

    const QPixmap m_cursor_picture;
    QVector<snapshot> m_snapshots; ///< Of every monitor, as they were when the picker opened.
    QPixmap m_snapshot;
    QRect m_logical;          ///< The monitor shown, in Qt's pixels.
    QRect m_screen;           ///< The same in device pixels, like the next.
    QVector<QRect> m_windows; ///< Top-most first.
    QRect m_selection;        ///< Null until something is highlighted.
    std::optional<QPoint> m_press;
    QPoint m_cursor;
};
