#pragma once

#include "platform/deskmedia/picture/x_connection.h"

#include <xcb/shm.h>

namespace deskmedia {

/// Memory that the X server writes a picture into: shared with it where it can be, as one segment per image.
class Image
{
public:
    Image(const XConnection& x, int width, int height);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    bool has_size_of(const Rect& rect) const { return rect.width == m_width && rect.height == m_height; }

    /// Rows of four bytes a pixel without padding, as the drawable holds them.
    const uint8_t* pixels() const { return m_pixels; }
    uint8_t* pixels() { return m_pixels; }

    /// Asks for the part of a drawable that begins at (x, y); read() then waits for it. The pixels are undefined in
    /// between.
    void request(xcb_drawable_t drawable, int x, int y);

    /// False when the request failed, as for a drawable that has just vanished.
    bool read();

private:
    const XConnection& m_x;
    const int m_width;
    const int m_height;
    xcb_shm_seg_t m_segment = XCB_NONE;
    void* m_shared_memory = nullptr;
    std::vector<uint8_t> m_own; ///< Without shared memory, as with a server on another machine.
    uint8_t* m_pixels = nullptr;
    std::optional<xcb_shm_get_image_cookie_t> m_shared_request;
    std::optional<xcb_get_image_cookie_t> m_request;
};

/// A picture on the X server to paint into and read back. Going through it gives BGRA whatever the depth of the screen,
/// and a size that cannot change between two requests.
class Canvas
{
public:
    Canvas(const XConnection& x, int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool has_size_of(const Rect& rect) const { return rect.width == m_width && rect.height == m_height; }
    xcb_render_picture_t picture() const { return m_picture; }
    xcb_pixmap_t pixmap() const { return m_pixmap; }

    /// Replaces the whole canvas by the part of `source` that begins at (x, y).
    void copy(xcb_render_picture_t source, int x, int y) const;

private:
    const XConnection& m_x;
    const int m_width;
    const int m_height;
    XPixmap m_pixmap;
    XPicture m_picture;
};

} // namespace deskmedia
