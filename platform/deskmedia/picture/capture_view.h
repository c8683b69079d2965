#pragma once

#include "platform/deskmedia/picture/grabber.h"
#include "platform/deskmedia/picture/screen_pictures.h"

#include <obs.h>

#include <atomic>
#include <vector>

namespace deskmedia {

/// What a screen or window source draws: the latest picture of a grabber, and the pointer over it. While the grabber
/// has nothing (a minimised or closed window) the last picture stays. For libobs's graphics thread, but for the size.
class CaptureView
{
public:
    /// Whether the alpha of the pictures means anything.
    enum class Alpha { ignore, blend };

    explicit CaptureView(Alpha alpha) : m_alpha(alpha) {}

    /// Reads the grabber. The picture goes to the graphics only when it is drawn.
    void refresh(Grabber& grabber, bool with_pointer);
    void render();

    /// The pixels of the latest refresh, valid until the next.
    ScreenPicture picture() const;

    /// Drops the picture, and reports this size until the next one.
    void reset(const Rect& size);

    uint32_t width() const { return m_width; }
    uint32_t height() const { return m_height; }

private:
    static void destroy_texture(gs_texture_t* texture);
    using Texture = Handle<gs_texture_t, destroy_texture>;

    static void upload(Texture& texture, const Rect& size, const uint8_t* pixels);
    void refresh_pointer(const XConnection& x, const Rect& place);

    const Alpha m_alpha;
    std::atomic<uint32_t> m_width = 0;
    std::atomic<uint32_t> m_height = 0;
    Texture m_picture;
    Texture m_pointer;

    const uint8_t* m_pixels = nullptr; ///< The grabber's, valid until it reads again.
    uint64_t m_serial = 0;
    bool m_picture_uploaded = false;

    std::vector<uint32_t> m_pointer_pixels;
    Rect m_pointer_size;
    uint32_t m_pointer_image_serial = 0;
    uint64_t m_pointer_serial = 0;
    bool m_pointer_uploaded = false;
    Rect m_pointer_place; ///< Within the picture; empty when no pointer is drawn.
};

} // namespace deskmedia
