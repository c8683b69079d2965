/*
 * Drives the desktop layer against a live X11 screen, with windows of other programs and windows
 * of the test's own process. Actions go in as calls, xdotool commands or clicks, and results are
 * read back as screen pixels, Qt signals or X properties, so a test sees what a user or another
 * program would see. The X server, the window manager and the child processes answer in their own
 * time; checks that depend on them therefore poll with wait_until, and a step that later ones
 * build on is asserted. Windows are placed at fixed coordinates, and the pixels and clicks are
 * worked out from those.
 */
#include "platform/desktop/fonts.h"
#include "platform/desktop/own_windows.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/window_watcher.h"
#include "platform/desktop/x11/connection.h"
#include "tests/support/other_program.h"
#include "tests/support/shown_cursor.h"
#include "tests/support/x11_tools.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

TEST(windows, are_listed_top_first_and_pictured_while_covered)
{
    const other_program below("below", "400x200+100+100", "red");
    const other_program above("above", "600x400+50+50", "blue");

    // The exact count needs a desktop with no other listed window. The window started last lies on
    // top and so comes first.
    const QVector<window_info> windows = list_windows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0].title, "above");
    // The client area and the frame are checked apart, because a window manager may put
    // decorations around the client. The size comes from 400x200, the corner from +100+100.
    EXPECT_EQ(windows[1].client.size(), QSize(400, 200));
    EXPECT_EQ(windows[1].frame.topLeft(), QPoint(100, 100));

    // The size asked for is a box to fit into: 400 x 200 is scaled by 1/4 to 100 x 50 and keeps
    // its proportions. The blue window spans 50 to 650 by 50 to 450 and covers the red one wholly,
    // so a red pixel cannot come from the screen.
    const QImage thumbnail = window_thumbnail(below.id, {100, 100});
    ASSERT_EQ(thumbnail.size(), QSize(100, 50));
    EXPECT_EQ(thumbnail.pixelColor(50, 25), QColor(Qt::red));
}

TEST(windows, are_followed_until_they_vanish_and_then_give_empty_answers)
{
    other_program other("followed", "300x200+100+100");
    window_watcher watcher(other.id);
    // The spies are connected before the first xdotool call, so that no signal it causes is
    // missed.
    QSignalSpy moved(&watcher, &window_watcher::moved);
    QSignalSpy hidden(&watcher, &window_watcher::hidden);
    QSignalSpy closed(&watcher, &window_watcher::closed);

    xdotool({"windowmove", QString::number(other.id), "500", "400"});
    // A move may be reported in several steps, so only the last rectangle counts. The test for
    // emptiness comes first because last() needs an element.
    EXPECT_TRUE(wait_until([&] { return !moved.isEmpty() && moved.last()[0].toRect().topLeft() == QPoint(500, 400); }));
    xdotool({"windowminimize", QString::number(other.id)});
    EXPECT_TRUE(wait_until([&] { return hidden.size() == 1 && is_window_minimized(other.id); }));
    // Activating has to bring a minimized window back, not just give it the focus.
    activate_window(other.id);
    EXPECT_TRUE(wait_until([&] { return is_window_visible(other.id); }));

    other.end();
    // Right after the kill, the window manager's list still names the window.
    for (const window_info& window : list_windows())
        EXPECT_FALSE(window.frame.isNull());
    // Asserted, because the queries below are meant for an id that no longer names a window. They
    // must answer with null values.
    ASSERT_TRUE(wait_until([&] { return closed.size() == 1; }));
    EXPECT_TRUE(window_frame_rect(other.id).isNull());
    EXPECT_TRUE(window_thumbnail(other.id, {100, 100}).isNull());
    EXPECT_TRUE(window_icon(other.id, {20, 20}).isNull());
}

namespace {

/// A window that gives its icon only as pixmaps in WM_HINTS, as many X programs do. The pixmaps live as long as it.
class hinted_window
{
public:
    // Bits of the flags field, which say whether the matching field of WM_HINTS holds anything.
    // They are 4 and 32, so a window that gives both has flags 36.
    enum hint : quint32 { icon_pixmap = 1u << 2, icon_mask = 1u << 5 };

