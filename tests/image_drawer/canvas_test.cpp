/*
 * Drives the drawing canvas with mouse and key events sent straight to its view, and judges it by
 * the items in the scene, the pixels they paint and the undo, redo and clear states it signals.
 * Tools and commands such as undo both go in through choose(); drag() and click() then act in the
 * canvas's own coordinates. Events are delivered synchronously, so results can be read at once,
 * without waiting. The arrow's outline is tested apart, as a plain function without a window.
 */
#include "image_drawer/YImageDrawer.h"
#include "image_drawer/items/YGraphicsArrowItem.h"
#include "image_drawer/items/YGraphicsChangeItem.h"
#include "image_drawer/items/YGraphicsRectItem.h"
#include "image_drawer/items/YGraphicsTextItemV3.h"
#include "image_drawer/items/YGraphicsTipItem.h"
#include "image_drawer/items/YGraphicsTipItemPanel.h"
#include "tests/support/wait.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Y_Image_Drawer_GUI;

namespace {

class Canvas : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas.init_canvas({200, 200, 400, 300});
        // Keeps the last signalled state as letters: "urc" when undo, redo and clear are all
        // possible, an empty string when none is.
        QObject::connect(&canvas, &YImageDrawer::sig_undo_redo_state, [this](bool undo, bool redo, bool clear) {
            enabled = QString(undo ? "u" : "") + (redo ? "r" : "") + (clear ? "c" : "");
        });
        canvas.show();
        canvas.activateWindow();
        // The keyboard focus inside the scene needs an active window, and the window manager
        // grants that some time after show().
        ASSERT_TRUE(support::wait_until([this] { return canvas.isActiveWindow(); }));
    }

    void choose(shape_option option, int size = 3) { canvas.on_shape_option(option, Qt::blue, size); }

    // Goes to the viewport, since that is where a QGraphicsView receives its mouse events. `held`
    // is the state after the event: it includes the button on a press and no longer on a release.
    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), button, held, {});
        QApplication::sendEvent(view->viewport(), &event);
    }

    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // A drag of no length, so the moves between press and release are still sent.
    void click(QPoint point) { drag(point, point); }

    // Matches by dynamic_cast, so asking for a base class finds the items of its derived classes
    // too.
    template <class Item>
    QList<Item*> all() const
    {
        QList<Item*> found;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* wanted = dynamic_cast<Item*>(item))
                found.append(wanted);
        }
        return found;
    }

    /// Their numbers from left to right.
    QString badges() const
    {
        auto found = all<YGraphicsTipItem>();
        // The scene lists its items by stacking and not by place, so they are sorted by x first.
        std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->x() < b->x(); });
        QString numbers;
        for (const YGraphicsTipItem* badge : found)
            numbers += QString::number(static_cast<YGraphicsTipItemPanel*>(badge->widget())->get_number());
        return numbers;
    }

    // Draws the items alone on a transparent image, so a pixel that no item touches has alpha 0.
    QImage rendered()
    {
        QImage image(canvas.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        canvas.render_items(painter);
        return image;
    }

    YImageDrawer canvas{nullptr, true};
    // Must stay declared after `canvas`, which creates the view and owns it.
    QGraphicsView* const view = canvas.findChild<QGraphicsView*>();
    QString enabled;
};

TEST_F(Canvas, EveryShapeToolDrawsByDraggingAndNotByClicking)
{
    // Each point lies on the shape dragged from (50, 50) to (150, 100): halfway for pen and line,
    // further along the same line for the arrow, at the middle of the top edge for rectangle and
    // ellipse.
    const std::pair<shape_option, QPoint> cases[] = {
        {option_pen, {100, 75}},       {option_line, {100, 75}},    {option_arrow, {130, 90}},
        {option_rectangle, {100, 50}}, {option_ellipse, {100, 50}},
    };
    for (const auto& [tool, painted] : cases) {
        SCOPED_TRACE(tool);
        choose(tool);
        click({150, 100});
        EXPECT_TRUE(all<YGraphicsItem>().isEmpty());
        drag({50, 50}, {150, 100});
        EXPECT_EQ(rendered().pixelColor(painted), Qt::blue);
        // The next tool's click is expected to leave an empty scene, so nothing may remain from
        // this one.
        choose(option_clear);
    }
}

TEST_F(Canvas, TheHighlighterIsWiderAndHalfTransparent)
{
    choose(option_highlight, 8);
    drag({50, 50}, {150, 50});
    const QImage image = rendered();
    // Size 8 paints the 14 rows from 43 to 56 around y = 50, at half of 255.
    for (int y = 40; y < 60; ++y)
        EXPECT_NEAR(qAlpha(image.pixel(100, y)), y >= 43 && y < 57 ? 128 : 0, 1) << y;
}

