#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

/// The numbering of the monitors that the screen source records. The program compiles this source too, so that its
/// list of screens and the module's can never disagree.
namespace monitor_order {

struct Monitor {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Its first output, which no other monitor has; 0 for a monitor without one, such as the other half of an
    /// output that the user has split.
    uint32_t output = 0;
};

/// Whether the two are one monitor, wherever each stands in its list (the order changes as other monitors come and
/// go): the same output, or for monitors without one, the same rectangle. One that has changed size on its output is
/// still the same monitor.
bool same_monitor(const Monitor& one, const Monitor& other);

/// The RandR monitors: the primary one first, then the others in the order of their first outputs, monitors without
/// an output last. Without RandR 1.5 the whole screen is one monitor; without
/// an answer there is none.
std::vector<Monitor> list(xcb_connection_t* connection, xcb_window_t root);

} // namespace monitor_order
