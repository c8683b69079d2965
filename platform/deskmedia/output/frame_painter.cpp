#include "platform/deskmedia/output/frame_painter.h"

#include "platform/deskmedia/picture/screen_pictures.h"

extern "C" {
#include <libavutil/imgutils.h>
}
#include <libyuv/convert_from_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale.h>

#include <algorithm>
#include <cmath>

namespace deskmedia {
namespace {

constexpr int bytes_per_pixel = 4;
constexpr int plane_alignment = 32;

/// Where a box of this length begins, from the point that an alignment names.
double aligned_start(uint32_t alignment, uint32_t start_side, uint32_t end_side, double length)
{
    if (alignment & start_side)
        return 0;
    if (alignment & end_side)
        return -length;
    return -length / 2;
}

/// A place on the frame, at the nearest pixel and within the frame.
int pixel_within(double place, int limit)
{
    return std::clamp(int(std::lround(place)), 0, limit);
}

/// The pixels of a frame along the sides of a place that lie beyond it, where the place is painted a pixel wider to
/// begin and end with whole colour samples: kept as they were, with each colour sample that they share with the place
/// the mean of theirs and its.
class Margins
{
public:
    Margins(const Planes& frame, const Rect& widened, const Rect& place) : m_frame(frame), m_widened(widened)
    {
        for (int y = widened.y; y < widened.y + widened.height; ++y) {
            for (int x = widened.x; x < widened.x + widened.width; ++x) {
                const bool outside = x < place.x || x >= place.x + place.width || y < place.y ||
                                     y >= place.y + place.height;
                if (outside)
                    m_kept.push_back({x, y, frame.y[y * frame.y_stride + x], frame.u[y / 2 * frame.u_stride + x / 2],
                                      frame.v[y / 2 * frame.v_stride + x / 2]});
            }
        }
    }

    void restore() const
    {
        for (const Kept& pixel : m_kept) {
            m_frame.y[pixel.y * m_frame.y_stride + pixel.x] = pixel.luma;
            // A sample shared by more than one such pixel mixes each time, which leans it towards what was there.
            uint8_t& u = m_frame.u[pixel.y / 2 * m_frame.u_stride + pixel.x / 2];
            uint8_t& v = m_frame.v[pixel.y / 2 * m_frame.v_stride + pixel.x / 2];
            u = uint8_t((u + pixel.u + 1) / 2);
            v = uint8_t((v + pixel.v + 1) / 2);
        }
    }

private:
    struct Kept {
        int x;
        int y;
        uint8_t luma;
        uint8_t u;
        uint8_t v;
    };
    const Planes& m_frame;
    const Rect m_widened;
    std::vector<Kept> m_kept;
};

} // namespace

void Planes::convert(const uint8_t* bgra, int stride, int width, int height) const
{
    libyuv::ARGBToI420(bgra, stride, y, y_stride, u, u_stride, v, v_stride, width, height);
}

void Planes::fill_black(int width, int height) const
{
    libyuv::I420Rect(y, y_stride, u, u_stride, v, v_stride, 0, 0, width, height, black_luma, neutral_chroma,
                     neutral_chroma);
}

Planes planes_of(AVFrame& frame)
{
    return {frame.data[0], frame.data[1], frame.data[2], frame.linesize[0], frame.linesize[1], frame.linesize[2]};
}

const Planes& OwnPlanes::sized(int width, int height)
{
    if (width == m_width && height == m_height)
        return m_planes;
    const int chroma_width = (width + 1) / 2;
    const size_t luma = size_t(width) * height;
    const size_t chroma = size_t(chroma_width) * ((height + 1) / 2);
    m_buffer.resize(luma + 2 * chroma);
    uint8_t* base = m_buffer.data();
    m_planes = {base, base + luma, base + luma + chroma, width, chroma_width, chroma_width};
    m_width = width;
    m_height = height;
    return m_planes;
}

FramePool::FramePool(int width, int height, AVColorSpace matrix, AVColorRange range)
    : m_width(width)
    , m_height(height)
    , m_matrix(matrix)
    , m_range(range)
    , m_pool(av_buffer_pool_init(size_t(av_image_get_buffer_size(AV_PIX_FMT_YUV420P, width, height, plane_alignment)),
                                 nullptr))
{
}

FramePool::~FramePool()
{
    // The frames still queued or in the encoder keep their buffers; the pool goes with the last of them.
    av_buffer_pool_uninit(&m_pool);
}

FramePtr FramePool::make() const
{
    FramePtr frame(av_frame_alloc());
    if (!frame || !m_pool)
        return {};
    frame->buf[0] = av_buffer_pool_get(m_pool);
    if (!frame->buf[0])
        return {};
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = m_width;
    frame->height = m_height;
    frame->colorspace = m_matrix;
    frame->color_range = m_range;
    av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, AV_PIX_FMT_YUV420P, m_width, m_height,
                         plane_alignment);
    return frame;
}

