#pragma once

#include "platform/deskmedia/picture/x_connection.h"

#include <xcb/shm.h>

namespace deskmedia {

/// A picture on the X server to paint into and read back. Going through it gives BGRA whatever the depth of the screen,
/// and a size that cannot change between two requests.
class Canvas
{
public:
    Canvas(const XConnection& x, int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    bool has_size_of(const Rect& rect) const { return rect.width == m_width && rect.height == m_height; }
    xcb_render_picture_t picture() const { return m_picture; }

    /// Replaces the whole canvas by the part of `source` that begins at (x, y).
    void copy(xcb_render_picture_t source, int x, int y) const;

    /// Premultiplied BGRA rows without padding, valid until the next read that succeeds, or the canvas's end. Null when
    /// reading fails.
    const uint8_t* read();

private:
    void attach_shared_memory();

    const XConnection& m_x;
    const int m_width;
    const int m_height;
    XPixmap m_pixmap;
    XPicture m_picture;
    xcb_shm_seg_t m_segment = XCB_NONE;
    void* m_shared_memory = nullptr;
    Reply<xcb_get_image_reply_t> m_image; ///< Without shared memory, as with a server on another machine.
};

} // namespace deskmedia
