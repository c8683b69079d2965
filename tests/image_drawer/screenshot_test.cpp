// The overlay and the pinned window, driven by the real pointer over a known picture.

#include "image_drawer/YImageDrawer.h"
#include "image_drawer/capture_screen.h"
#include "image_drawer/color_ctrl_pannel.h"
#include "image_drawer/pin_canvas.h"
#include "image_drawer/shape_ctrl_panel.h"
#include "platform/desktop/own_windows.h"
#include "platform/desktop/windows.h"
#include "tests/support/on_screen.h"
#include "tests/support/shown.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using support::click_at;
using support::drag;
using support::run_events_for;
using support::wait_until;
using support::wait_until_held;

namespace {

// The colour that the tools draw with in these tests, which never choose another.
const QColor red(0xF14B48);

/// Xfwm4 composites a full-screen window once it is shown, then may stop compositing and leave it black until it has
/// painted itself again.
constexpr int settle_ms = 300;

// A pixel's colour tells its place within a 200 x 200 tile: (130, 140) is (130, 140, 200), (250,
// 200) is (50, 0, 200). A picture taken a few pixels off therefore differs from the expected one.
QImage test_pattern()
{
    QImage image(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 200, y % 200, 200));
    }
    return image;
}

// Compares exactly: the pattern's neighbouring pixels differ by a single step, which a tolerance
// would hide.
bool screen_shows(QPoint point, const QColor& color)
{
    return wait_until([&] { return support::grab_screen().pixelColor(point) == color; });
}

// In Qt's global pixels; on a scaled screen it must be converted before it goes to the pointer.
QPoint center_of(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

/// Waits until the window under the pointer at `point` is `window`, as the X server sees it.
bool takes_clicks(QWidget* window, QPoint point)
{
    // Each poll moves the pointer one pixel aside and back. underMouse() follows enter and leave
    // events, and a pointer that rests where a window has just appeared might bring none.
    return wait_until([&] {
        support::xdotool({"mousemove", QString::number(point.x() + 1), QString::number(point.y()), "mousemove",
                          QString::number(point.x()), QString::number(point.y())});
        return window->underMouse();
    });
}

// Puts a known picture on the whole screen and opens the overlay over it, so what is shown or
// taken can be compared pixel by pixel with the pattern.
class Screenshot : public testing::Test
{
protected:
    void SetUp() override
    {
        // A static, so it runs once for the whole process, before the first window is shown.
        static const bool marked = (platform::mark_own_windows(), true); // as the program does
        (void)marked;
        wallpaper.setPixmap(QPixmap::fromImage(pattern));
        wallpaper.showFullScreen();
        // The whole screen must hold the pattern for a while, not just once, since the overlay
        // opens on a grab of it.
        ASSERT_TRUE(wait_until_held([this] { return support::grab_screen() == pattern; }, settle_ms));
    }

    // May be called again in a test: the new overlay then replaces the old one. The signal is
    // connected before show(), so no finish is missed.
    void open()
    {
        overlay = std::make_unique<capture_screen>(QGuiApplication::primaryScreen()->grabWindow(0),
                                                   platform::screen_rect(QGuiApplication::primaryScreen()));
        QObject::connect(overlay.get(), &capture_screen::sig_capture_finish, [this](const QPixmap& img, bool pin) {
            ++finishes;
            picture = img.toImage();
            pinned = pin;
        });
        overlay->show();
        // The overlay dims the screen, so a changed pixel near the corner shows that it is up and
        // may be dragged on.
        ASSERT_TRUE(wait_until([this] { return support::grab_screen().pixel(5, 5) != pattern.pixel(5, 5); }));
    }

    // The end point is exclusive: from (100, 100) to (500, 400) selects 400 x 300. The canvas
    // comes into being with the selection, so its presence tells that the drag was taken.
    void select(QPoint from, QPoint to)
    {
        open();
        drag(from, to);
        ASSERT_TRUE(wait_until([this] { return canvas() != nullptr; }));
    }

    // Null until a selection is made.
    YImageDrawer* canvas() const { return overlay->findChild<YImageDrawer*>(); }

    /// `in_tool_bar` tells the tool bar's Close from the overlay's.
    void press(const char* name, bool in_tool_bar = true)
    {
        // The tool bar and the overlay each have a button named btn_close. The bar is a descendant
        // of the overlay, so the search for the overlay's own button stops at direct children.
        auto* button = in_tool_bar ? overlay->findChild<shape_ctrl_panel*>()->findChild<QPushButton*>(name)
                                   : overlay->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(wait_until([&] { return button->isVisible(); })) << name;
        ASSERT_TRUE(takes_clicks(button, center_of(button))) << name;
        bool clicked = false;
        // Proves that the real pointer reached the button. The lambda refers to a local variable,
        // so the connection must be cut before returning; that is why the wait below is an EXPECT,
        // which goes on after a failure.
        const auto watch = QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; });
        click_at(center_of(button));
        EXPECT_TRUE(wait_until([&] { return clicked; })) << name;
        QObject::disconnect(watch);
    }

    // Both end points are inclusive here: dragging to y = 299 puts the lower edge at 300, which is
    // where the colour is looked for, 20 pixels in from the left corner.
    void draw_rectangle(QPoint from, QPoint to)
    {
        press("btn_rect");
        // Choosing the tool lets the canvas take the pointer. A drag before that would go to the
        // window beneath.
        ASSERT_TRUE(takes_clicks(canvas(), from));
        drag(from, to);
        ASSERT_TRUE(screen_shows({from.x() + 20, to.y() + 1}, red));
    }

    const QImage pattern = test_pattern();
    // Declared before the overlay, so it is destroyed after it.
    QLabel wallpaper;
    std::unique_ptr<capture_screen> overlay;
    int finishes = 0;
    QImage picture;
    bool pinned = false;
};

