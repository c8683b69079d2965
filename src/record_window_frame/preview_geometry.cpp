/*
 * Computes the preview's fit, hit tests, snapping, resizing and cropping from its arguments alone,
 * keeping no state between calls. A drag works from a drag_frame filled at the press:
 * stretched_item() and cropped_item() map the pointer through to_item, move the handle's sides in
 * that unrotated frame and map the item's anchor back through to_canvas. Each step starts from the
 * press and not from the step before, so rounding does not add up. Snapping is decided on the
 * canvas, so a stretch carries its box there and brings the correction back.
 */
#include "preview_geometry.h"

#include <QLineF>

#include <array>
#include <cmath>

namespace preview_geometry {
namespace {

// Largest difference on each axis at which a point mapped through a box and its inverse still
// counts as the same point.
constexpr double close_enough = 0.01;
// Below this a snap offset counts as not set, and a scale as nothing.
constexpr double zero = 0.0001;
// In source pixels; it has to be multiplied by the item's scale before use in the item frame.
constexpr double least_crop_pixels = 2.0;

struct handle_place {
    quint32 handle;
    QPointF point;
};

/// In the order in which a press tests them.
constexpr std::array<handle_place, 8> handles{{
    {side_left | side_top, {0, 0}},
    {side_top, {0.5, 0}},
    {side_right | side_top, {1, 0}},
    {side_left, {0, 0.5}},
    {side_right, {1, 0.5}},
    {side_left | side_bottom, {0, 1}},
    {side_bottom, {0.5, 1}},
    {side_right | side_bottom, {1, 1}},
}};

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= close_enough && std::abs(a.y() - b.y()) <= close_enough;
}

// A point on the border does not count, so a band without width or height contains nothing.
bool strictly_inside(QPointF point, const QRectF& rect)
{
    return rect.left() < point.x() && point.x() < rect.right() && rect.top() < point.y() && point.y() < rect.bottom();
}

// The sign of the cross product of p1-p2 and p1-p3; three points on one line give false.
bool counter_clockwise(QPointF p1, QPointF p2, QPointF p3)
{
    return (p3.y() - p1.y()) * (p2.x() - p1.x()) > (p2.y() - p1.y()) * (p3.x() - p1.x());
}

// Two segments cross when the ends of each lie on different sides of the other. Segments on one
// common line do not count as crossing.
bool segments_cross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return counter_clockwise(a, b, c) != counter_clockwise(a, b, d) &&
           counter_clockwise(c, d, a) != counter_clockwise(c, d, b);
}

QPointF rounded(QPointF point)
{
    return {std::round(point.x()), std::round(point.y())};
}

/// Moves the dragged sides of tl..br (item frame) so that the box lands on the canvas's edges when near them.
void snap_stretch_to_canvas(const drag_frame& frame, QPointF& tl, QPointF& br, QSizeF canvas, double distance)
{
    // A rotated item has no canvas-aligned sides, so the snapping takes the upright rectangle
    // around all four mapped corners.
    const std::array<QPointF, 4> corners{frame.to_canvas.map(tl), frame.to_canvas.map(QPointF(br.x(), tl.y())),
                                         frame.to_canvas.map(QPointF(tl.x(), br.y())), frame.to_canvas.map(br)};
    QPointF low = corners[0];
    QPointF high = corners[0];
    for (const QPointF& corner : corners) {
        low = {std::min(low.x(), corner.x()), std::min(low.y(), corner.y())};
        high = {std::max(high.x(), corner.x()), std::max(high.y(), corner.y())};
    }
    // The offset is a canvas vector, while to_item also translates. Adding it to a mapped corner,
    // mapping the sum back and subtracting the corner leaves only the vector, turned into the item
    // frame.
    const QPointF off = frame.to_item.map(canvas_snap_offset(low, high, canvas, distance) + corners[0]) - tl;
    // Only the sides that the handle drags may take the correction; the others must stay put.
    if (frame.handle & side_left)
        tl.rx() += off.x();
    else if (frame.handle & side_right)
        br.rx() += off.x();
    if (frame.handle & side_top)
        tl.ry() += off.y();
    else if (frame.handle & side_bottom)
        br.ry() += off.y();
}

} // namespace