    hinted_window()
    {
        // The window is never mapped: its properties can be read without it being on the screen,
        // and it stays out of the way of other tests.
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_window, m_x.root(), 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    }

    /// A pixmap filled with `value` (a pixel, or 0 and 1 at depth 1) and then with `second` in `part`.
    xcb_pixmap_t pixmap(int depth, QSize size, quint32 value, QRect part = {}, quint32 second = 0)
    {
        const xcb_pixmap_t pixmap = xcb_generate_id(m_x);
        xcb_create_pixmap(m_x, depth, pixmap, m_x.root(), size.width(), size.height());
        const xcb_gcontext_t context = xcb_generate_id(m_x);
        xcb_create_gc(m_x, context, pixmap, XCB_GC_FOREGROUND, &value);
        const xcb_rectangle_t whole{0, 0, quint16(size.width()), quint16(size.height())};
        // A new pixmap has undefined contents, so the whole of it is painted before the part.
        xcb_poly_fill_rectangle(m_x, pixmap, context, 1, &whole);
        xcb_change_gc(m_x, context, XCB_GC_FOREGROUND, &second);
        const xcb_rectangle_t inner{qint16(part.x()), qint16(part.y()), quint16(part.width()), quint16(part.height())};
        // With an empty part the rectangle count is 0 and nothing is drawn, so the default
        // arguments leave a single flat value.
        xcb_poly_fill_rectangle(m_x, pixmap, context, part.isEmpty() ? 0 : 1, &inner);
        // Only the context is freed; the pixmap must outlast this call, since WM_HINTS will refer
        // to it by id.
        xcb_free_gc(m_x, context);
        return pixmap;
    }

    // Replaces the whole property and returns the window, so that a call can stand directly as the
    // argument of window_icon. The checked request waits for the server's verdict. The server
    // takes a connection's requests in order, so by then the pixmaps made earlier exist too, and
    // another connection can read them.
    platform::window_id hint(quint32 flags, xcb_pixmap_t icon, xcb_pixmap_t mask = XCB_NONE)
    {
        // WM_HINTS is nine 32-bit fields: the flags come first, the icon pixmap has index 3 and
        // its mask index 7. The zeros stand in fields whose flag bits are not set.
        const quint32 hints[9] = {flags, 0, 0, icon, 0, 0, 0, mask, 0};
        EXPECT_TRUE(m_x.check(xcb_change_property_checked(m_x, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_HINTS,
                                                          XCB_ATOM_WM_HINTS, 32, 9, hints)));
        return m_window;
    }

private:
    // Must stay declared before m_window, whose initializer takes an id from this connection.
    platform::x11::connection m_x;
    xcb_window_t m_window = xcb_generate_id(m_x);
};

} // namespace