TEST_F(Screenshot, ThePictureHoldsTheDrawingsAndNoneOfTheControls)
{
    // Ten pixels inside the screen on each side; select() takes an exclusive end, hence the added
    // (1, 1).
    const QRect selected(10, 10, pattern.width() - 20, pattern.height() - 20);
    select(selected.topLeft(), selected.bottomRight() + QPoint(1, 1));
    draw_rectangle({300, 300}, {499, 399});
    click_at({330, 301}); // shows the rectangle's handles
    // The handle in the middle of the top edge, 300 + 200 / 2 = 400. Saving happens while it
    // shows, so the comparison below would find it in the picture.
    ASSERT_TRUE(screen_shows({400, 300}, Qt::white));
    EXPECT_TRUE(screen_shows({700, 700}, pattern.pixelColor(700, 700)));
    press("btn_save", false);

    // Paints the same rectangle on the pattern with the same pen, so every pixel of the picture is
    // compared, also the blended ones.
    QImage expected = pattern;
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(red, 3));
    painter.drawRect(QRectF(300, 300, 200, 100));
    painter.end();
    EXPECT_EQ(picture, expected.copy(selected));
    EXPECT_FALSE(pinned);
}

TEST_F(Screenshot, TheMouseToolMovesTheSelectionBeneathTheDrawingsAlsoAfterUndo)
{
    select({100, 100}, {500, 400});
    draw_rectangle({200, 200}, {399, 299});
    press("btn_cursor");
    // Undo and redo while the mouse tool is active must not give the canvas its hold on the
    // pointer back, which the checks below test.
    press("btn_pre");
    EXPECT_TRUE(screen_shows({250, 200}, pattern.pixelColor(250, 200)));
    press("btn_next");
    EXPECT_TRUE(screen_shows({250, 200}, red));
    // With the mouse tool the canvas still takes clicks on a drawing, while the empty space inside
    // the rectangle lets them through to the overlay.
    ASSERT_TRUE(takes_clicks(canvas(), {250, 200}));
    ASSERT_TRUE(takes_clicks(overlay.get(), {250, 250}));
    drag({250, 250}, {280, 290});
    // The drag goes 30 right and 40 down, and the canvas moves along with the selection from (100,
    // 100). The drawing keeps its place on the screen.
    ASSERT_TRUE(wait_until([this] { return canvas()->pos() == QPoint(130, 140); }));
    EXPECT_TRUE(screen_shows({250, 200}, red));
    press("btn_save", false);

    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_EQ(picture.pixel(0, 0), pattern.pixel(130, 140));
    // The screen's (250, 200) less the selection's new corner (130, 140).
    EXPECT_EQ(picture.pixelColor(120, 60), red);
}

