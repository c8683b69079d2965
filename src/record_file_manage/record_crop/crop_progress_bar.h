#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class crop_slider;
class crop_thumbnail;

/// The trim timeline: a strip of pictures, two handles around the range to keep, and the play marker.
/// Positions are fractions of the media's length.
class crop_progress_bar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cell_count = 17;

    explicit crop_progress_bar(QWidget* parent = nullptr);

    /// The width of the form, which the bar keeps unless its window is narrower.
    static int full_width();
    /// Changes the bar's width, up to full_width(); the handles and the marker keep their places in the media.
    void set_width(int width);

    /// Dragging keeps the handles a second apart. Without a duration they cannot be dragged.
    void set_duration(qint64 seconds) { m_duration = seconds; }
    /// An index that names no cell is ignored.
    void set_thumbnail(int index, const QImage& image, bool half_size);

    float left_value() const;
    /// One handle's width more than the handle marks, so over 1 at rest: the form that set_play_pos() takes when
    /// `after_left` is false.
    float right_value() const;
    /// These two set no limits and emit nothing.
    void set_left(float fraction);
    void set_right(float fraction);
    void set_play_pos(float fraction, bool visible, bool after_left);

signals:
    /// A handle has been dragged.
    void sig_seek(float val, bool left_slider);
    /// A press between the handles.
    void sig_click_seek(float val);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    crop_slider* make_handle(const char* picture);
    void drag_left(QPoint offset);
    void drag_right(QPoint offset);
    void place_left(int x);
    void place_right(int x);
    int right_rest() const;

    std::vector<crop_thumbnail*> m_thumbnails;
    QLabel* m_left_shade = nullptr;
    QLabel* m_right_shade = nullptr;
    crop_slider* m_left_handle = nullptr;
    crop_slider* m_right_handle = nullptr;
    QLabel* m_marker = nullptr;
    QWidget* m_strip = nullptr;
    int m_strip_width;
    qint64 m_duration = 0;
};
