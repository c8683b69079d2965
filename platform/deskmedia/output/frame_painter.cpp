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

/// Where a box of this length begins, from the point that an alignment names. The canvas aligns by whole pixels: the
/// length cut to one, and half of it cut again.
double aligned_start(uint32_t alignment, uint32_t start_side, uint32_t end_side, double length)
{
    const int whole = int(length);
    if (alignment & start_side)
        return 0;
    if (alignment & end_side)
        return -whole;
    return -(whole / 2);
}

/// A place on the frame, at the nearest pixel and within the frame.
int pixel_within(double place, int limit)
{
    return std::clamp(int(std::lround(place)), 0, limit);
}

/// The part of a place whose colour samples it covers whole: from its first even row and column to its last.
Rect whole_samples_of(const Rect& place)
{
    const int left = place.x + place.x % 2;
    const int top = place.y + place.y % 2;
    const int right = std::max(left, (place.x + place.width) & ~1);
    const int bottom = std::max(top, (place.y + place.height) & ~1);
    return {left, top, right - left, bottom - top};
}

/// The colour samples that a place covers whole, in the colour planes' own places.
Rect samples_covered_by(const Rect& place)
{
    const Rect whole = whole_samples_of(place);
    return {whole.x / 2, whole.y / 2, whole.width / 2, whole.height / 2};
}

/// Sets each value of a plane outside these rectangles, band by band between their top and bottom edges.
void fill_outside(uint8_t* plane, int stride, int width, int height, const std::vector<Rect>& rectangles, uint8_t value)
{
    std::vector<int> edges = {0, height};
    for (const Rect& r : rectangles) {
        if (!r.empty()) {
            edges.push_back(std::clamp(r.y, 0, height));
            edges.push_back(std::clamp(r.y + r.height, 0, height));
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> covered;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band];
        const int bottom = edges[band + 1];
        covered.clear();
        for (const Rect& r : rectangles) {
            if (!r.empty() && r.y <= top && r.y + r.height >= bottom)
                covered.emplace_back(std::clamp(r.x, 0, width), std::clamp(r.x + r.width, 0, width));
        }
        std::sort(covered.begin(), covered.end());
        int x = 0;
        const auto fill_to = [&](int end) {
            if (end > x)
                libyuv::SetPlane(plane + size_t(top) * stride + x, stride, end - x, bottom - top, value);
        };
        for (const auto& [left, right] : covered) {
            fill_to(left);
            x = std::max(x, right);
        }
        fill_to(width);
    }
}

/// Sets each value of a plane in a rectangle but for the part of it in another.
void fill_between(uint8_t* plane, int stride, const Rect& outer, const Rect& inner, uint8_t value)
{
    fill_outside(plane + size_t(outer.y) * stride + outer.x, stride, outer.width, outer.height,
                 {inner.moved(-outer.x, -outer.y)}, value);
}

/// Makes black again the colour samples that painting these places mixed with the black around them: those that a place
/// touches but does not cover whole.
void refill_mixed_samples(const Planes& planes, const std::vector<Rect>& places)
{
    for (const Rect& place : places) {
        if (place.empty())
            continue;
        const Rect touched = {place.x / 2, place.y / 2, (place.x + place.width + 1) / 2 - place.x / 2,
                              (place.y + place.height + 1) / 2 - place.y / 2};
        const Rect covered = samples_covered_by(place);
        fill_between(planes.u, planes.u_stride, touched, covered, neutral_chroma);
        fill_between(planes.v, planes.v_stride, touched, covered, neutral_chroma);
    }
}

/// Mixes a colour sample of the frame that a picture covers in part: `covered` of its four pixels are the picture's,
/// whose mean is `picture`, and the rest keep what lay there.
uint8_t mixed(uint8_t frame, int picture_sum, int covered)
{
    return uint8_t((frame * (4 - covered) + picture_sum + 2) / 4);
}

/// Puts a strip of pictures, converted at its own size, into the frame at `strip`: one column or one row beside the
/// body of a place, or one pixel at its corner. The strip's other side begins and ends with whole colour samples.
void put_strip(const Planes& frame, const Planes& strip_planes, const Rect& strip)
{
    libyuv::CopyPlane(strip_planes.y, strip_planes.y_stride, frame.y + strip.y * frame.y_stride + strip.x,
                      frame.y_stride, strip.width, strip.height);
    // Each sample of the strip is the mean of its pixels in one colour sample of the frame.
    const int across = (strip.width + 1) / 2;
    const int down = (strip.height + 1) / 2;
    const int covered = std::min(strip.width, 2) * std::min(strip.height, 2);
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const size_t at = size_t(strip.y / 2 + row);
            const int x = strip.x / 2 + column;
            uint8_t& u = frame.u[at * frame.u_stride + x];
            uint8_t& v = frame.v[at * frame.v_stride + x];
            u = mixed(u, strip_planes.u[row * strip_planes.u_stride + column] * covered, covered);
            v = mixed(v, strip_planes.v[row * strip_planes.v_stride + column] * covered, covered);
        }
    }
}