TEST(windows, give_the_icon_that_their_hints_name)
{
    constexpr quint32 red = 0xff0000, blue = 0x0000ff;
    hinted_window window;
    const QRect right_half(16, 0, 16, 32), top_half(0, 0, 32, 16);

    // Columns 0 to 15 are red and 16 to 31 blue, over the full height.
    const xcb_pixmap_t colours = window.pixmap(24, {32, 32}, red, right_half, blue);
    QImage icon = window_icon(window.hint(hinted_window::icon_pixmap, colours), {32, 32});
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // Both points lie in the lower half, which the mask used next clears. Here no mask is named,
    // so they must be opaque.
    EXPECT_EQ(icon.pixelColor(8, 24), QColor(Qt::red));
    EXPECT_EQ(icon.pixelColor(24, 24), QColor(Qt::blue));

    const xcb_pixmap_t mask = window.pixmap(1, {32, 32}, 0, top_half, 1);
    icon = window_icon(window.hint(hinted_window::icon_pixmap | hinted_window::icon_mask, colours, mask), {16, 16});
    ASSERT_EQ(icon.size(), QSize(16, 16));
    // The 32 x 32 picture is halved, so (4, 4) stands for (8, 8), red and kept by the mask, and
    // (12, 4) for (24, 8), blue and kept. The point (4, 12) stands for (8, 24), where the mask
    // holds 0, so it must be transparent.
    EXPECT_EQ(icon.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(icon.pixelColor(12, 4), QColor(Qt::blue));
    EXPECT_EQ(icon.pixelColor(4, 12).alpha(), 0);

    // Black and white, the set bits black.
    const xcb_pixmap_t bitmap = window.pixmap(1, {24, 16}, 0, QRect(0, 0, 12, 16), 1);
    icon = window_icon(window.hint(hinted_window::icon_pixmap, bitmap), {24, 24});
    // A 24 x 16 picture already fits the 24 x 24 box, so it is neither scaled nor padded to a
    // square. The set bits fill columns 0 to 11: x = 4 is black and x = 20 white.
    ASSERT_EQ(icon.size(), QSize(24, 16));
    EXPECT_EQ(icon.pixelColor(4, 8), QColor(Qt::black));
    EXPECT_EQ(icon.pixelColor(20, 8), QColor(Qt::white));

    // Without the flag the field means nothing, and a pixmap that does not exist gives no picture.
    EXPECT_TRUE(window_icon(window.hint(hinted_window::icon_mask, colours, mask), {16, 16}).isNull());
    EXPECT_TRUE(window_icon(window.hint(hinted_window::icon_pixmap, 0x676f6c78), {16, 16}).isNull());

    // As the clock gives it: a black and white face, and a round mask.
    QProcess clock;
    clock.start("xclock", {"-title", "clock"});
    window_id clock_window = 0;
    ASSERT_TRUE(wait_until([&] {
        // A window with another title leaves clock_window as it was, so the match survives the
        // rest of the loop wherever it stands in the list.
        for (const window_info& each : list_windows())
            clock_window = each.title == "clock" ? each.id : clock_window;
        return clock_window != 0;
    }));
    // Fetched while the clock still runs, because its pixmaps go away with it. The checks then
    // work on the finished image.
    icon = window_icon(clock_window, {48, 48});
    clock.kill();
    clock.waitForFinished();
    ASSERT_FALSE(icon.isNull());
    // The corner lies outside the round mask and the centre inside it, so both values of the mask
    // are seen.
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(icon.rect().center()).alpha(), 255);
}

/// Shows a blue window at 100, 100, 400 x 400, for a window of ours to lie over.
void show_blue(QPushButton& beneath)
{
    // Without a frame, the geometry below is exactly the area that shows, and tests can give
    // screen coordinates without allowing for borders.
    beneath.setWindowFlags(Qt::FramelessWindowHint);
    beneath.setGeometry(100, 100, 400, 400);
    beneath.setStyleSheet("background: blue; border: none");
    beneath.show();
    // A failed ASSERT leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beneath, 30000));
}

TEST(window_effects, shape_what_shows_and_what_takes_clicks)
{
    QPushButton beneath;
    ASSERT_NO_FATAL_FAILURE(show_blue(beneath));

    QPushButton overlay;
    overlay.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    overlay.setGeometry(100, 100, 400, 400);
    overlay.setStyleSheet("background: red; border: none");
    QWidget body(&overlay);
    body.setGeometry(20, 20, 360, 360);
    // The mask and the input region are set before the first show and must still hold once the
    // window is on the screen.
    mask_to_body(&overlay, &body, 10);
    set_input_region(&overlay, QRect(0, 0, 200, 400));
    overlay.show();
    // The body covers 120 to 480 on the screen, so (300, 300) is red. The point (110, 300) lies in
    // the 20 pixel margin, where the mask must let the blue window show.
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(300, 300) == Qt::red; }));
    EXPECT_TRUE(wait_until([] { return grab_screen().pixelColor(110, 300) == Qt::blue; }));

    QSignalSpy passed(&beneath, &QPushButton::clicked);
    QSignalSpy taken(&overlay, &QPushButton::clicked);
    // The input region is the left half of the overlay, 100 to 300 on the screen. The click at x =
    // 400 must fall through to the window beneath and the one at x = 200 must stay, one click for
    // either button.
    click_at({400, 300});
    click_at({200, 300});
    EXPECT_TRUE(wait_until([&] { return passed.size() == 1 && taken.size() == 1; }));
}