view_fit fit_scale_and_center(int base_cx, int base_cy, int window_cx, int window_cy)
{
    if (base_cx <= 0 || base_cy <= 0 || window_cx <= 0 || window_cy <= 0)
        return {};
    const double window_aspect = double(window_cx) / double(window_cy);
    const double base_aspect = double(base_cx) / double(base_cy);
    view_fit fit;
    int new_cx = window_cx;
    int new_cy = window_cy;
    // A display wider than the canvas is fitted by height. A 1920x1080 canvas in 1000x500 gets
    // scale 500/1080, about 0.46, and width 888, so x = 500 - 444 = 56 and y = 0.
    if (window_aspect > base_aspect) {
        fit.scale = float(window_cy) / float(base_cy);
        new_cx = int(window_cy * base_aspect);
    } else {
        fit.scale = float(window_cx) / float(base_cx);
        new_cy = int(float(window_cx) / base_aspect);
    }
    fit.x = window_cx / 2 - new_cx / 2;
    fit.y = window_cy / 2 - new_cy / 2;
    return fit;
}

bool box_is_usable(const QTransform& box)
{
    bool invertible = false;
    const QTransform inverse = box.inverted(&invertible);
    if (!invertible)
        return false;
    // An inverse may exist and still be too inexact to use, as with a nearly flat box, so the
    // corners have to survive the round trip.
    for (const QPointF corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
        if (!near(inverse.map(box.map(corner)), corner))
            return false;
    }
    return true;
}

bool box_hit(const QTransform& box, QPointF pos)
{
    bool invertible = false;
    const QTransform inverse = box.inverted(&invertible);
    if (!invertible)
        return false;
    const QPointF q = inverse.map(pos);
    // Mapping back guards against an inexact inverse; the range test then takes in the box's
    // border.
    return near(box.map(q), pos) && q.x() >= 0 && q.x() <= 1 && q.y() >= 0 && q.y() <= 1;
}

QRectF box_bounds(const QTransform& box)
{
    return box.mapRect(QRectF(0, 0, 1, 1));
}

QPointF handle_point(quint32 handle)
{
    for (const handle_place& place : handles) {
        if (place.handle == handle)
            return place.point;
    }
    // An unknown handle gives the same point as the top left one, so pass only handles from the
    // table.
    return {};
}

handle_find closest_handle(const QTransform& box, QPointF pos, double radius)
{
    handle_find found;
    double closest = radius;
    for (const handle_place& place : handles) {
        const QPointF offset = box.map(place.point) - pos;
        const double squared = QPointF::dotProduct(offset, offset);
        const double distance = squared > 0 ? std::sqrt(squared) : 0;
        // The comparison is strict, so of two handles equally near the earlier one in the table
        // wins.
        if (distance < radius && distance < closest) {
            closest = distance;
            found = {place.handle, distance};
        }
    }
    return found;
}

bool rubber_band_touches(const QTransform& box, QPointF start, QPointF pos)
{
    // Covers a band that lies wholly inside the box, where no corner is enclosed and no edges
    // cross.
    if (box_hit(box, pos))
        return true;
    const QRectF band(QPointF(std::min(start.x(), pos.x()), std::min(start.y(), pos.y())),
                      QPointF(std::max(start.x(), pos.x()), std::max(start.y(), pos.y())));
    const QPointF t = box.map(QPointF(0, 0));
    const QPointF x = box.map(QPointF(1, 0)) - t;
    const QPointF y = box.map(QPointF(0, 1)) - t;
    // Covers a box inside the band. x and y are the box's side vectors, so this also holds for
    // rotated boxes; the last point is the centre.
    for (const QPointF corner : {t, t + x, t + y, t + x + y, t + 0.5 * (x + y)}) {
        if (strictly_inside(corner, band))
            return true;
    }
    const std::array<QLineF, 4> edges{QLineF(t, t + x), QLineF(t, t + y), QLineF(t + x, t + x + y),
                                      QLineF(t + y, t + y + x)};
    const std::array<QLineF, 4> sides{
        QLineF(band.topLeft(), band.bottomLeft()), QLineF(band.topLeft(), band.topRight()),
        QLineF(band.topRight(), band.bottomRight()), QLineF(band.bottomLeft(), band.bottomRight())};
    // What remains is partial overlap, such as a band drawn across the middle of a wide box: no
    // corner is inside it, but the edges cross.
    for (const QLineF& edge : edges) {
        for (const QLineF& band_side : sides) {
            if (segments_cross(edge.p1(), edge.p2(), band_side.p1(), band_side.p2()))
                return true;
        }
    }
    return false;
}

