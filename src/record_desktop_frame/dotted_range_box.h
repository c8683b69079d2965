#pragma once

#include <QIcon>
#include <QWidget>

#include <optional>

class StdButton;
class capture_range_bar;

/// The dashed frame around the recording area. It is a window over the screen that shows the area, cut to what it
/// paints, so every other click reaches the programs beneath; over several screens, Qt would scale all of it by one. It
/// stays out of recordings: where the desktop cannot exclude it, it keeps outside the area while recording.
class dotted_range_box : public QWidget
{
    Q_OBJECT

public:
    explicit dotted_range_box(QWidget* parent = nullptr);

    /// In device pixels; `bottom_right` lies just past the area. Emits nothing.
    void set_area(QPoint top_left, QPoint bottom_right);
    void set_area(const QRect& area);
    /// In device pixels, or else in logical ones.
    QRect get_area(bool physical) const { return physical ? m_device_area : m_area; }
    /// Takes device pixels, and keeps the top-left corner where the new size fits.
    void resize_keep_origin(int width, int height);
    /// The monitor that an area (device pixels) lies on, else the primary one: its size is the whole screen and the
    /// largest size of an area there.
    static QRect monitor_of(const QRect& area);

    /// A full-screen frame cannot be moved. Every change of the area decides this anew.
    void set_full_screen(bool full);
    bool is_full_screen() const { return m_full_screen; }

    /// While recording there is no size bar, and the corners move the area. Also locks, or unlocks, the frame.
    void set_recording(bool on);
    /// A locked frame ignores the mouse.
    void set_locked(bool on);
    void set_bar_size(int width, int height);
    /// The size bar takes another corner of the area, and the grip another part of it, where they would lie over this
    /// rectangle (logical pixels): the window whose controls they would cover and take the clicks of.
    void keep_bar_clear_of(const QRect& rect);
    /// Shows Close and Save under the area; they emit sig_click_ok.
    void show_confirm_buttons(bool visible);

    void setVisible(bool visible) override;

signals:
    /// The user changed the size; in device pixels. A preset gives its size at (0, 0).
    void sig_size_or_place_change(QRect rect);
    /// The user asks for the region picker.
    void sig_reset_capture();
    /// A step of a drag during a recording; in logical pixels.
    void sig_recording_move(QRect rect);
    void sig_recording_release();
    void sig_click_ok(bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct drag {
        Qt::Edges handle; ///< None for a move.
        QPoint press;     ///< In device pixels.
        QRect area;       ///< At the press.
        QRect device_area;
    };

    void store_area(const QRect& logical, const QRect& device);
    /// The monitor that the area lies on, in device pixels.
    QRect area_monitor() const;
    /// The screen that shows the area, in logical pixels: where this window lies.
    QRect area_screen() const;
    /// The area in this window's coordinates.
    QRect local_area() const;
    void drag_to(QPoint cursor);
    void set_handle_cursor(QPoint point);

    QRect outline() const;
    QList<Qt::Edges> shown_handles() const;
    Qt::Edges hit_handle(QPoint point) const;
    bool has_grip() const { return !m_recording && !m_full_screen; }
    QRect grip_rect() const;
    bool keeps_outside() const;

    StdButton* create_confirm_button(const char* name, bool ok);
    void set_tool_tips();
    void place_children();
    QRegion shape() const;
    void refresh();

    QRect m_area;
    QRect m_device_area; ///< Kept beside m_area, because a fractional scale would cost it a pixel on the way back.
    std::optional<drag> m_drag;
    bool m_full_screen = true;
    bool m_recording = false;
    bool m_locked = false;
    bool m_translucent = false;
    QRect m_bar_clear_of;
    const QIcon m_grip_picture;
    capture_range_bar* const m_size_bar;
    StdButton* const m_close_button;
    StdButton* const m_save_button;
};