TEST_F(Screenshot, ClosingTheToolBarLeavesTheDrawingsOut)
{
    select({100, 100}, {500, 400});
    draw_rectangle({200, 200}, {399, 299});
    press("btn_close");
    // Without the bar the canvas no longer takes the pointer, so the drag moves the selection by
    // (10, 0).
    ASSERT_TRUE(takes_clicks(overlay.get(), {250, 250}));
    drag({250, 250}, {260, 250});
    press("btn_cursor"); // the bar is back, and above the overlay
    press("btn_save", false);
    // The drawing was inside the selection, yet the plain pattern is expected.
    EXPECT_EQ(picture, pattern.copy(110, 100, 400, 300));
}

TEST_F(Screenshot, EscapeAndTheWindowManagerCancel)
{
    select({100, 100}, {500, 400});
    draw_rectangle({200, 200}, {399, 299}); // the canvas now has the focus
    // Return comes first and must not accept the picture; Escape then cancels, which is reported
    // as one finish with a null picture.
    support::xdotool({"key", "Return", "key", "Escape"});
    ASSERT_TRUE(wait_until([this] { return finishes == 1; }));
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(wait_until_held([this] { return support::grab_screen() == pattern; }, settle_ms));

    open();
    // Closing twice must be reported once: one finish from Escape and one from here make 2.
    overlay->close();
    overlay->close();
    EXPECT_EQ(finishes, 2);
}

