#pragma once

#include "platform/deskmedia/av_handles.h"
#include "platform/deskmedia/picture/x_connection.h"

#include <obs.h>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace deskmedia {

/// Black in limited-range YUV, as libobs's canvas shows wherever no source is.
inline constexpr uint8_t black_luma = 16;
inline constexpr uint8_t neutral_chroma = 128;

/// Three planes of an I420 picture.
struct Planes {
    uint8_t* y = nullptr;
    uint8_t* u = nullptr;
    uint8_t* v = nullptr;
    int y_stride = 0;
    int u_stride = 0;
    int v_stride = 0;

    /// The planes from a point on. At an odd place the colour samples begin with the one that the pixel before shares.
    Planes at(int x, int y_) const
    {
        return {y + y_ * y_stride + x,
                u + y_ / 2 * u_stride + x / 2,
                v + y_ / 2 * v_stride + x / 2,
                y_stride,
                u_stride,
                v_stride};
    }

    /// Converts premultiplied BGRA rows (BT.601, limited range), which are over black where they are not opaque.
    void convert(const uint8_t* bgra, int stride, int width, int height) const;

    void fill_black(int width, int height) const;

    /// Fills black where none of these places lies, as `fill_black` followed by painting them does: every pixel
    /// outside them, and every colour sample that no one of them covers whole, which painting mixes with what lay
    /// there. Costs nothing where they cover everything.
    void fill_black_around(int width, int height, const std::vector<Rect>& places) const;
};

Planes planes_of(AVFrame& frame);

/// Planes of one size in a buffer of their own.
class OwnPlanes
{
public:
    /// Reuses the buffer where the size is the same.
    const Planes& sized(int width, int height);

private:
    std::vector<uint8_t> m_buffer;
    Planes m_planes;
    int m_width = 0;
    int m_height = 0;
};

/// I420 frames of one size and colour coding, whose buffers are used again once the encoder lets go of them.
class FramePool
{
public:
    FramePool(int width, int height, AVColorSpace matrix, AVColorRange range);
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    /// Null when there is no memory.
    FramePtr make() const;

    /// A frame black around these places, as `Planes::fill_black_around` leaves it, for them to be painted; null when
    /// there is no memory. Nobody writes into a frame once it is made, so a buffer that comes back around the same
    /// places is still black there but for the colour samples that painting mixed, and only those are filled again.
    FramePtr make_black_around(const std::vector<Rect>& places) const;

private:
    FramePtr take() const;

    const int m_width;
    const int m_height;
    const AVColorSpace m_matrix;
    const AVColorRange m_range;
    AVBufferPool* m_pool = nullptr; ///< Goes with the last frame that holds one of its buffers.

    /// The places that each buffer was last made black around. The pool keeps its buffers until the end.
    mutable std::mutex m_grounds_mutex;
    mutable std::vector<std::pair<const uint8_t*, std::optional<std::vector<Rect>>>> m_grounds;
};

/// How a scene item lays its source out on the canvas: what the chooser left there.
struct ItemLayout {
    vec2 position = {};
    vec2 scale = {1, 1};
    float rotation = 0;
    uint32_t alignment = OBS_ALIGN_LEFT | OBS_ALIGN_TOP;
    obs_bounds_type bounds_type = OBS_BOUNDS_NONE;
    uint32_t bounds_alignment = OBS_ALIGN_CENTER;
    vec2 bounds = {};
    obs_sceneitem_crop crop = {};
};

ItemLayout layout_of(obs_sceneitem_t* item);

/// Whether a layout can be drawn on the processor: neither turned nor mirrored.
bool is_upright(const ItemLayout& layout);

/// The part of a source that an item shows in a frame, and where: in whole pixels of the frame, within it.
struct Placement {
    Rect part;   ///< In the source's pixels.
    Rect target; ///< In the frame's pixels.
    int source_width = 0;
    int source_height = 0;
};

/// Where an upright item shows a source of this size, on a canvas of that size scaled to the frame's. Nothing when no
/// part of it is in the frame.
std::optional<Placement> place(const ItemLayout& layout, int source_width, int source_height, int canvas_width,
                               int canvas_height, int frame_width, int frame_height);

/// Puts parts of pictures into a frame: each converted at its own size, then scaled into its place.
class FramePainter
{
public:
    /// Converts this part of the picture into planes of its size.
    using Convert = std::function<void(const Planes& target, const Rect& part)>;

    void paint(const Planes& frame, const Placement& placement, const Convert& convert);

private:
    OwnPlanes m_unscaled;
    OwnPlanes m_strip;
};

/// Converts a part of a screen or window source's picture, with the pointer blended in where the picture has it.
/// `patch` is room for the picture under the pointer.
struct ScreenPicture;
void convert_with_pointer(const ScreenPicture& picture, const Planes& target, const Rect& part,
                          std::vector<uint8_t>& patch);

} // namespace deskmedia