/// The colour samples of a frame along the sides of a place that it covers in part, as they were before it was painted:
/// once it is, each mixes again with what it was in the share that the place does not cover.
class SharedSamples
{
public:
    SharedSamples(const Planes& frame, const Rect& place) : m_frame(frame)
    {
        const int first_column = place.x / 2;
        const int last_column = (place.x + place.width - 1) / 2;
        const int first_row = place.y / 2;
        const int last_row = (place.y + place.height - 1) / 2;
        const auto covered = [&](int column, int row) {
            const int across = std::min(column * 2 + 2, place.x + place.width) - std::max(column * 2, place.x);
            const int down = std::min(row * 2 + 2, place.y + place.height) - std::max(row * 2, place.y);
            return across * down;
        };
        for (int row = first_row; row <= last_row; ++row) {
            const bool side_row =
                (row == first_row && place.y % 2) || (row == last_row && (place.y + place.height) % 2);
            for (int column = first_column; column <= last_column; ++column) {
                const bool side_column =
                    (column == first_column && place.x % 2) || (column == last_column && (place.x + place.width) % 2);
                if (!side_row && !side_column) {
                    column = std::max(column, last_column - 1); // on to the last, past those covered whole
                    continue;
                }
                m_kept.push_back({column, row, covered(column, row), frame.u[row * frame.u_stride + column],
                                  frame.v[row * frame.v_stride + column]});
            }
        }
    }