QPointF canvas_snap_offset(QPointF tl, QPointF br, QSizeF canvas, double distance)
{
    QPointF off;
    if (std::abs(tl.x()) < distance)
        off.rx() = -tl.x();
    // The right edge is tried only if the left one gave no offset, since one shift cannot in
    // general serve both. On a canvas 1920 wide with distance 10, a left edge at 6 gives -6, and a
    // box from 1000 to 1915 gives 5.
    if (std::abs(off.x()) < zero && std::abs(canvas.width() - br.x()) < distance)
        off.rx() = canvas.width() - br.x();
    if (std::abs(tl.y()) < distance)
        off.ry() = -tl.y();
    if (std::abs(off.y()) < zero && std::abs(canvas.height() - br.y()) < distance)
        off.ry() = canvas.height() - br.y();
    return off;
}

QPointF snapped_move_step(const QRectF& selection, const QVector<QRectF>& others, QPointF step, QSizeF canvas,
                          double distance)
{
    // The bounds as they would be after the plain step; every test below uses these, not the
    // snapped ones.
    const QPointF tl = selection.topLeft() + step;
    const QPointF br = selection.bottomRight() + step;
    const QPointF snap = canvas_snap_offset(tl, br, canvas, distance);
    QPointF offset = snap;
    for (const QRectF& other : others) {
        const QPointF itl = other.topLeft();
        const QPointF ibr = other.bottomRight();
        // Edges of another item attract only if the two overlap on the other axis, so items far
        // above or below do not pull sideways.
        const bool overlap_y = ibr.y() > tl.y() && br.y() > itl.y();
        const bool overlap_x = ibr.x() > tl.x() && br.x() > itl.x();
        // An axis that already has an offset is left alone, so the canvas comes before items and
        // earlier items before later ones, not the nearest first. With the right edge at 495,
        // another item's left edge at 500 and distance 10, the offset is 5.
        if (std::abs(offset.x()) < zero && overlap_y && std::abs(itl.x() - br.x()) < distance)
            offset.rx() = itl.x() - br.x();
        if (std::abs(offset.y()) < zero && overlap_x && std::abs(itl.y() - br.y()) < distance)
            offset.ry() = itl.y() - br.y();
        if (std::abs(offset.x()) < zero && overlap_y && std::abs(ibr.x() - tl.x()) < distance)
            offset.rx() = ibr.x() - tl.x();
        if (std::abs(offset.y()) < zero && overlap_x && std::abs(ibr.y() - tl.y()) < distance)
            offset.ry() = ibr.y() - tl.y();
    }
    return step + offset;
}

bool keep_aspect(QPointF& tl, QPointF& br, QSizeF& size, QSizeF base, quint32 handle)
{
    if (base.width() <= 0 || base.height() <= 0)
        return false;
    const double base_aspect = base.width() / base.height();
    const double aspect = size.width() / size.height();
    // A box dragged past its opposite side has a negative size. When just one axis is flipped, the
    // derived length needs the opposite sign to keep that flip.
    const bool alike = (size.width() >= 0 && size.height() >= 0) || (size.width() <= 0 && size.height() <= 0);
    const double sign = alike ? 1 : -1;
    const bool corner = (handle & (side_left | side_right)) && (handle & (side_top | side_bottom));

    if (corner) {
        // A corner enlarges the axis that falls short: for a 16:9 base, 100x90 becomes 160x90.
        // Flipped to -100x90, it becomes -160x90.
        if (aspect < base_aspect)
            size.setWidth(sign * size.height() * base_aspect);
        else
            size.setHeight(sign * size.width() / base_aspect);
    } else if (handle & (side_top | side_bottom)) {
        // An edge handle sets only its own axis, and the other length follows from it.
        size.setWidth(sign * size.height() * base_aspect);
    } else if (handle & (side_left | side_right)) {
        size.setHeight(sign * size.width() / base_aspect);
    }
    size = QSizeF(std::round(size.width()), std::round(size.height()));

    // The side opposite the handle stays fixed. An axis that the handle does not drag keeps its
    // left or top side and changes at the right or bottom.
    if (handle & side_left)
        tl.rx() = br.x() - size.width();
    else
        br.rx() = tl.x() + size.width();
    if (handle & side_top)
        tl.ry() = br.y() - size.height();
    else
        br.ry() = tl.y() + size.height();
    return true;
}

