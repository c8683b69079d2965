#pragma once

#include "drawing_board.h"
#include "items/drawing_state.h"
#include "shape_option.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QGraphicsView;

namespace Y_Image_Drawer_GUI {
class YGraphicsItem;
}

/// The annotation canvas: a transparent window over a rectangle of the screen, on which the user draws.
/// With the Mouse tool only the drawings take clicks; all others reach the window beneath.
class YImageDrawer : public QWidget
{
    Q_OBJECT

public:
    YImageDrawer(QWidget* parent, bool on_top);

    /// Places the empty canvas, in desktop coordinates. Badges start at 1 again.
    void init_canvas(QRect rect);
    /// Moves or resizes the canvas while the drawings keep their place on the screen.
    void move_canvas(QRect rect);
    void exit_white_board();

    /// Paints, in desktop coordinates at the window's present place, what lies beneath the canvas. It is used where
    /// translucency cannot be shown.
    void set_backdrop(std::function<void(QPainter&)> paint);
    /// Where translucency cannot be shown, cuts the canvas to its drawings whatever the tool, and lets a drawing tool
    /// take the mouse around them, so that what lies beneath stays in sight as it changes. The backdrop then shows
    /// only through translucent drawings. Otherwise a drawing tool's canvas covers its rectangle with the backdrop.
    void keep_screen_beneath_in_sight();
    /// Leaves a region of the desktop, counted at the window's present place, to the window beneath, whatever the tool.
    void set_pass_through(const QRegion& region);
    /// Paints the drawings alone, without focus frame or handles, with the canvas's corner at (0, 0).
    void render_items(QPainter& painter);

public slots:
    /// Takes a choice of the tool bar.
    void on_shape_option(shape_option option, QColor color, int size);
    /// Switches the tool or runs a command; `type` is a DrawType.
    void onDrawType(int type);
    void setColor(QColor color) { pen_color = color; }
    /// Sets the stroke width, point size or badge size of new items.
    void setFont(int size) { pen_width = size; }
    void undo();
    void redo();
    void clearUndoItem();
    void clearAllItem();
    /// These two restyle the shape that has the focus.
    void thicknessChanged(int width);
    void colorChanged(QColor color);

signals:
    void sig_undo_redo_state(bool undo_enable, bool redo_enable, bool clear_enable);
    /// The left button went down on the canvas, to draw or to change a drawing, which has not changed yet.
    void sig_gesture_begins();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QGraphicsView* create_view();
    void set_canvas_rect(QRect rect);
    void select_tool(int type);
    void toggle_white_board();
    void report_history();

    void begin_gesture(QPoint point);
    void continue_gesture(QPoint point);
    void end_gesture();
    /// Starts an item of the current tool.
    void on_mouse_press(QPoint point);
    bool has_flag(const char* flag) const;

    /// Gives the canvas the cursor of the view that is shown.
    void follow_view_cursor();
    bool is_cut_to_drawings() const;
    void update_window_shape();
    void take_keyboard();
    void raise_owned_windows();

    QGraphicsScene* const scene;
    QGraphicsView* const draw_view;  ///< Turns gestures into items.
    QGraphicsView* const mouse_view; ///< Shown in its place with the Mouse tool.
    drawing_board board;             ///< The screen's or the white board's drawings, whichever are shown.
    drawing_board parked_board;
    bool white_board = false;
    QPoint canvas_origin;
    std::function<void(QPainter&)> backdrop;
    QRegion pass_through;
    bool screen_in_sight = false;
    QTimer shape_timer; ///< Gathers changes of the scene into one change of the window's shape.

    int draw_type = Y_Image_Drawer_GUI::draw_pen;
    int pen_width = Y_Image_Drawer_GUI::size_small;
    QColor pen_color = Y_Image_Drawer_GUI::default_color;

    bool pressed = false;
    QPoint press_point;
    Y_Image_Drawer_GUI::YGraphicsItem* current_item = nullptr;
};
