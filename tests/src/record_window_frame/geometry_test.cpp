// The window preview's geometry: fitting the canvas, hits, snapping, resizing and cropping, and the tile grid.

#include "record_window_frame/WindowTablewidget.h"
#include "record_window_frame/follow_geometry.h"
#include "record_window_frame/preview_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace preview_geometry;

/// A box of `size` at `pos`, unrotated.
QTransform box(QPointF pos, QSizeF size)
{
    return QTransform(size.width(), 0, 0, size.height(), pos.x(), pos.y());
}

/// A top-left-aligned item at the origin of the canvas, without bounds, as a handle press sees it.
drag_frame frame_of(quint32 handle, QSizeF source, QPointF scale, QPointF pos = {})
{
    drag_frame frame;
    frame.handle = handle;
    frame.source = source;
    frame.scale = scale;
    frame.item_size = QSizeF(source.width() * scale.x(), source.height() * scale.y());
    frame.to_canvas = QTransform::fromTranslate(pos.x(), pos.y());
    frame.to_item = frame.to_canvas.inverted();
    frame.alignment = side_left | side_top;
    return frame;
}

TEST(preview_geometry, the_canvas_is_fitted_into_the_display)
{
    struct fit_case {
        QSize base;
        QSize display;
        view_fit expected;
    };
    const std::vector<fit_case> cases{
        {{1920, 1080}, {816, 652}, {0, 97, 0.425f}},
        {{1280, 720}, {816, 586}, {0, 64, 0.6375f}},
        {{1080, 1920}, {816, 652}, {225, 0, 652.0f / 1920.0f}},
        {{1920, 1080}, {1224, 978}, {0, 145, 0.6375f}}, // 816 x 652 at a ratio of 1.5
        {{0, 0}, {816, 652}, {0, 0, 0}},                // a canvas without a size divides nothing
        {{1920, 1080}, {0, 0}, {0, 0, 0}},
    };
    for (const fit_case& c : cases) {
        const view_fit fit =
            fit_scale_and_center(c.base.width(), c.base.height(), c.display.width(), c.display.height());
        EXPECT_EQ(fit.x, c.expected.x) << c.base.width() << "x" << c.base.height();
        EXPECT_EQ(fit.y, c.expected.y) << c.base.width() << "x" << c.base.height();
        EXPECT_FLOAT_EQ(fit.scale, c.expected.scale) << c.base.width() << "x" << c.base.height();
    }
}

TEST(preview_geometry, hits_handles_and_rubber_bands)
{
    const QTransform item = box({100, 100}, {400, 200});
    EXPECT_TRUE(box_hit(item, {100, 100}));
    EXPECT_TRUE(box_hit(item, {500, 300}));
    EXPECT_FALSE(box_hit(item, {501, 200}));
    EXPECT_FALSE(box_hit(box({100, 100}, {0, 200}), {100, 150})) << "a box of no width";
    EXPECT_FALSE(box_is_usable(box({100, 100}, {0, 200})));
    EXPECT_TRUE(box_is_usable(item));

    // 6 logical pixels at a scale of 0.425 are about 14.1 canvas units.
    const double radius = 6 / 0.425;
    EXPECT_EQ(closest_handle(item, {505, 305}, radius).handle, side_right | side_bottom);
    EXPECT_EQ(closest_handle(item, {300, 90}, radius).handle, quint32(side_top));
    EXPECT_EQ(closest_handle(item, {300, 80}, radius).handle, 0u);

    EXPECT_TRUE(rubber_band_touches(item, {0, 0}, {150, 150})) << "a corner inside the band";
    EXPECT_TRUE(rubber_band_touches(item, {200, 0}, {250, 400})) << "edges crossing the band";
    EXPECT_FALSE(rubber_band_touches(item, {0, 0}, {90, 400}));
    EXPECT_TRUE(rubber_band_touches(item, {200, 150}, {250, 160})) << "a band within the item ends inside";

    EXPECT_EQ(handle_cursor(side_left | side_top), Qt::SizeFDiagCursor);
    EXPECT_EQ(handle_cursor(side_right | side_top), Qt::SizeBDiagCursor);
    EXPECT_EQ(handle_cursor(side_right), Qt::SizeHorCursor);
    EXPECT_EQ(handle_cursor(side_bottom), Qt::SizeVerCursor);
}

TEST(preview_geometry, moves_snap_to_the_canvas_and_to_other_items)
{
    const QSizeF canvas(1920, 1080);
    const double distance = 10 / 0.425; // 23.53 canvas units
    struct move_case {
        const char* what;
        QRectF selection;
        QVector<QRectF> others;
        QPointF step;
        QPointF expected;
    };
    const std::vector<move_case> cases{
        {"left edge near the canvas's", {100, 300, 400, 200}, {}, {-85, 0}, {-100, 0}},
        {"left edge out of reach", {100, 300, 400, 200}, {}, {-70, 0}, {-70, 0}},
        {"right edge onto the canvas's", {1000, 300, 400, 200}, {}, {510, 0}, {520, 0}},
        {"both edges near: the left one wins", {5, 300, 1900, 200}, {}, {0, 0}, {-5, 0}},
        {"onto the next item's left edge", {100, 300, 400, 200}, {{520, 250, 300, 300}}, {10, 0}, {20, 0}},
        {"no snap without overlap", {100, 300, 400, 200}, {{520, 600, 300, 300}}, {10, 0}, {10, 0}},
        {"the canvas edge keeps its axis", {100, 15, 400, 200}, {{100, 230, 400, 300}}, {0, 0}, {0, -15}},
    };
    for (const move_case& c : cases) {
        const QPointF step = snapped_move_step(c.selection, c.others, c.step, canvas, distance);
        EXPECT_NEAR(step.x(), c.expected.x(), 1e-6) << c.what;
        EXPECT_NEAR(step.y(), c.expected.y(), 1e-6) << c.what;
    }
}