    void mix() const
    {
        for (const Kept& kept : m_kept) {
            uint8_t& u = m_frame.u[kept.row * m_frame.u_stride + kept.column];
            uint8_t& v = m_frame.v[kept.row * m_frame.v_stride + kept.column];
            u = mixed(kept.u, u * kept.covered, kept.covered);
            v = mixed(kept.v, v * kept.covered, kept.covered);
        }
    }

private:
    struct Kept {
        int column;
        int row;
        int covered; ///< Of the sample's four pixels.
        uint8_t u;
        uint8_t v;
    };
    const Planes& m_frame;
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

void Planes::fill_black_around(int width, int height, const std::vector<Rect>& places) const
{
    std::vector<Rect> samples;
    for (const Rect& place : places)
        samples.push_back(samples_covered_by(place));
    const int chroma_width = (width + 1) / 2;
    const int chroma_height = (height + 1) / 2;
    fill_outside(y, y_stride, width, height, places, black_luma);
    fill_outside(u, u_stride, chroma_width, chroma_height, samples, neutral_chroma);
    fill_outside(v, v_stride, chroma_width, chroma_height, samples, neutral_chroma);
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
    FramePtr frame = take();
    if (frame) {
        // Whoever takes it may paint anywhere.
        const std::lock_guard lock(m_grounds_mutex);
        for (auto& [buffer, places] : m_grounds) {
            if (buffer == frame->buf[0]->data)
                places.reset();
        }
    }
    return frame;
}

FramePtr FramePool::take() const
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

FramePtr FramePool::make_black_around(const std::vector<Rect>& places) const
{
    FramePtr frame = take();
    if (!frame)
        return {};
    const Planes planes = planes_of(*frame);
    const uint8_t* buffer = frame->buf[0]->data;
    const std::lock_guard lock(m_grounds_mutex);
    auto ground = std::find_if(m_grounds.begin(), m_grounds.end(), [&](const auto& g) { return g.first == buffer; });
    if (ground == m_grounds.end())
        ground = m_grounds.insert(m_grounds.end(), {buffer, std::nullopt});
    if (ground->second == places) {
        refill_mixed_samples(planes, places);
    } else {
        planes.fill_black_around(m_width, m_height, places);
        ground->second = places;
    }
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
    const double left =
        layout.position.x + aligned_start(layout.alignment, OBS_ALIGN_LEFT, OBS_ALIGN_RIGHT, box_width) + inset_x;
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
    if (placement.part.x + placement.part.width > source_width ||
        placement.part.y + placement.part.height > source_height)
        return {};
    return placement;
}

void FramePainter::paint(const Planes& frame, const Placement& placement, const Convert& convert)
{
    const Rect& part = placement.part;
    const Rect& target = placement.target;
    const Rect body = whole_samples_of(target);
    if (part.width == target.width && part.height == target.height) {
        // The body, which covers whole colour samples of the frame, is converted into the frame; a column or row beside
        // it that shares its samples with the pixels beyond is converted on its own and mixed with them, so that each
        // sample is the mean of the pixels that it covers, as on the canvas.
        const auto part_of = [&](const Rect& place) { return place.moved(part.x - target.x, part.y - target.y); };
        if (!body.empty())
            convert(frame.at(body.x, body.y), part_of(body));
        const int columns[][2] = {
            {target.x, body.x}, {body.x, body.x + body.width}, {body.x + body.width, target.x + target.width}};
        const int rows[][2] = {
            {target.y, body.y}, {body.y, body.y + body.height}, {body.y + body.height, target.y + target.height}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const Rect strip = {columns[c][0], rows[r][0], columns[c][1] - columns[c][0], rows[r][1] - rows[r][0]};
                if ((r == 1 && c == 1) || strip.empty())
                    continue;
                const Planes& converted = m_strip.sized(strip.width, strip.height);
                convert(converted, part_of(strip));
                put_strip(frame, converted, strip);
            }
        }
        return;
    }
    // Converting first and scaling the result moves fewer bytes than the other way round.
    const Planes& unscaled = m_unscaled.sized(part.width, part.height);
    convert(unscaled, part);
    if (body == target) {
        const Planes place = frame.at(target.x, target.y);
        libyuv::I420Scale(unscaled.y, unscaled.y_stride, unscaled.u, unscaled.u_stride, unscaled.v, unscaled.v_stride,
                          part.width, part.height, place.y, place.y_stride, place.u, place.u_stride, place.v,
                          place.v_stride, target.width, target.height, libyuv::kFilterBox);
        return;
    }
    // At an odd place the pixels go exactly there, and the colour samples over every sample that the place touches,
    // those at its sides then mixed with what lay there.
    libyuv::ScalePlane(unscaled.y, unscaled.y_stride, part.width, part.height,
                       frame.y + target.y * frame.y_stride + target.x, frame.y_stride, target.width, target.height,
                       libyuv::kFilterBox);
    const SharedSamples shared(frame, target);
    const int first_column = target.x / 2;
    const int first_row = target.y / 2;
    const int columns = (target.x + target.width + 1) / 2 - first_column;
    const int rows = (target.y + target.height + 1) / 2 - first_row;
    const int chroma_width = (part.width + 1) / 2;
    const int chroma_height = (part.height + 1) / 2;
    libyuv::ScalePlane(unscaled.u, unscaled.u_stride, chroma_width, chroma_height,
                       frame.u + first_row * frame.u_stride + first_column, frame.u_stride, columns, rows,
                       libyuv::kFilterBox);
    libyuv::ScalePlane(unscaled.v, unscaled.v_stride, chroma_width, chroma_height,
                       frame.v + first_row * frame.v_stride + first_column, frame.v_stride, columns, rows,
                       libyuv::kFilterBox);
    shared.mix();
}

/// The pointer goes over a copy of the picture around it, which then replaces that part of the converted picture.
void convert_with_pointer(const ScreenPicture& picture, const Planes& target, const Rect& part,
                          std::vector<uint8_t>& patch)
{
    const size_t picture_row = size_t(picture.width) * bytes_per_pixel;
    const auto pixel = [&](int x, int y) {
        return picture.pixels + size_t(y) * picture_row + size_t(x) * bytes_per_pixel;
    };
    target.convert(pixel(part.x, part.y), int(picture_row), part.width, part.height);
    if (!picture.pointer)
        return;
    const Rect over = picture.pointer_place.intersected(part);
    if (over.empty())
        return;
    // The copy begins at even places of the part, as the colour samples do.
    const int left = (over.x - part.x) & ~1;
    const int top = (over.y - part.y) & ~1;
    // and ends at an even place, or at the part's end.
    const int right = std::min((over.x - part.x + over.width + 1) & ~1, part.width);
    const int bottom = std::min((over.y - part.y + over.height + 1) & ~1, part.height);
    const Rect copied = Rect{left, top, right - left, bottom - top}.moved(part.x, part.y);
    const Rect blended = copied.intersected(over);
    if (copied.empty() || blended.empty())
        return;

    const int patch_row = copied.width * bytes_per_pixel;
    patch.resize(size_t(patch_row) * copied.height);
    libyuv::ARGBCopy(pixel(copied.x, copied.y), int(picture_row), patch.data(), patch_row, copied.width, copied.height);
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
