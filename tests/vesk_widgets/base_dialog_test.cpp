/*
 * Shows dialogs on the real X screen, works some of them with the pointer, and checks where the
 * windows end up and which colours the screen shows. Pointer positions are screen coordinates
 * derived from the geometry that a dialog has at that moment, so it must be shown before they are
 * computed. The outcome comes back through the X server and the window manager some time after the
 * input, hence the polling with wait_until instead of plain comparisons.
 */
#include "platform/desktop/window_effects.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "tests/vesk_widgets/shown.h"
#include "vesk_widgets/QuestionDialog.h"
#include "vesk_widgets/dialog_geometry.h"

#include <QProcess>
#include <QScreen>

using namespace support;

namespace {

// The frame's minimum width of 200 and the content width of 400 come back as expected numbers in
// the tests below, so they change together.
class stretchable : public BaseDialog
{
public:
    stretchable()
    {
        m_mainFrame->setMinimumSize(200, 100);
        setWindowSize(400, 300);
        setBorderRadius(16);
        enableStretch(true);
        enableCaptionCanDBClick(true);
    }
};

void expect_geometry(const QWidget& window, const QRect& expected)
{
    // The text after << is built once the wait has failed, so it shows the last geometry and not
    // the first.
    EXPECT_TRUE(wait_until([&] { return window.geometry() == expected; }, 10000))
        << testing::PrintToString(window.geometry()) << " is not " << testing::PrintToString(expected);
}

void double_click(QPoint point)
{
    // One call sends both clicks, 20 ms apart; two separate processes might be too slow for a
    // double click.
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "--repeat", "2", "--delay",
             "20", "1"});
}

} // namespace

TEST(base_dialog, is_dragged_by_its_band_and_stays_within_reach)
{
    QuestionDialog dialog("Delete?");
    show_and_wait(dialog);
    const QRect start = dialog.geometry();
    ASSERT_EQ(start.center(), dialog.screen()->geometry().center());
    const QPoint distance(70, 30);

    // The band ends at row 63: the drag from row 64 must move nothing, the one from row 63 the
    // full distance. Had the first worked too, the dialog would not end at start plus (70, 30).
    drag(start.topLeft() + QPoint(100, 64), start.topLeft() + QPoint(100, 64) - distance);
    drag(start.topLeft() + QPoint(100, 63), start.topLeft() + QPoint(100, 63) + distance);
    expect_geometry(dialog, start.translated(distance));

    const int bottom = dialog.screen()->availableGeometry().bottom();
    // The pointer goes down to the last free row, but the dialog's top is held 50 pixels above it.
    drag(dialog.pos() + QPoint(100, 30), {dialog.x() + 100, bottom});
    expect_geometry(dialog, {QPoint(start.x() + distance.x(), bottom - 50), start.size()});
}

TEST(base_dialog, shows_no_black_border)
{
    QWidget parent;
    parent.setPalette(QColor("#88CCFF"));
    parent.resize(800, 600);
    show_and_wait(parent);
    QuestionDialog dialog("Delete?", &parent);
    show_and_wait(dialog);

    const QRect area = dialog.geometry();
    EXPECT_TRUE(wait_until([&] {
        const QImage picture = grab_screen().copy(area);
        for (int i = 0; i < 40; ++i) { // Through the margin and the rounded corner.
            // The parent's #88CCFF has a lightness of (255 + 136) / 2 = 195, so a value below 128
            // cannot be the parent showing through.
            if (picture.pixelColor(i, i).lightness() < 128)
                return false;
        }
        return picture.pixelColor(40, 40) == Qt::white;
    }));
}