TEST_F(Screenshot, TheOverlayCoversTheScreenAndTheCanvasTheSelectionWhileEveryToolIsUsed)
{
    // Asks for the place that the window system knows, which is where a window moved behind Qt's
    // back would show.
    const auto place_of = [](const QWidget* window) {
        return platform::window_client_rect(static_cast<platform::window_id>(window->winId()));
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect selected(200, 200, 400, 300);
    select(selected.topLeft(), selected.bottomRight() + QPoint(1, 1));
    const QImage frozen = support::grab_screen();
    // The text tool comes last because the typing after the loop goes into the text it starts.
    for (const char* tool : {"btn_free_pen", "btn_highlight", "btn_line", "btn_arrow", "btn_rect", "btn_ellipse",
                             "btn_label", "btn_text"}) {
        SCOPED_TRACE(tool);
        press(tool);
        ASSERT_TRUE(takes_clicks(canvas(), {300, 300}));
        drag({300, 300}, {350, 340});
        // Gives a wrong move or resize time to happen, since the checks after it do not wait.
        run_events_for(200);
        EXPECT_EQ(place_of(overlay.get()), screen);
        EXPECT_EQ(place_of(canvas()), selected);
    }
    support::xdotool({"type", "Hallo"});
    run_events_for(200);
    EXPECT_EQ(place_of(overlay.get()), screen);
    EXPECT_EQ(place_of(canvas()), selected);
    // The frozen screen stays where it was, outside the selection as well.
    EXPECT_TRUE(screen_shows({700, 700}, frozen.pixelColor(700, 700)));
    // Both points lie outside the selection, which ends at x = 599 and y = 499 and begins at 200.
    EXPECT_TRUE(screen_shows({150, 150}, frozen.pixelColor(150, 150)));
}

/// The overlay covers the desktop's panels too (i3's bar at the lower edge); the tools and the buttons stay clear of
/// them.
TEST_F(Screenshot, TheToolsAndTheirPanelStayClearOfTheDesktopsPanels)
{
    const QRect free = platform::available_area(QGuiApplication::primaryScreen());
    // Reaches down to the end of the free area, so there is no room left below the selection and
    // the tools have to go elsewhere.
    select({100, free.bottom() - 300}, {400, free.bottom() - 1});
    auto* bar = overlay->findChild<shape_ctrl_panel*>();
    ASSERT_TRUE(wait_until([&] { return bar->isVisible(); }));
    EXPECT_TRUE(free.contains(bar->frameGeometry())) << bar->frameGeometry().bottom() << " past " << free.bottom();
    for (const char* name : {"btn_close", "btn_save"}) {
        const auto* button = overlay->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(free.contains(QRect(button->mapToGlobal(QPoint()), button->size()))) << name;
    }
    press("btn_rect");
    const auto* panel = support::shown<color_ctrl_pannel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(free.contains(panel->frameGeometry())) << panel->frameGeometry().bottom() << " past " << free.bottom();
    overlay->close();
}

TEST_F(Screenshot, WorksOverAModalDialog)
{
    QDialog dialog(&wallpaper);
    dialog.setModal(true);
    dialog.show();
    // The dialog must be up first, as its modality would otherwise not yet bar other windows from
    // input when the overlay opens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
    select({100, 100}, {500, 400});
    draw_rectangle({200, 200}, {399, 299});
    press("btn_save", false);
    EXPECT_EQ(picture.size(), QSize(400, 300));
}

TEST_F(Screenshot, APinnedPictureStaysInPlaceZoomsAndCopies)
{
    select({100, 100}, {500, 400});
    press("btn_pin");
    EXPECT_TRUE(pinned);
    EXPECT_EQ(picture, pattern.copy(100, 100, 400, 300));

    QPointer<pin_canvas> pin;
    // Keeps the first one found. The QPointer turns null if the window deletes itself, which the
    // last check relies on.
    for (QWidget* window : QApplication::topLevelWidgets())
        pin = pin ? pin.data() : qobject_cast<pin_canvas*>(window);
    ASSERT_TRUE(pin);
    const QPoint inside(120, 160);
    ASSERT_TRUE(takes_clicks(pin, inside));
    // The 400 x 300 picture with a margin of 15 on each side, so its top-left pixel is still at
    // (100, 100).
    EXPECT_EQ(pin->geometry(), QRect(85, 85, 430, 330));

    // Opens the context menu and triggers the entry with this text. The actions are searched
    // through all levels, so entries of submenus are found too; the last menu is the newest. The
    // popup is closed by hand because trigger() does not do it.
    const auto choose = [&](const QString& text) {
        QTest::mousePress(pin, Qt::RightButton);
        for (QAction* action :
             pin->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).last()->findChildren<QAction*>()) {
            if (action->text() == text)
                action->trigger();
        }
        QApplication::activePopupWidget()->close();
    };
    choose("50%");
    // Half of 400 x 300 plus the margin, which does not shrink: 200 + 30 and 150 + 30.
    EXPECT_EQ(pin->size(), QSize(230, 180));
    choose("Copy");
    // The copy is the picture in full size, though the window shows it at half.
    EXPECT_EQ(QApplication::clipboard()->image(), picture);

    ASSERT_TRUE(takes_clicks(pin, inside));
    support::xdotool({"click", "--repeat", "8", "--delay", "1", "5", "click", "4"}); // stops at 25, then 30
    // 30 percent is 120 x 90, plus 30 for the margins.
    EXPECT_TRUE(wait_until([&] { return pin->size() == QSize(150, 120); }));
    QTest::mouseDClick(pin, Qt::LeftButton);
    EXPECT_TRUE(wait_until([&] { return !pin || pin->isHidden(); }));
}

TEST_F(Screenshot, TheRecordingCanvasStaysBeneathAToolBarThatWasShownFirst)
{
    // Lies beneath the canvas and serves to tell whether clicks pass through it.
    wallpaper.showMaximized();
    YImageDrawer drawer(nullptr, true);
    drawer.init_canvas({100, 100, 800, 800});
    auto* bar = new shape_ctrl_panel(&drawer);
    QObject::connect(bar, &shape_ctrl_panel::sig_darw_shape_option, &drawer, &YImageDrawer::on_shape_option);
    bar->move(700, 150);
    // Shown before the canvas on purpose: a window shown later would normally come to lie above.
    bar->set_panel_visible(true);
    ASSERT_TRUE(takes_clicks(bar, center_of(bar)));
    bar->select_mouse_cursor();
    drawer.show();
    ASSERT_TRUE(wait_until([&] { return platform::is_window_visible(drawer.winId()); }));
    // The point is within the canvas, yet with the mouse cursor chosen the click must reach the
    // window behind.
    EXPECT_TRUE(takes_clicks(&wallpaper, {300, 300}));

    bar->findChild<QPushButton*>("btn_free_pen")->click();
    ASSERT_TRUE(takes_clicks(&drawer, {300, 300}));
    drag({300, 300}, {400, 300});
    EXPECT_TRUE(screen_shows({350, 300}, red));
    // The bar at (700, 150) lies within the canvas's 800 x 800, so it still takes clicks only if
    // it stayed above.
    EXPECT_TRUE(takes_clicks(bar, center_of(bar)));
}

} // namespace