/// Keeps where the mouse went down and where it went while held, in its own coordinates.
class mouse_log : public QWidget
{
public:
    using QWidget::QWidget;
    QVector<QPoint> presses;
    QVector<QPoint> drags;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses << event->pos(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // During a move, button() names no button; the held ones are in buttons().
        if (event->buttons() & Qt::LeftButton)
            drags << event->pos();
    }
};

/// The viewable input-only window at a place on the screen, if there is one.
std::optional<xcb_window_t> input_only_window_at(const QRect& place)
{
    x11::connection& x = x11::connection::gui();
    const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, x.root()));
    if (!tree)
        return {};
    // Points into the memory of the reply, so tree has to stay alive for the whole loop.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // A window may vanish between the tree's reply and these requests, so both replies are
        // tested before they are read.
        const auto attributes = x.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x, children[i]));
        // Geometry is relative to the parent. Only direct children of the root are looked at, so
        // it can be compared with screen coordinates.
        const auto geometry = x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, children[i]));
        if (attributes && geometry && attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY &&
            attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            QRect(geometry->x, geometry->y, geometry->width, geometry->height) == place)
            return children[i];
    }
    return {};
}

TEST(window_effects, a_shaped_window_takes_the_mouse_around_its_shape_over_a_screen_that_stays_in_sight)
{
    QPushButton beneath;
    ASSERT_NO_FATAL_FAILURE(show_blue(beneath));
    QSignalSpy passed(&beneath, &QPushButton::pressed);

    // Bypassing the window manager keeps it from placing or decorating the overlay, so the
    // coordinates below hold exactly.
    mouse_log overlay(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    overlay.setGeometry(100, 100, 400, 400);
    overlay.setStyleSheet("background: red");
    overlay.setAutoFillBackground(true);
    // Shape and input region are the same 50 x 50 corner, so by themselves they leave the rest of
    // the window unseen and open to clicks. The next call claims the mouse for the upper 200 rows,
    // 100 to 300 on the screen.
    set_window_shape(&overlay, QRect(0, 0, 50, 50));
    set_input_region(&overlay, QRect(0, 0, 50, 50));
    take_mouse_around_shape(&overlay, QRect(0, 0, 400, 200));
    overlay.show();
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(110, 110) == Qt::red; }));
    // The colour changes while the overlay is up. Green at (300, 150), inside the claimed area but
    // outside the shape, proves that the live screen shows there and not a picture taken earlier.
    beneath.setStyleSheet("background: #00ff00; border: none");
    EXPECT_TRUE(wait_until([] { return grab_screen().pixelColor(300, 150) == Qt::green; }));
    // What takes the mouse there is a window of the program's, named as Qt names its own, for tools that list them.
    std::optional<xcb_window_t> catcher;
    // The input-only window has the overlay's full geometry, although only the upper half is
    // claimed. The assignment inside the condition keeps the id for the checks below.
    ASSERT_TRUE(wait_until([&] { return (catcher = input_only_window_at(overlay.geometry())).has_value(); }));
    x11::connection& x = x11::connection::gui();
    EXPECT_EQ(x.property(*catcher, "WM_NAME"), QGuiApplication::applicationDisplayName().toLatin1());
    EXPECT_EQ(x.property(*catcher, "_NET_WM_NAME"), QGuiApplication::applicationDisplayName().toUtf8());
    EXPECT_EQ(x.numbers(*catcher, "_NET_WM_PID"), QVector<quint32>{quint32(QCoreApplication::applicationPid())});

    click_at({120, 120}); // on its shape
    click_at({300, 150}); // around it
    // Presses arrive in the overlay's own coordinates whether they hit the shape or the area
    // around it: (300, 150) less the corner (100, 100) is (200, 50).
    EXPECT_TRUE(wait_until([&] { return overlay.presses == QVector<QPoint>({{20, 20}, {200, 50}}); }));
    // Row 250 of the overlay lies below the claimed 200 rows.
    click_at({300, 350});
    EXPECT_TRUE(wait_until([&] { return passed.size() == 1; })) << "the rest is left to the window beneath";
    // The drag starts in the claimed area and ends at (240, 350), outside it. The held button must
    // keep the moves coming to the overlay.
    drag({300, 150}, {340, 450});
    EXPECT_TRUE(wait_until([&] { return !overlay.drags.isEmpty() && overlay.drags.last() == QPoint(240, 350); }));

    // It goes where the window goes, and beneath it when it is raised.
    overlay.move(600, 100);
    beneath.raise();
    overlay.raise();
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(610, 110) == Qt::red; }));
    click_at({800, 150});
    // The fourth press: two clicks, the start of the drag and this one. With the window at 600,
    // the click at 800 again gives x = 200.
    EXPECT_TRUE(wait_until([&] { return overlay.presses.size() == 4 && overlay.presses.last() == QPoint(200, 50); }));
    overlay.move(100, 100);
    overlay.hide();
    // The click may only follow once the overlay has left the screen, or it could still land on
    // it.
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(110, 110) == Qt::green; }));
    click_at({300, 150});
    EXPECT_TRUE(wait_until([&] { return passed.size() == 2; })) << "taken by a hidden window";

    overlay.show();
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(110, 110) == Qt::red; }));
    // An empty rectangle gives the claim up while the window stays shown. The click then reaches
    // the window beneath, and the overlay's count stays at 4.
    take_mouse_around_shape(&overlay, {});
    click_at({300, 150});
    EXPECT_TRUE(wait_until([&] { return passed.size() == 3; })) << "not given back";
    EXPECT_EQ(overlay.presses.size(), 4);
}