ItemLayout layout_of(obs_sceneitem_t* item)
{
    obs_transform_info info = {};
    obs_sceneitem_get_info(item, &info);
    ItemLayout layout;
    layout.position = info.pos;
    layout.scale = info.scale;
    layout.rotation = info.rot;
    layout.alignment = info.alignment;
    layout.bounds_type = info.bounds_type;
    layout.bounds_alignment = info.bounds_alignment;
    layout.bounds = info.bounds;
    obs_sceneitem_get_crop(item, &layout.crop);
    return layout;
}

bool is_upright(const ItemLayout& layout)
{
    const bool scaled_by_bounds = layout.bounds_type != OBS_BOUNDS_NONE;
    return std::fmod(layout.rotation, 360.0F) == 0 &&
           (scaled_by_bounds ? layout.bounds.x > 0 && layout.bounds.y > 0 : layout.scale.x > 0 && layout.scale.y > 0);
}

std::optional<Placement> place(const ItemLayout& layout, int source_width, int source_height, int canvas_width,
                               int canvas_height, int frame_width, int frame_height)
{
    const obs_sceneitem_crop& crop = layout.crop;
    const int shown_width = source_width - crop.left - crop.right;
    const int shown_height = source_height - crop.top - crop.bottom;
    if (shown_width <= 0 || shown_height <= 0 || canvas_width <= 0 || canvas_height <= 0)
        return {};

    // The size of what is shown on the canvas, and of the box that the item's alignment places.
    double width = shown_width * double(layout.scale.x);
    double height = shown_height * double(layout.scale.y);
    double box_width = width;
    double box_height = height;
    double inset_x = 0;
    double inset_y = 0;
    if (layout.bounds_type != OBS_BOUNDS_NONE) {
        box_width = layout.bounds.x;
        box_height = layout.bounds.y;
        const double across = box_width / shown_width;
        const double down = box_height / shown_height;
        double factor = 1;
        switch (layout.bounds_type) {
        case OBS_BOUNDS_STRETCH:
            break;
        case OBS_BOUNDS_SCALE_OUTER:
            factor = std::max(across, down);
            break;
        case OBS_BOUNDS_SCALE_TO_WIDTH:
            factor = across;
            break;
        case OBS_BOUNDS_SCALE_TO_HEIGHT:
            factor = down;
            break;
        case OBS_BOUNDS_MAX_ONLY:
            factor = std::min({across, down, 1.0});
            break;
        default:
            factor = std::min(across, down);
            break;
        }
        width = layout.bounds_type == OBS_BOUNDS_STRETCH ? box_width : shown_width * factor;
        height = layout.bounds_type == OBS_BOUNDS_STRETCH ? box_height : shown_height * factor;
        // Where the content begins within the box, as the box begins from the item's point.
        inset_x = aligned_start(layout.bounds_alignment, OBS_ALIGN_LEFT, OBS_ALIGN_RIGHT, width - box_width);
        inset_y = aligned_start(layout.bounds_alignment, OBS_ALIGN_TOP, OBS_ALIGN_BOTTOM, height - box_height);
    }
    const double left = layout.position.x +
                        aligned_start(layout.alignment, OBS_ALIGN_LEFT, OBS_ALIGN_RIGHT, box_width) + inset_x;
    const double top =
        layout.position.y + aligned_start(layout.alignment, OBS_ALIGN_TOP, OBS_ALIGN_BOTTOM, box_height) + inset_y;

    // On the frame, in whole pixels.
    const double across = double(frame_width) / canvas_width;
    const double down = double(frame_height) / canvas_height;
    const double x = left * across;
    const double y = top * down;
    const double w = width * across;
    const double h = height * down;
    const int target_left = pixel_within(x, frame_width);
    const int target_top = pixel_within(y, frame_height);
    const int target_right = pixel_within(x + w, frame_width);
    const int target_bottom = pixel_within(y + h, frame_height);
    if (target_right <= target_left || target_bottom <= target_top)
        return {};

    // The part of the source that lands there.
    const auto source_at = [](double place, double start, double length, int shown, int cut) {
        return std::clamp(int(std::lround((place - start) / length * shown)), 0, shown) + cut;
    };
    Placement placement;
    placement.source_width = source_width;
    placement.source_height = source_height;
    placement.target = {target_left, target_top, target_right - target_left, target_bottom - target_top};
    const int part_left = source_at(target_left, x, w, shown_width, crop.left);
    const int part_top = source_at(target_top, y, h, shown_height, crop.top);
    const int part_right = source_at(target_right, x, w, shown_width, crop.left);
    const int part_bottom = source_at(target_bottom, y, h, shown_height, crop.top);
    placement.part = {part_left, part_top, std::max(1, part_right - part_left), std::max(1, part_bottom - part_top)};
    if (placement.part.x + placement.part.width > source_width || placement.part.y + placement.part.height > source_height)
        return {};
    return placement;
}

