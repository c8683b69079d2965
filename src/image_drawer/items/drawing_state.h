#pragma once

// What the annotation canvas and its items share.

#include <QColor>

class QGraphicsScene;

namespace Y_Image_Drawer_GUI {

/// The canvas's tools, followed by its commands.
enum DrawType : int {
    draw_mouse = 1,
    draw_rectangle = 2,
    draw_ellipse = 3,
    draw_arrow = 4,
    draw_pen = 5,
    draw_line = 6,
    draw_highlight = 7,
    draw_mosaic = 8,
    draw_text = 9,
    draw_badge = 10,
    draw_undo = 11,
    draw_redo = 12,
    draw_clear = 13,
    draw_white_board = 14,
};

constexpr QRgb default_color = 0xF14B48;

/// The three sizes that the drawing tools come in.
constexpr int size_small = 3;
constexpr int size_medium = 8;
constexpr int size_large = 16;

/// The Mouse tool is active, so items do not offer themselves for dragging.
extern bool mouse_mode;
/// Head size of new and rebuilt arrows, 1 to 3.
extern int arrow_level;
/// The number of the last badge.
extern int tip_counter;

/// Sets the number of the last badge, never below 0.
void set_tip_counter(int number);

/// Scene properties through which the items tell the canvas that a gesture is theirs.
namespace scene_flag {
/// The pointer is over the part of an item that moves or resizes it.
constexpr char in_change_area[] = "inChangeArea";
/// This click ended a text's editing or dragged a badge, so it places nothing.
constexpr char in_move[] = "inMove";
/// A badge has the keyboard focus.
constexpr char occupy_focus[] = "OccupyFocus";
} // namespace scene_flag

/// Does nothing without a scene, as for an item that is being removed.
void set_scene_flag(QGraphicsScene* scene, const char* flag, bool value);

} // namespace Y_Image_Drawer_GUI
