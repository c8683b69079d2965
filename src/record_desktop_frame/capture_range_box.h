#pragma once

#include <QWidget>

#include <optional>

/// The region picker, over a frozen picture of the primary screen: a click takes the window under the pointer, a drag
/// a free rectangle, and Esc cancels.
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
    void finish(const QRect& rect);
    void highlight_window();
    /// The top-most window at a point of the picker, in device pixels; null where there is none.
    QRect window_rect_at(QPoint point) const;
    void draw_selection(QPainter& painter) const;
    void draw_crosshair(QPainter& painter) const;

    const QPixmap m_cursor_picture;
    QPixmap m_snapshot;
    QRect m_screen;           ///< In device pixels, like the next.
    QVector<QRect> m_windows; ///< Top-most first.
    QRect m_selection;        ///< Null until something is highlighted.
    std::optional<QPoint> m_press;
    QPoint m_cursor;
};
