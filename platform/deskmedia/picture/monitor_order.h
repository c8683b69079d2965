#pragma once

#include <xcb/xcb.h>

#include <vector>

/// The numbering of the monitors that the screen source records. The program compiles this source too, so that its
/// list of screens and the module's can never disagree.
namespace monitor_order {

struct Monitor {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The RandR monitors: the primary one first, then the others in the order of their first outputs, monitors without
/// an output last. Without RandR 1.5 the whole screen is one monitor; without
/// an answer there is none.
std::vector<Monitor> list(xcb_connection_t* connection, xcb_window_t root);

} // namespace monitor_order
