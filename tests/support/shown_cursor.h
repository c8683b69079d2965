#pragma once

#include "platform/desktop/x11/connection.h"

#include <QColor>
#include <QRect>

#include <xcb/xfixes.h>

namespace support {

/// The hot spot (as the corner) and size of the cursor that the screen shows now, and the colour of its hot spot. For
/// tests that link the desktop platform.
inline QRect shown_cursor(QRgb* hot_spot_colour = nullptr)
{
    platform::x11::connection& x = platform::x11::connection::gui();
    x.reply(xcb_xfixes_query_version_reply, xcb_xfixes_query_version(x, 4, 0));
    const auto image = x.reply(xcb_xfixes_get_cursor_image_reply, xcb_xfixes_get_cursor_image(x));
    if (!image)
        return {};
    if (hot_spot_colour)
        *hot_spot_colour =
            xcb_xfixes_get_cursor_image_cursor_image(image.get())[image->yhot * image->width + image->xhot];
    return QRect(image->xhot, image->yhot, image->width, image->height);
}

} // namespace support
