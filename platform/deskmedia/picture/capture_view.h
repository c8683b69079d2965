#pragma once

#include "platform/deskmedia/picture/grabber.h"

#include <obs.h>

#include <atomic>

namespace deskmedia {

/// What a screen or window source draws: the latest picture of a grabber, and the pointer over it. While the grabber
/// has nothing (a minimised or closed window) the last picture stays. For libobs's graphics thread, but for the size.
class CaptureView
{
public:
    /// Whether the alpha of the pictures means anything.
    enum class Alpha { ignore, blend };

    explicit CaptureView(Alpha alpha) : m_alpha(alpha) {}

    void refresh(Grabber& grabber, bool with_pointer);
    void render() const;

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
    uint32_t m_pointer_serial = 0;
    Rect m_pointer_place; ///< Within the picture; empty when no pointer is drawn.
};

} // namespace deskmedia