QCursor square_cursor(QSize size, QPoint hot_spot)
{
    QPixmap picture(size);
    picture.fill(Qt::magenta);
    // The tests use unequal sides and hot spot coordinates, so a swap of width and height or of x
    // and y would show.
    return QCursor(picture, hot_spot.x(), hot_spot.y());
}

TEST(window_effects, a_shaped_window_shows_its_cursor_around_its_shape_too)
{
    mouse_log overlay(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    overlay.setGeometry(100, 100, 400, 400);
    set_window_shape(&overlay, QRect(0, 0, 50, 50));
    set_input_region(&overlay, QRect(0, 0, 50, 50));
    take_mouse_around_shape(&overlay, QRect(0, 0, 400, 200));
    overlay.setCursor(square_cursor({20, 24}, {5, 7}));
    overlay.show();
    ASSERT_TRUE(wait_until([] { return grab_screen().pixelColor(110, 110).isValid(); }));

    xdotool({"mousemove", "120", "120"}); // on its shape
    // The rectangle holds the hot spot as its corner and the picture's size as its size.
    EXPECT_TRUE(wait_until([] { return shown_cursor() == QRect(5, 7, 20, 24); })) << "Qt's own";
    xdotool({"mousemove", "300", "150"}); // around it
    EXPECT_TRUE(wait_until([] { return shown_cursor() == QRect(5, 7, 20, 24); }));
    QRgb colour = 0;
    // 0xffff00ff is opaque magenta, the fill of square_cursor. A failure prints the colour last
    // seen.
    EXPECT_TRUE(wait_until([&] { return shown_cursor(&colour) == QRect(5, 7, 20, 24) && colour == 0xffff00ff; }))
        << QColor::fromRgba(colour).name(QColor::HexArgb).toStdString();
    // The pointer rests around the shape while the cursor changes, so the change must come through
    // without any mouse movement.
    overlay.setCursor(square_cursor({30, 16}, {2, 3}));
    EXPECT_TRUE(wait_until([] { return shown_cursor() == QRect(2, 3, 30, 16); })) << "not followed";
    overlay.setCursor(Qt::BlankCursor);
    EXPECT_TRUE(wait_until([] { return shown_cursor().size() == QSize(1, 1); }));
    // The square cursor is put back first, because the inequality below would hold for the blank
    // one anyway.
    overlay.setCursor(square_cursor({20, 24}, {5, 7}));
    xdotool({"mousemove", "300", "350"}); // beneath it, where the root's cursor shows
    EXPECT_TRUE(wait_until([] { return shown_cursor() != QRect(5, 7, 20, 24); }));
}

TEST(window_effects, a_window_is_cut_to_its_body_while_no_compositing_manager_runs_as_one_comes_or_goes)
{
    ASSERT_FALSE(can_show_translucency()); // this desktop has none of its own
    QPushButton beneath;
    ASSERT_NO_FATAL_FAILURE(show_blue(beneath));

    // A window whose margin around the body is left to a compositing manager, as a shadow is.
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setGeometry(100, 100, 400, 400);
    window.setStyleSheet("background: red");
    window.setAutoFillBackground(true);
    QWidget body(&window);
    body.setGeometry(20, 20, 360, 360);
    mask_to_body(&window, &body, 10);
    // The point (110, 300) lies in the 20 pixel margin and (300, 300) in the body. A margin that
    // is cut shows the blue window beneath.
    const auto margin_shows = [] { return grab_screen().pixelColor(110, 300) == Qt::red; };
    const auto body_shows = [] { return grab_screen().pixelColor(300, 300) == Qt::red; };
    window.show();
    ASSERT_TRUE(wait_until(body_shows));
    EXPECT_TRUE(wait_until([&] { return !margin_shows(); }));

    QProcess compositor;
    // The first round leaves the window shown while the compositing manager comes and goes; the
    // second hides and shows it after either change. The cut must be right both for a window that
    // is already up and for one that appears later.
    for (const bool hidden_between : {false, true}) {
        SCOPED_TRACE(hidden_between ? "shown again" : "left shown");
        const auto show_again = [&] {
            if (!hidden_between)
                return;
            window.hide();
            ASSERT_TRUE(wait_until([&] { return !body_shows(); }));
            window.show();
            ASSERT_TRUE(wait_until(body_shows));
        };
        // An empty configuration keeps a user's own settings, such as shadows or opacity, from
        // changing the pixels that are checked.
        compositor.start("picom", {"--backend", "xrender", "--config", "/dev/null"});
        ASSERT_TRUE(wait_until(can_show_translucency));
        ASSERT_NO_FATAL_FAILURE(show_again());
        EXPECT_TRUE(wait_until(margin_shows)) << "still cut with a compositing manager";

        compositor.terminate();
        // terminate() only asks. The process must have ended before the next round can start it
        // again.
        compositor.waitForFinished();
        ASSERT_TRUE(wait_until([] { return !can_show_translucency(); }));
        ASSERT_NO_FATAL_FAILURE(show_again());
        EXPECT_TRUE(wait_until([&] { return !margin_shows(); })) << "not cut without one";
        EXPECT_TRUE(body_shows());
    }
}

/// Whether the engine's screen source leaves the window out of its picture.
bool is_left_out(const QWidget& window)
{
    QProcess xprop;
    // The widget's own id goes stale when Qt makes its native window anew.
    xprop.start("xprop", {"-id", QString::number(window.windowHandle()->winId()), "_QUELMO_EXCLUDE_FROM_CAPTURE"});
    xprop.waitForFinished();
    return xprop.readAllStandardOutput().contains("= 1");
}

TEST(own_windows, are_left_out_of_pictures_wherever_they_are_made_and_those_that_wait_are_known)
{
    // Comes before the windows below are shown; apart from the roles, nothing in the test marks
    // them by hand.
    mark_own_windows();
    const auto with_role = [](window_role role) {
        auto window = std::make_unique<QWidget>();
        set_window_role(window.get(), role);
        return window;
    };
    auto menu = std::make_unique<QMenu>();
    menu->addAction("Exit");
    auto modal = std::make_unique<QWidget>();
    modal->setWindowModality(Qt::WindowModal);
    auto tip = std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    // A case says whether pictures must leave the window out and whether input_window_open() must
    // count it while it is shown. The two differ for a plain window or a tool tip, which is left
    // out but waits for nothing.
    struct Case {
        const char* name;
        std::unique_ptr<QWidget> window;
        bool left_out;
        bool waits;
    } cases[] = {
        {"plain window", std::make_unique<QWidget>(), true, false},
        {"tool tip", std::move(tip), true, false},
        {"dialog", std::make_unique<QDialog>(), true, true},
        {"message box", std::make_unique<QMessageBox>(QMessageBox::Question, "Exit", "Exit?"), true, true},
        {"menu", std::move(menu), true, true},
        {"modal window", std::move(modal), true, true},
        {"overlay that waits for a choice", with_role(window_role::input), true, true},
        {"webcam preview", with_role(window_role::recorded), false, false},
    };
    // A mark comes with the window; the test asks from a connection of its own, which may see the window late.
    const auto marked_as_asked = [](const QWidget& window, bool left_out) {
        // A mark can be waited for, but its absence would be true at once, before a late mark had
        // come. So the window must first be exposed, and is then asked about a single time.
        return left_out ? wait_until([&] { return is_left_out(window); }, 5000)
                        : QTest::qWaitForWindowExposed(window.windowHandle(), 30000) && !is_left_out(window);
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->setGeometry(200, 200, 300, 200);
        // Holds from the second round on only if the window hidden at the end of the last round no
        // longer counts.
        EXPECT_FALSE(input_window_open());
        c.window->show();
        EXPECT_TRUE(marked_as_asked(*c.window, c.left_out));
        EXPECT_EQ(input_window_open(), c.waits);
        // The window passed in is not counted itself, so the answer is false even for one that
        // waits.
        EXPECT_FALSE(input_window_open(c.window.get()));

        // A window that is made anew, for other flags, is marked anew.
        c.window->setWindowFlag(Qt::WindowStaysOnTopHint);
        // Changing a flag hides the widget, so it has to be shown again.
        c.window->show();
        EXPECT_TRUE(marked_as_asked(*c.window, c.left_out));
        c.window->hide();
    }

    // A window that turns out to belong in the recording after all comes into the picture at once.
    QWidget late;
    late.show();
    ASSERT_TRUE(marked_as_asked(late, true));
    set_window_role(&late, window_role::recorded);
    // Asked without waiting: the mark must be gone by the time set_window_role returns.
    EXPECT_FALSE(is_left_out(late));
}

TEST(panels, are_hidden_and_brought_back)
{
    const other_program dock("dock", "800x40+0+0");
    const QString id = QString::number(dock.id);
    // Turns an ordinary window into a panel by its type; 32a tells xprop that the value is an
    // atom. execute() returns only when xprop has ended, so the type is set before the list is
    // read.
    QProcess::execute("xprop", {"-id", id, "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set", "_NET_WM_WINDOW_TYPE",
                                "_NET_WM_WINDOW_TYPE_DOCK"});
    EXPECT_TRUE(list_windows().isEmpty());

    set_taskbar_visible(false);
    // The same id must become visible again below, so the panel has to be hidden and not
    // destroyed.
    EXPECT_TRUE(wait_until([&] { return !is_window_visible(dock.id); }));
    set_taskbar_visible(true);
    EXPECT_TRUE(wait_until([&] { return is_window_visible(dock.id); }));
}

TEST(fonts, keep_their_weight_when_substituted)
{
    set_up_fonts();
    // Widths are whole pixels, so the large size keeps the differences between weights from being
    // lost in rounding.
    const auto width = [](const char* family) { return QFontMetrics(QFont(family, 40)).horizontalAdvance("Quelmo"); };
    EXPECT_TRUE(QStringList({"Poppins", "Inter"}).contains(QFontInfo(QFont("poppins")).family()));
    // Bolder letters are wider. If a substitute dropped the weight, the widths would be equal and
    // the strict comparison would fail.
    EXPECT_LT(width("Poppins"), width("Poppins Medium"));
    EXPECT_LT(width("Poppins Medium"), width("Poppins SemiBold"));
}
