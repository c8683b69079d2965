/*
 * Sorts the X server's monitors by a key made from their primary flag and first output, so that a
 * position in the list can number a monitor. When RandR is absent, fails or names no monitor, the
 * root window's geometry stands in as a single entry. No state is kept here between calls, and
 * each listing waits for the server.
 */
#include "platform/deskmedia/picture/monitor_order.h"

#include <xcb/randr.h>

#include <cstdint>
#include <cstdlib>
#include <map>

namespace monitor_order {

namespace {

/// Waits for a reply; a failed request is an empty answer, and its error does not reach the caller's event queue.
template <typename Reply, typename Cookie>
Reply* answer_to(Reply* (*take)(xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* connection,
                 Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    Reply* reply = take(connection, cookie, &error);
    free(error);
    return reply;
}

std::vector<Monitor> whole_screen(xcb_connection_t* connection, xcb_window_t root)
{
    xcb_get_geometry_reply_t* geometry =
        answer_to(xcb_get_geometry_reply, connection, xcb_get_geometry(connection, root));
    if (!geometry)
        return {};
    const Monitor whole{0, 0, geometry->width, geometry->height};
    free(geometry);
    return {whole};
}

} // namespace

std::vector<Monitor> list(xcb_connection_t* connection, xcb_window_t root)
{
    // Owned by the connection, which caches it, so unlike the replies it is not freed.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return whole_screen(connection, root);
    xcb_randr_get_monitors_reply_t* answer =
        answer_to(xcb_randr_get_monitors_reply, connection, xcb_randr_get_monitors(connection, root, true));
    if (!answer)
        return whole_screen(connection, root);

    // Output ids start at 1, so 0 is free for the primary monitor.
    std::multimap<xcb_randr_output_t, Monitor> by_output;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(answer); it.rem; xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& monitor = *it.data;
        const xcb_randr_output_t output = monitor.nOutput ? *xcb_randr_monitor_info_outputs(&monitor) : XCB_NONE;
        // With the primary on output 70 and others on 65 and 66, the keys are 0, 65 and 66, so 70
        // comes first. Equal keys keep the server's order. The key only sorts: the entry keeps its
        // real output.
        by_output.emplace(monitor.primary ? 0 : (output != XCB_NONE ? output : UINT32_MAX),
                          Monitor{monitor.x, monitor.y, monitor.width, monitor.height, output});
    }
    free(answer);

    std::vector<Monitor> monitors;
    for (const auto& entry : by_output)
        monitors.push_back(entry.second);
    return monitors.empty() ? whole_screen(connection, root) : monitors;
}

bool same_monitor(const Monitor& one, const Monitor& other)
{
    // A monitor with an output never matches one without, even at the same rectangle.
    if (one.output != XCB_NONE || other.output != XCB_NONE)
        return one.output == other.output;
    return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
}

} // namespace monitor_order