namespace {

// Also run at 1.25, 1.5 and 1.75 on 1366 x 768 (image_drawer_scaled*), where the screen is no whole number of Qt's
// pixels wide: the overlay still dims every pixel of it, and a selection from corner to corner takes all of them.
TEST(ScreenshotOverlay, CoversEveryPixelOfItsScreenAndTakesItWhole)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // In device pixels, unlike the widget's own geometry. At 1.25 a screen of 1366 x 768 is 1092.8
    // x 614.4 of Qt's pixels.
    const QRect device = platform::screen_rect(screen);
    QLabel white;
    white.setStyleSheet("background: white;");
    white.showFullScreen();
    // Looks at the last column, which a size rounded down would leave uncovered.
    ASSERT_TRUE(wait_until_held([&] { return support::grab_screen().pixelColor(device.width() - 1, 5) == Qt::white; },
                                settle_ms));

    capture_screen overlay(screen->grabWindow(0), device);
    QImage picture;
    QObject::connect(&overlay, &capture_screen::sig_capture_finish,
                     [&](const QPixmap& taken, bool) { picture = taken.toImage(); });
    overlay.show();
    ASSERT_TRUE(wait_until([] { return support::grab_screen().pixelColor(5, 5) != Qt::white; }));
    EXPECT_EQ(platform::window_client_rect(platform::window_id(overlay.winId())), device);
    const QImage shown = support::grab_screen();
    for (const QPoint corner : {QPoint(0, 0), QPoint(device.width() - 1, 0), QPoint(0, device.height() - 1),
                                QPoint(device.width() - 1, device.height() - 1)}) {
        EXPECT_NE(shown.pixelColor(corner), Qt::white) << "undimmed at " << corner.x() << ", " << corner.y();
    }

    // The difference of the corners is the last pixel counted from the screen's own origin.
    drag({0, 0}, device.bottomRight() - device.topLeft());
    ASSERT_TRUE(wait_until([&] { return overlay.findChild<YImageDrawer*>() != nullptr; })) << "no selection";
    overlay.onOK();
    EXPECT_EQ(picture.size(), device.size());
}

