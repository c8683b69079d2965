/*
 * Does the arithmetic of the crop rectangle, without widgets or stored state. Pointer positions
 * become drag modes, travel becomes a new rectangle, and presets become centred frames, all at the
 * scale of the preview. Only to_video_pixels() changes to the scale of the video.
 */
#include "record_file_manage/record_crop/crop_geometry.h"

#include <algorithm>

namespace {

constexpr int grip = 6;
constexpr int least_edge_distance = 100;
constexpr int least_video_side = 2;

bool is_one_of(DragMode mode, std::initializer_list<DragMode> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

struct span {
    int start;
    int length;
};

span to_video_span(span shown, int preview, int video)
{
    // The length comes first because it limits the start. On a preview of 640 for a video of 1920,
    // a span of 333 at 100 becomes about 999, made even as 998, and starts at 300.
    const int length = qBound(least_video_side, int(video / (double(preview) / shown.length)), video) & ~1;
    return {qBound(0, int(double(video) / preview * shown.start), video - length), length};
}

} // namespace

DragMode drag_mode_at(const QRect& rect, const QPoint& pointer)
{
    const bool left = pointer.x() < rect.x() + grip;
    const bool right = pointer.x() > rect.x() + rect.width() - grip;
    if (pointer.y() < rect.y() + grip)
        return right ? DragMode::TopRight : left ? DragMode::TopLeft : DragMode::Top;
    if (pointer.y() > rect.y() + rect.height() - grip)
        return right ? DragMode::BottomRight : left ? DragMode::BottomLeft : DragMode::Bottom;
    return left ? DragMode::Left : right ? DragMode::Right : DragMode::Move;
}

QRect dragged_rect(const QRect& rect, DragMode mode, const QPoint& travel, const QSize& area)
{
    const QRect moved = rect.translated(travel);
    QRect result = rect;
    // None acts like Move, so a drag without a chosen mode shifts the rectangle and keeps its
    // size.
    if (is_one_of(mode, {DragMode::None, DragMode::Move}))
        result.moveTo(qBound(0, moved.x(), area.width() - rect.width()),
                      qBound(0, moved.y(), area.height() - rect.height()));
    // A corner mode is in two of these lists and so moves two edges. With right() at 300, a left
    // edge dragged to 250 stops at 200.
    if (is_one_of(mode, {DragMode::TopLeft, DragMode::Left, DragMode::BottomLeft}))
        result.setLeft(qMin(moved.left(), rect.right() - least_edge_distance));
    if (is_one_of(mode, {DragMode::TopLeft, DragMode::Top, DragMode::TopRight}))
        result.setTop(qMin(moved.top(), rect.bottom() - least_edge_distance));
    if (is_one_of(mode, {DragMode::TopRight, DragMode::Right, DragMode::BottomRight}))
        result.setRight(qMax(moved.right(), rect.left() + least_edge_distance));
    if (is_one_of(mode, {DragMode::BottomLeft, DragMode::Bottom, DragMode::BottomRight}))
        result.setBottom(qMax(moved.bottom(), rect.top() + least_edge_distance));
    // Resized edges are not limited above, so whatever leaves the area is cut off here.
    return result & QRect({}, area);
}

QRect centred_fit(const QSize& shape, const QSize& area)
{
    // A 4:3 shape in an area of 800 x 450 becomes 600 x 450, placed at x = 100.
    const QSize size = shape.isEmpty() ? area : shape.scaled(area, Qt::KeepAspectRatio);
    return {QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

QRect preset_rect(aspect_preset preset, const QSize& area)
{
    // Indexed by aspect_preset, so the order must match. The default QSize is empty and yields the
    // whole area.
    constexpr QSize shapes[] = {{}, {1, 1}, {4, 3}, {16, 9}};
    return centred_fit(shapes[int(preset)], area);
}

QRect to_video_pixels(const QRect& rect, const QSize& preview, const QSize& video)
{
    // Besides avoiding a division by zero, this keeps the lower bound in to_video_span() from
    // exceeding the upper.
    if (rect.isEmpty() || preview.isEmpty() || qMin(video.width(), video.height()) < least_video_side)
        return {};
    const span x = to_video_span({rect.x(), rect.width()}, preview.width(), video.width());
    const span y = to_video_span({rect.y(), rect.height()}, preview.height(), video.height());
    return {x.start, y.start, x.length, y.length};
}
