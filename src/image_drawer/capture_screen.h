#pragma once

#include "capture_selection.h"
#include "shape_option.h"

#include <QWidget>

class shape_ctrl_panel;
class StdButton;
class YImageDrawer;

/// The screenshot overlay. It freezes one monitor when it is made; the user marks a region, annotates it,
/// and saves, pins or cancels. It then hides, and its owner deletes it.
class capture_screen : public QWidget
{
    Q_OBJECT

public:
    /// Over a monitor (`screen`, in device pixels), every pixel of it, which shows `desktop` (device pixels, with the
    /// screen's ratio) meanwhile.
    capture_screen(const QPixmap& desktop, const QRect& screen, QWidget* parent = nullptr);

public slots:
    void onOK();
    void onCancel();

signals:
    /// Emitted once. `img` is at the screen's physical resolution, and null after a cancel.
    void sig_capture_finish(QPixmap img, bool pin = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init_ui();
    StdButton* create_button(const char* name, void (capture_screen::*action)());
    void set_tool_tips();

    void draw_selection(QPainter& painter) const;
    void draw_handles(QPainter& painter) const;
    void draw_hint(QPainter& painter) const;
    void draw_guides(QPainter& painter) const;

    bool is_adjusting() const;
    QRect selection_on_desktop() const;
    void set_handle_cursor(QPoint position);
    /// Where the tool bar stands beside the selection, in the overlay's coordinates.
    QRect tool_bar_place() const;
    void place_buttons();
    void place_tool_bar();
    void start_annotation();
    void on_shape_option(shape_option option, QColor color, int size);
    void close_annotation();

    void pin();
    /// The selected part of the frozen screen with the annotations, and nothing else that lies over it.
    QPixmap compose_picture();
    void finish(const QPixmap& picture, bool pinned);

    /// In desktop coordinates, logical pixels, reaching the monitor's last device pixel; all other positions are the
    /// overlay's own.
    const QRect screen_rect;
    const QPixmap desktop_pixmap;
    /// The overlay's part that lies wholly on the monitor, where the tool bar and the buttons stand.
    const QSize controls_room;
    /// The part of it that the desktop's panels leave, where the tool bar and the buttons stand; all of it where they
    /// leave none.
    const QRect tools_room;
    const QPixmap cursor_pixmap;
    capture_selection selection;
    QPoint mouse_point;
    bool hint_visible = true;
    bool annotation_closed = false;
    bool finished = false;

    StdButton* btn_close = nullptr;
    StdButton* btn_save = nullptr;
    YImageDrawer* drawer = nullptr; ///< This and the tool bar exist once the first selection is made.
    shape_ctrl_panel* tool_bar = nullptr;
};