// Also run scaled (image_drawer_scaled*), where the bar is fitted to a short screen: after a selection of the whole
// screen, along its right edge or in its lower right corner, the bar and the buttons lie whole on the screen, none
// over another, and each button takes the clicks at its middle. The drags are in device pixels.
TEST(ScreenshotOverlay, TheToolBarLeavesTheButtonsFreeBesideEverySelection)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect device = platform::screen_rect(screen);
    const QPoint far = device.bottomRight() - device.topLeft();
    // From Qt's pixels to the pointer's: at 1.5, (100, 60) becomes (150, 90).
    const auto on_device = [screen](QPoint point) { return (QPointF(point) * screen->devicePixelRatio()).toPoint(); };
    const QLine drags[] = {
        {{0, 0}, far},
        {{far.x() - 60, 150}, {far.x(), 210}},
        {{far.x() - 60, far.y() - 60}, far},
        {{far.x() - 300, 0}, {far.x(), far.y()}},
    };
    for (const QLine& selected : drags) {
        SCOPED_TRACE(QString("drag %1,%2 to %3,%4")
                         .arg(selected.x1())
                         .arg(selected.y1())
                         .arg(selected.x2())
                         .arg(selected.y2())
                         .toStdString());
        // A new overlay for each drag, so no selection carries over to the next.
        capture_screen overlay(screen->grabWindow(0), device);
        overlay.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, 30000));
        drag(selected.p1(), selected.p2());
        shape_ctrl_panel* bar = nullptr;
        // The bar is looked up anew at each poll, because it need not exist before the selection
        // is finished.
        ASSERT_TRUE(wait_until([&] { return (bar = overlay.findChild<shape_ctrl_panel*>()) && bar->isVisible(); }));
        // On the monitor's own pixels: at a fractional scale the overlay's last row and column of Qt's pixels lie
        // partly beyond it.
        const auto on_monitor = [&](const QWidget* widget) {
            return scaled_by_corners({widget->mapToGlobal(QPoint()), widget->size()}, screen->devicePixelRatio());
        };
        const auto text = [](QRect r) {
            return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        const QRect bar_place = on_monitor(bar);
        EXPECT_TRUE(device.contains(bar_place)) << text(bar_place);
        for (const char* name : {"btn_close", "btn_save"}) {
            auto* button = overlay.findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
            const QRect button_place = on_monitor(button);
            EXPECT_FALSE(button_place.intersects(bar_place)) << name << " " << text(button_place);
            EXPECT_TRUE(device.contains(button_place)) << name << " " << text(button_place);
            // The middle is found in Qt's pixels and converted, as the pointer moves in device
            // pixels.
            EXPECT_TRUE(takes_clicks(button, on_device(center_of(button)))) << name;
        }
        // Ends this overlay before the next pass grabs the screen.
        overlay.onCancel();
    }
}

// Also run at 1.5 and 2 on 1366 x 768 (image_drawer_small_screen*), where the column as designed is taller than the
// screen. So this one speaks to the pointer in device pixels.
TEST(ScreenshotToolBar, LiesWholeOnTheScreenWithEveryColourPanel)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    QLabel white;
    white.setStyleSheet("background: white;");
    white.showFullScreen();
    ASSERT_TRUE(wait_until_held([] { return support::grab_screen().pixelColor(5, 5) == Qt::white; }, settle_ms));

    capture_screen overlay(screen->grabWindow(0), platform::screen_rect(screen));
    overlay.show();
    ASSERT_TRUE(wait_until([] { return support::grab_screen().pixelColor(5, 5) != Qt::white; }));
    const auto on_device = [screen](QPoint point) { return (QPointF(point) * screen->devicePixelRatio()).toPoint(); };
    // Selects a quarter of the width and of the height, up to the middle of the screen.
    drag(on_device(area.center() - QPoint(area.width() / 4, area.height() / 4)), on_device(area.center()));
    shape_ctrl_panel* bar = nullptr;
    ASSERT_TRUE(wait_until([&] { return (bar = overlay.findChild<shape_ctrl_panel*>()) && bar->isVisible(); }));
    EXPECT_EQ(support::cut_on_screen(bar), QStringList());

    for (const char* tool : {"btn_free_pen", "btn_highlight", "btn_line", "btn_arrow", "btn_rect", "btn_ellipse",
                             "btn_label", "btn_text"}) {
        auto* button = bar->findChild<QPushButton*>(tool);
        // Clicked in code, as what matters here is where the panel lies and not whether the
        // pointer reaches the button.
        button->click();
        const auto* panel = support::shown<color_ctrl_pannel>();
        ASSERT_NE(panel, nullptr) << tool;
        EXPECT_EQ(support::cut_on_screen(panel), QStringList()) << tool;
        if (screen->devicePixelRatio() > 1) {
            // The bar no longer stands as designed: the panel's pointer faces the middle of its tool's button.
            int body_width = 0;
            int body_height = 0;
            panel->get_panel_size(body_width, body_height);
            // One pixel right of the panel's body, level with the middle of the button, and so on
            // the pointer that sticks out towards the bar. Converted because the grab is in device
            // pixels.
            const QPoint tip = on_device({panel->x() + body_width + 1, center_of(button).y()});
            EXPECT_TRUE(wait_until([&] { return support::grab_screen().pixel(tip) == qRgb(0x5C, 0x5C, 0x5C); }))
                << tool;
        }
    }
}

} // namespace