// An axis without an alignment side is anchored at its middle: from 0 to 100 that is 50. The box
// may be flipped, and then tl.x() is the larger value.
QPointF anchor_position(QPointF tl, QPointF br, quint32 alignment)
{
    const double x = alignment & side_left    ? tl.x()
                     : alignment & side_right ? br.x()
                                              : tl.x() + (br.x() - tl.x()) * 0.5;
    const double y = alignment & side_top      ? tl.y()
                     : alignment & side_bottom ? br.y()
                                               : tl.y() + (br.y() - tl.y()) * 0.5;
    return {x, y};
}

Qt::CursorShape handle_cursor(quint32 handle)
{
    const bool left = handle & side_left;
    const bool right = handle & side_right;
    const bool top = handle & side_top;
    const bool bottom = handle & side_bottom;
    if ((left && top) || (right && bottom))
        return Qt::SizeFDiagCursor;
    if ((left && bottom) || (right && top))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

std::optional<stretch_result> stretched_item(const drag_frame& frame, QPointF pos, bool free_aspect, QSizeF canvas,
                                             double snap_distance)
{
    // The box as it was at the press, with its corner at the origin; only the handle's sides move
    // to the pointer.
    QPointF tl(0, 0);
    QPointF br(frame.item_size.width(), frame.item_size.height());
    const QPointF p = frame.to_item.map(pos);
    if (frame.handle & side_left)
        tl.rx() = p.x();
    else if (frame.handle & side_right)
        br.rx() = p.x();
    if (frame.handle & side_top)
        tl.ry() = p.y();
    else if (frame.handle & side_bottom)
        br.ry() = p.y();
    // Snaps before the aspect is applied, so the aspect correction can move a side off the
    // canvas's edge again.
    if (snap_distance > 0)
        snap_stretch_to_canvas(frame, tl, br, canvas, snap_distance);

    QSizeF base = frame.source;
    QSizeF size(br.x() - tl.x(), br.y() - tl.y());
    stretch_result result;
    if (frame.bounded) {
        // A bounded item keeps the aspect of the whole source, whatever `free_aspect` says and
        // without taking off the crop.
        if (!keep_aspect(tl, br, size, base, frame.handle))
            return std::nullopt;
        // Bounds carry no sign, so a box dragged past its opposite side is put in order for the
        // anchor: 130 to 100 becomes 100 to 130.
        if (tl.x() > br.x())
            std::swap(tl.rx(), br.rx());
        if (tl.y() > br.y())
            std::swap(tl.ry(), br.ry());
        result.bounds = QSizeF(std::abs(size.width()), std::abs(size.height()));
        if (result.bounds.isEmpty())
            return std::nullopt;
    } else {
        // The scale applies to what the crop leaves. A source 1920 wide with 120 cropped has 1800
        // left, so a box 900 wide means scale 0.5.
        base -= QSizeF(frame.crop.left + frame.crop.right, frame.crop.top + frame.crop.bottom);
        if (base.width() <= 0 || base.height() <= 0)
            return std::nullopt;
        if (!free_aspect)
            keep_aspect(tl, br, size, base, frame.handle);
        // Keeps the sign of the size, so dragging a side past the opposite one mirrors the item.
        result.scale = QPointF(size.width() / base.width(), size.height() / base.height());
        if (std::abs(result.scale.x()) < zero || std::abs(result.scale.y()) < zero)
            return std::nullopt;
    }
    result.position = rounded(frame.to_canvas.map(anchor_position(tl, br, frame.alignment)));
    return result;
}

std::optional<crop_result> cropped_item(const drag_frame& frame, QPointF pos)
{
    const QPointF s = frame.scale;
    // The scale is a divisor further down.
    if (std::abs(s.x()) < zero || std::abs(s.y()) < zero)
        return std::nullopt;
    const double width = frame.item_size.width();
    const double height = frame.item_size.height();
    const crop_sides& at_pick = frame.crop;
    QPointF tl(0, 0);
    QPointF br(width, height);
    QPointF p = frame.to_item.map(pos);

    // Limits of the uncropped picture in the item frame; a mirrored axis swaps the roles of minimum and maximum.
    const QPointF lo(-at_pick.left * s.x(), -at_pick.top * s.y());
    // With scale 0.5, width 300 and 40 pixels cropped at the left, lo.x() is -20: the side can
    // move out by 20 units, which brings the left crop back to 0.
    const QPointF hi(width + at_pick.right * s.x(), height + at_pick.bottom * s.y());
    const auto lower = [](double mirrored) {
        return [mirrored](double a, double b) { return mirrored < 0 ? std::max(a, b) : std::min(a, b); };
    };
    const auto higher = [](double mirrored) {
        return [mirrored](double a, double b) { return mirrored < 0 ? std::min(a, b) : std::max(a, b); };
    };
    const auto min_x = lower(s.x());
    const auto max_x = higher(s.x());
    const auto min_y = lower(s.y());
    const auto max_y = higher(s.y());
    // Holds the pointer within the uncropped picture, so no crop can become negative.
    p = {max_x(min_x(p.x(), hi.x()), lo.x()), max_y(min_y(p.y(), hi.y()), lo.y())};

    // Leaves two source pixels. At width 300 and scale 0.5 the left side stops at 299. The limited
    // value is written to p as well, because the anchor below may use it.
    if (frame.handle & side_left)
        tl.rx() = p.rx() = min_x(p.x(), width - least_crop_pixels * s.x());
    else if (frame.handle & side_right)
        br.rx() = p.rx() = max_x(p.x(), least_crop_pixels * s.x());
    if (frame.handle & side_top)
        tl.ry() = p.ry() = min_y(p.y(), height - least_crop_pixels * s.y());
    else if (frame.handle & side_bottom)
        br.ry() = p.ry() = max_y(p.y(), least_crop_pixels * s.y());

    // The anchor after the crop, in the item frame; 0 stands for the left or top side at the
    // press.
    QPointF n(0, 0);
    const quint32 align_x = frame.alignment & (side_left | side_right);
    const quint32 align_y = frame.alignment & (side_top | side_bottom);
    // If the dragged side is the one the item is aligned by, the anchor moves with it. The test
    // for 0 matters: a top handle on an item without horizontal alignment would otherwise match
    // and take the pointer's x.
    if (align_x != 0 && align_x == (frame.handle & (side_left | side_right)))
        n.rx() = p.x();
    else if (frame.alignment & side_right)
        n.rx() = width;
    else if (!(frame.alignment & side_left))
        n.rx() = width * 0.5;
    if (align_y != 0 && align_y == (frame.handle & (side_top | side_bottom)))
        n.ry() = p.y();
    else if (frame.alignment & side_bottom)
        n.ry() = height;
    else if (!(frame.alignment & side_top))
        n.ry() = height * 0.5;

    // Adds the movement to the crop at the press, converted to source pixels: 10 units inward at
    // scale 0.5 cut 20 more pixels, and an outward move gives some back.
    crop_result result{at_pick, {}};
    if (frame.handle & side_left)
        result.crop.left += int(std::round(tl.x() / s.x()));
    else if (frame.handle & side_right)
        result.crop.right += int(std::round((width - br.x()) / s.x()));
    if (frame.handle & side_top)
        result.crop.top += int(std::round(tl.y() / s.y()));
    else if (frame.handle & side_bottom)
        result.crop.bottom += int(std::round((height - br.y()) / s.y()));
    result.position = rounded(frame.to_canvas.map(n));
    return result;
}

} // namespace preview_geometry