TEST(base_dialog, paints_its_surroundings_anew_as_a_compositing_manager_comes_or_goes)
{
    // An X screen has one compositing manager at a time, so picom could not run beside another.
    if (platform::can_show_translucency())
        GTEST_SKIP() << "starts a compositing manager of its own";
    QWidget parent;
    const QColor behind("#88CCFF");
    parent.setPalette(behind);
    parent.resize(800, 600);
    show_and_wait(parent);
    QuestionDialog dialog("Delete?", &parent);
    show_and_wait(dialog);

    // Beyond the shadow's reach, within it, and where an outline stands in for it without a compositing manager.
    const QRect area = dialog.geometry();
    // Reads the row through the dialog's middle, with x counted from the window's left edge.
    const auto at = [&](int x) { return grab_screen().pixelColor(area.x() + x, area.center().y()); };
    const QColor outline(208, 208, 208);
    ASSERT_TRUE(wait_until([&] { return at(dialog_geometry::margin - 1) == outline; }));

    QProcess compositor;
    compositor.start("picom", {"--backend", "xrender", "--config", "/dev/null"});
    EXPECT_TRUE(wait_until([&] {
        const QColor shade = at(dialog_geometry::margin - 3);
        // A shadow blended over the parent gives a colour of its own that is still light; an
        // opaque black surround would fail the last condition.
        return shade != behind && shade != outline && shade.lightness() > 128;
    })) << "no shadow";

    compositor.terminate();
    compositor.waitForFinished();
    EXPECT_TRUE(wait_until([&] { return at(dialog_geometry::margin - 1) == outline && at(2) == behind; }))
        << "no outline, or a frame around it";
}

TEST(base_dialog, resizes_from_all_eight_zones_down_to_its_minimum)
{
    stretchable dialog;
    show_and_wait(dialog);
    constexpr int step = 12;
    for (const QPoint side : {QPoint(-1, -1), {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
        const QRect before = dialog.geometry();
        // The grip lies 8 pixels inside the edge or corner that side points to, and is dragged
        // outwards. For (-1, -1) the margins become 12, 12, 0, 0: left and top move out, right and
        // bottom must stay.
        const QPoint grip =
            before.center() + QPoint(side.x() * (before.width() / 2 - 8), side.y() * (before.height() / 2 - 8));
        drag(grip, grip + side * step);
        expect_geometry(dialog, before + QMargins(side.x() < 0, side.y() < 0, side.x() > 0, side.y() > 0) * step);
    }

    QRect narrowest = dialog.geometry();
    drag({narrowest.left() + 8, narrowest.center().y()}, {narrowest.right(), narrowest.center().y()});
    // The drag asks for almost no width, but the frame's minimum of 200 and a margin of 20 on
    // either side stop it at 240. As right() is left + width - 1, the 1 is added back; the right
    // edge must not move.
    narrowest.setLeft(narrowest.right() + 1 - 240);
    expect_geometry(dialog, narrowest);
}

TEST(base_dialog, a_double_click_fills_the_screen_and_a_second_restores)
{
    stretchable dialog;
    show_and_wait(dialog);
    const QRect normal = dialog.geometry();
    const auto* frame = dialog.findChild<QFrame*>("baseMainFrame");

    double_click(normal.topLeft() + QPoint(200, 35));
    expect_geometry(dialog, dialog.screen()->availableGeometry());
    EXPECT_TRUE(wait_until([&] { return frame->width() == dialog.width(); }));

    // Filling the screen drops the 20-pixel margin, so the caption spot that was at row 35 is now
    // at row 15.
    double_click(dialog.pos() + QPoint(200, 15));
    expect_geometry(dialog, normal);
    EXPECT_TRUE(wait_until([&] { return frame->width() == 400; }));
}

TEST(base_dialog, the_mask_layer_covers_the_content_with_or_without_margins)
{
    for (const bool margins : {true, false}) {
        BaseDialog dialog(nullptr, margins);
        dialog.showCaption(false);
        dialog.setWindowSize(300, 200);
        show_and_wait(dialog);
        dialog.setMaskLayer(true);
        // With margins the content starts at (20, 20), without them at the window's own corner;
        // the layer must follow it.
        const QPoint corner = margins ? QPoint(20, 20) : QPoint();
        // Probe the middle: without a compositor the window is masked to its rounded body, and childAt() honours
        // the mask, so the corner pixel itself belongs to no widget.
        const QWidget* cover = dialog.childAt(corner + QPoint(150, 100));
        ASSERT_NE(cover, nullptr);
        EXPECT_NE(cover->objectName(), "baseMainFrame");
        EXPECT_EQ(cover->geometry(), QRect(corner, QSize(300, 200)));
    }
}
