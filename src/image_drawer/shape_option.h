#pragma once

#include <QMetaType>

/// The annotation tools and commands, as the tool bar reports them.
enum shape_option : int {
    option_mouse = 0,
    option_pen = 1,
    option_highlight = 2,
    option_line = 3,
    option_arrow = 4,
    option_rectangle = 5,
    option_ellipse = 6,
    option_numbering = 7,
    option_text = 8,
    option_white_board = 9,
    option_pin = 10,
    option_mosaic = 11, ///< Reserved: no host shows its button.
    option_undo = 12,
    option_redo = 13,
    option_clear = 14,
    option_close = 15,
};

Q_DECLARE_METATYPE(shape_option)