TEST(preview_geometry, resizing_keeps_the_aspect_unless_freed)
{
    const QSizeF canvas(1920, 1080);
    const drag_frame corner = frame_of(side_right | side_bottom, {1920, 1080}, {0.5, 0.5});

    const auto kept = stretched_item(corner, {700, 500}, false, canvas, 0);
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->scale.x(), 889.0 / 1920, 1e-9);
    EXPECT_NEAR(kept->scale.y(), 500.0 / 1080, 1e-9);
    EXPECT_EQ(kept->position, QPointF(0, 0));

    const auto freed = stretched_item(corner, {700, 500}, true, canvas, 0);
    ASSERT_TRUE(freed);
    EXPECT_NEAR(freed->scale.x(), 700.0 / 1920, 1e-9);
    EXPECT_NEAR(freed->scale.y(), 500.0 / 1080, 1e-9);

    // The left edge moves the position along, so that the right edge stays.
    const auto left = stretched_item(frame_of(side_left, {1920, 1080}, {0.5, 0.5}), {160, 270}, true, canvas, 0);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->position, QPointF(160, 0));
    EXPECT_NEAR(left->scale.x(), 800.0 / 1920, 1e-9);

    // A dragged edge near the canvas's lands on it, unless snapping is off.
    const auto snapped = stretched_item(corner, {1910, 1070}, true, canvas, 23.5);
    ASSERT_TRUE(snapped);
    EXPECT_NEAR(snapped->scale.x(), 1.0, 1e-9);
    EXPECT_NEAR(snapped->scale.y(), 1.0, 1e-9);
    const auto unsnapped = stretched_item(corner, {1910, 1070}, true, canvas, 0);
    EXPECT_NEAR(unsnapped->scale.x(), 1910.0 / 1920, 1e-9);

    // A bounded item keeps its aspect even when freed, and a drag past the opposite edge swaps the edges.
    drag_frame bounded = corner;
    bounded.bounded = true;
    const auto swapped = stretched_item(bounded, {-320, 500}, true, canvas, 0);
    ASSERT_TRUE(swapped);
    EXPECT_GT(swapped->bounds.width(), 0);
    EXPECT_NEAR(swapped->bounds.width() / swapped->bounds.height(), 16.0 / 9, 0.01);

    // Nothing of zero size: the step is skipped and the item stays as it is.
    EXPECT_FALSE(stretched_item(corner, {0, 0}, false, canvas, 0));
    EXPECT_FALSE(stretched_item(corner, {0, 300}, true, canvas, 0));
    EXPECT_FALSE(stretched_item(frame_of(side_right, {0, 0}, {1, 1}), {300, 300}, false, canvas, 0));
    EXPECT_FALSE(stretched_item(bounded, {0, 0}, false, canvas, 0));
}

TEST(preview_geometry, cropping_stays_within_the_picture)
{
    drag_frame left = frame_of(side_left, {1000, 500}, {0.5, 0.5}, {100, 100});

    const auto inward = cropped_item(left, {200, 200});
    ASSERT_TRUE(inward);
    EXPECT_EQ(inward->crop, (crop_sides{200, 0, 0, 0}));
    EXPECT_EQ(inward->position, QPointF(200, 100)) << "the aligned edge is the dragged one";

    const auto past_the_right = cropped_item(left, {900, 200});
    ASSERT_TRUE(past_the_right);
    EXPECT_EQ(past_the_right->crop.left, 998) << "two source pixels stay";

    left.crop = {200, 0, 0, 0};
    left.item_size = QSizeF(400, 250);
    const auto outward = cropped_item(left, {0, 200});
    ASSERT_TRUE(outward);
    EXPECT_EQ(outward->crop.left, 0) << "no further than the uncropped picture";
    EXPECT_EQ(outward->position, QPointF(0, 100));

    const auto bottom = cropped_item(frame_of(side_bottom, {1000, 500}, {1, 1}), {300, 400});
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->crop, (crop_sides{0, 0, 0, 100}));
    EXPECT_EQ(bottom->position, QPointF(0, 0));

    EXPECT_FALSE(cropped_item(frame_of(side_left, {1000, 500}, {0, 0.5}), {200, 200}));
}

TEST(window_follow, the_frame_surrounds_the_window_or_takes_the_work_area)
{
    const QRect work(0, 0, 1920, 1040);
    EXPECT_EQ(followed_frame_area({100, 200, 640, 480}, work), QRect(98, 198, 644, 484));
    EXPECT_EQ(followed_frame_area({0, 0, 1920, 1040}, work), work);
    const QRect left_panel(60, 0, 1860, 1080);
    EXPECT_EQ(followed_frame_area({60, 0, 1860, 1080}, left_panel), left_panel);
}

TEST(window_grid, tiles_fill_two_columns_row_by_row)
{
    EXPECT_EQ(window_tile_position(0), QPoint(1, 0));
    EXPECT_EQ(window_tile_position(1), QPoint(190, 0));
    EXPECT_EQ(window_tile_position(2), QPoint(1, 158));
    EXPECT_EQ(window_tile_position(6), QPoint(1, 474));
    EXPECT_EQ(window_grid_content_size(1), QSize(368, 500));
    EXPECT_EQ(window_grid_content_size(7), QSize(368, 632));
}

} // namespace