TEST_F(Canvas, ARectangleIsResizedByItsHandlesAndMovedByItsEdge)
{
    // Where it is grabbed, where it is let go, and the result. The rectangle starts as (100, 100,
    // 100, 100); pulling its right handle to x = 219 makes it 219 + 1 - 100 = 120 wide and ignores
    // the pointer's y.
    const std::tuple<QPoint, QPoint, QRect> cases[] = {
        {{100, 100}, {80, 90}, {80, 90, 120, 110}},     {{200, 100}, {219, 90}, {100, 90, 120, 110}},
        {{100, 200}, {80, 209}, {80, 100, 120, 110}},   {{200, 200}, {219, 209}, {100, 100, 120, 110}},
        {{150, 100}, {10, 90}, {100, 90, 100, 110}},    {{150, 200}, {10, 209}, {100, 100, 100, 110}},
        {{100, 150}, {80, 10}, {80, 100, 120, 100}},    {{200, 150}, {219, 10}, {100, 100, 120, 100}},
        {{100, 100}, {249, 259}, {199, 199, 51, 61}},   // past the opposite corner
        {{125, 101}, {135, 121}, {110, 120, 100, 100}}, // the edge
    };
    choose(option_rectangle);
    for (const auto& [from, to, expected] : cases) {
        drag({199, 199}, {100, 100});
        // On the edge, but between the handles at x = 100 and x = 150, so it selects the
        // rectangle.
        click({125, 101});
        EXPECT_EQ(all<YGraphicsChangeItem>().size(), 8);
        drag(from, to);
        const auto rectangles = all<YGraphicsRectItem>();
        ASSERT_EQ(rectangles.size(), 1);
        EXPECT_EQ(QRectF(rectangles[0]->pos(), rectangles[0]->rect().size()), expected) << from.x() << ' ' << from.y();

        // One undo removes the whole rectangle: resizing or moving it adds no step of its own.
        choose(option_undo);
        EXPECT_TRUE(view->scene()->items().isEmpty()) << "the handles leave with their owner";
        EXPECT_EQ(enabled, "r");
    }
}

TEST_F(Canvas, ClearCanBeUndoneUntilSomethingNewIsDrawn)
{
    choose(option_numbering);
    click({50, 50});
    click({150, 50});
    click({250, 50});
    choose(option_undo);
    EXPECT_EQ(enabled, "urc");
    // The undone third badge gives its number back, and a new drawing drops what could be redone.
    click({350, 50});
    EXPECT_EQ(badges(), "123");
    EXPECT_EQ(enabled, "uc");

    choose(option_clear);
    EXPECT_EQ(enabled, "u");
    choose(option_undo);
    choose(option_undo);
    EXPECT_EQ(badges(), "12");
    choose(option_redo);
    EXPECT_EQ(badges(), "123");

    choose(option_undo);
    choose(option_clear);
    click({50, 150});
    // Numbering starts again after a clear. The new badge also makes the clear final: the first
    // undo below removes the badge, the second brings nothing back.
    EXPECT_EQ(badges(), "1");
    choose(option_undo);
    choose(option_undo);
    EXPECT_EQ(badges(), "");
    EXPECT_EQ(enabled, "r");
}

TEST_F(Canvas, TheWhiteBoardKeepsItsOwnDrawings)
{
    choose(option_numbering);
    click({50, 50});
    choose(option_white_board);
    EXPECT_EQ(enabled, "");
    EXPECT_EQ(canvas.grab().toImage().pixelColor(50, 40), Qt::white);
    click({150, 50});
    canvas.exit_white_board();
    // Leaving a second time must change nothing.
    canvas.exit_white_board();
    EXPECT_EQ(badges(), "1");
    choose(option_white_board);
    EXPECT_EQ(badges(), "2");
}

TEST_F(Canvas, TextIsEditedInPlaceUntilAClickElsewhere)
{
    choose(option_text, 24);
    click({50, 50});
    QTest::keyClicks(view, "ab");
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "c");
    click({300, 250});
    QTest::keyClicks(view, "lost");
    drag({60, 60}, {80, 90});

    const auto texts = all<YGraphicsTextItemV3>();
    ASSERT_EQ(texts.size(), 1);
    // The item supplies the leading space. Left does not move the cursor, or Return would have
    // split "ab".
    EXPECT_EQ(texts[0]->toPlainText(), " ab\nc");
    // The drag moved it by (20, 30) from (50, 50).
    EXPECT_EQ(texts[0]->pos(), QPointF(70, 80));

    choose(option_numbering);
    click({300, 250});
    EXPECT_EQ(badges(), "1") << "choosing a tool ends the editing";
}

TEST_F(Canvas, AnUndoneArrowKeepsItsPlaceOnTheScreenWhenTheCanvasMoves)
{
    choose(option_arrow);
    drag({100, 100}, {200, 100});
    choose(option_undo);
    canvas.move_canvas({210, 220, 400, 300});
    choose(option_redo);
    click({180, 80});
    drag({190, 80}, {190, 180});

    const auto arrows = all<YGraphicsArrowItem>();
    ASSERT_EQ(arrows.size(), 1);
    // The canvas moved by (10, 20), so the arrow's start is at (100, 100) - (10, 20) on it.
    // Dragging the tip leaves the start alone.
    EXPECT_EQ(arrows[0]->pos(), QPointF(90, 80));
    EXPECT_EQ(arrows[0]->polygon().at(3), QPointF(100, 100));
}

TEST(Arrow, Outline)
{
    // Point 3 is the tip. At size 1 the head begins 15 before it and reaches 7 to either side of a
    // shaft that is 3 to either side there.
    EXPECT_EQ(arrow_points({100, 0}, 1), QPolygon({{0, 0}, {85, -3}, {85, -7}, {100, 0}, {85, 7}, {85, 3}}));
    for (QPoint tip : {QPoint(-30, 40), QPoint(30, -40), QPoint(-30, -40), QPoint(0, 9)})
        EXPECT_EQ(arrow_points(tip, 3).at(3), tip);
    EXPECT_TRUE(arrow_points({}, 1).isEmpty());
}

} // namespace