void FramePainter::paint(const Planes& frame, const Placement& placement, const Convert& convert)
{
    const Rect& part = placement.part;
    const Rect& target = placement.target;
    if (part.width == target.width && part.height == target.height) {
        // A side at an odd pixel is painted from one more pixel of the source, where it has one, so that the colour
        // samples there are those of the pixels that they cover; the pixel beyond is then put back.
        const int left = target.x % 2 && part.x > 0;
        const int top = target.y % 2 && part.y > 0;
        const int right = (target.x + target.width) % 2 && part.x + part.width < placement.source_width;
        const int bottom = (target.y + target.height) % 2 && part.y + part.height < placement.source_height;
        const Rect widened = {target.x - left, target.y - top, target.width + left + right,
                              target.height + top + bottom};
        const Margins margins(frame, widened, target);
        convert(frame.at(widened.x, widened.y),
                {part.x - left, part.y - top, part.width + left + right, part.height + top + bottom});
        margins.restore();
        return;
    }
    // Converting first and scaling the result moves fewer bytes than the other way round.
    const Planes place = frame.at(target.x, target.y);
    const Planes& unscaled = m_unscaled.sized(part.width, part.height);
    convert(unscaled, part);
    libyuv::I420Scale(unscaled.y, unscaled.y_stride, unscaled.u, unscaled.u_stride, unscaled.v, unscaled.v_stride,
                      part.width, part.height, place.y, place.y_stride, place.u, place.u_stride, place.v,
                      place.v_stride, target.width, target.height, libyuv::kFilterBox);
}

/// The pointer goes over a copy of the picture around it, which then replaces that part of the converted picture.
void convert_with_pointer(const ScreenPicture& picture, const Planes& target, const Rect& part,
                          std::vector<uint8_t>& patch)
{
    const size_t picture_row = size_t(picture.width) * bytes_per_pixel;
    const auto pixel = [&](int x, int y) { return picture.pixels + size_t(y) * picture_row + size_t(x) * bytes_per_pixel; };
    target.convert(pixel(part.x, part.y), int(picture_row), part.width, part.height);
    if (!picture.pointer)
        return;
    const Rect over = picture.pointer_place.intersected(part);
    if (over.empty())
        return;
    // The copy begins at even places of the part, as the colour samples do.
    const int left = (over.x - part.x) & ~1;
    const int top = (over.y - part.y) & ~1;
    const int right = std::min(over.x - part.x + over.width + 1, part.width);
    const int bottom = std::min(over.y - part.y + over.height + 1, part.height);
    const Rect copied = Rect{left, top, (right - left) & ~1, (bottom - top) & ~1}.moved(part.x, part.y);
    const Rect blended = copied.intersected(over);
    if (copied.empty() || blended.empty())
        return;

    const int patch_row = copied.width * bytes_per_pixel;
    patch.resize(size_t(patch_row) * copied.height);
    libyuv::ARGBCopy(pixel(copied.x, copied.y), int(picture_row), patch.data(), patch_row, copied.width,
                     copied.height);
    const Rect& image = picture.pointer_place;
    const auto* pointer = reinterpret_cast<const uint8_t*>(picture.pointer + size_t(blended.y - image.y) * image.width +
                                                           size_t(blended.x - image.x));
    uint8_t* under =
        patch.data() + size_t(blended.y - copied.y) * patch_row + size_t(blended.x - copied.x) * bytes_per_pixel;
    libyuv::ARGBBlend(pointer, image.width * bytes_per_pixel, under, patch_row, under, patch_row, blended.width,
                      blended.height);
    target.at(copied.x - part.x, copied.y - part.y).convert(patch.data(), patch_row, copied.width, copied.height);
}

} // namespace deskmedia
