#pragma once

#include "platform/deskmedia/picture/picture_reader.h"
#include "platform/deskmedia/picture/screen_pictures.h"

#include <obs.h>

#include <atomic>
#include <vector>

namespace deskmedia {

/// What a screen or window source draws: the newest picture of a reader, and the pointer over it. While the reader has
/// nothing (a minimised or closed window) the last picture stays. For libobs's graphics thread, but for the size.
class CaptureView
{
public:
    /// Whether the alpha of the pictures means anything.
    enum class Alpha { ignore, blend };

    explicit CaptureView(Alpha alpha) : m_alpha(alpha) {}

    /// Takes the reader's newest picture for the frame of this time. The picture goes to the graphics only when it
    /// is drawn. Answers whether the view shows the picture of the refresh before again, since the reader has read
    /// nothing since.
    bool refresh(const PictureReader& reader, uint64_t frame_time, bool with_pointer);
    void render();

    /// The pixels of the latest refresh, valid until the next.
    ScreenPicture picture() const;
    /// The reader's hold's moves() as those pixels were begun.
    uint64_t moves() const { return m_moves; }

    /// Drops the picture, and reports this size until the next one. Before the reader ends.
    void reset(const Rect& size);

    uint32_t width() const { return m_width; }
    uint32_t height() const { return m_height; }

private:
    static void destroy_texture(gs_texture_t* texture);
    using Texture = Handle<gs_texture_t, destroy_texture>;

    static void upload(Texture& texture, const Rect& size, const uint8_t* pixels);

    const Alpha m_alpha;
    std::atomic<uint32_t> m_width = 0;
    std::atomic<uint32_t> m_height = 0;
    Texture m_picture;
    Texture m_pointer;

    std::shared_ptr<const PictureReader::Shot> m_shot; ///< Holds the pixels.
    const uint8_t* m_pixels = nullptr;
    bool m_opaque = false; ///< Whether the alpha of m_pixels says nothing.
    uint64_t m_serial = 0;
    uint64_t m_moves = 0;
    bool m_picture_uploaded = false;
    bool m_late = false;

    std::shared_ptr<const std::vector<uint32_t>> m_pointer_pixels;
    Rect m_pointer_size;
    uint64_t m_pointer_serial = 0;
    bool m_pointer_uploaded = false;
    Rect m_pointer_place; ///< Within the picture; empty when no pointer is drawn.
};

} // namespace deskmedia
