/*
 * Shows the custom widgets on an X display and checks what a user would see of them. Where the
 * real pointer or separate windows matter, the tests drive the pointer from outside with X tools
 * and poll with wait_until, because the window system reacts with a delay; elsewhere QTest hands
 * events straight to the widget. The fixture parks the pointer away from its window, whose fixed
 * place and size are the basis of the expected coordinates.
 */
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "tests/vesk_widgets/shown.h"
#include "vesk_widgets/AutoCloseFloatTip.h"
#include "vesk_widgets/CustomShadowEffect.h"
#include "vesk_widgets/StdButton.h"
#include "vesk_widgets/StdIconDropdown.h"
#include "vesk_widgets/TextQSlider.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <string_view>

using namespace support;

namespace {

// Ten minutes, far longer than a test should take, so a toast that vanishes earlier did so for
// another reason than its time.
constexpr int never_ms = 600'000;

void point_at(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

QPixmap filled(Qt::GlobalColor color)
{
    QPixmap picture(16, 16);
    picture.fill(color);
    return picture;
}

// One pixel is enough, as the pictures from filled() have a single colour. The pixmap is asked for
// in normal mode, so Qt's greying of disabled icons plays no part.
QColor icon_color(const StdButton& button)
{
    return button.icon().pixmap(16).toImage().pixelColor(0, 0);
}

} // namespace

class widgets : public testing::Test
{
protected:
    widgets()
    {
        // A pointer left over a widget by an earlier test could bring up a tip before the test
        // asks for one.
        point_at({0, 0});
        window->setGeometry(200, 200, 600, 400);
    }

    /// The visible window other than ours, if any.
    QWidget* tip() const
    {
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window.get() && other->isVisible())
                return other;
        }
        return nullptr;
    }

    // Null only once the toast has been deleted or detached; a toast that is merely hidden is
    // still found.
    QDialog* toast() const { return window->findChild<QDialog*>(); }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

TEST_F(widgets, a_disabled_button_shows_its_tip_without_taking_the_focus_until_it_is_left_hidden_moved_or_pressed)
{
    // In a bar of its own, as the control bar lies on a full-screen overlay.
    auto* bar = new QWidget(window.get());
    bar->setGeometry(50, 50, 300, 200);
    StdButton button(bar);
    button.setGeometry(50, 50, 40, 30);
    button.setToolTips("Pause the recording");
    button.setEnabled(false);
    show_and_wait(*window);

    for (const char* way : {"left", "hidden", "moved", "carried", "slid", "pressed"}) {
        // Taken anew in each round, since some of the ways leave the button in another place.
        const QPoint corner = button.mapToGlobal({});
        point_at(corner + QPoint(5, 5));
        ASSERT_TRUE(wait_until([&] { return tip(); })) << way;
        // The button is 40 by 30, so the tip is centred on x = 20 and starts 10 pixels below the
        // lower edge, at y = 40.
        EXPECT_EQ(tip()->pos(), corner + QPoint(20 - tip()->width() / 2, 40));
        EXPECT_TRUE(wait_until([&] { return grab_screen().pixelColor(tip()->pos() + QPoint(3, 3)) == "#5C5C5C"; }));
        EXPECT_EQ(QApplication::activeWindow(), window.get());

        if (way == std::string_view("left")) {
            point_at(corner - QPoint(20, 20));
        } else if (way == std::string_view("hidden")) {
            button.hide();
        } else if (way == std::string_view("moved")) {
            // This shift of 60, like those below, is larger than the button, so the button leaves
            // the pointer although the pointer stays still.
            button.move(button.pos() + QPoint(0, 60));
        } else if (way == std::string_view("carried")) {
            // Here and when the bar slides, the button keeps its position within its parent and
            // gets no move event of its own.
            window->move(window->pos() + QPoint(60, 0));
        } else if (way == std::string_view("slid")) {
            bar->move(bar->pos() + QPoint(60, 0)); // as the control bar slides when it grows under the pointer
        } else {
            // Has to be the last way, because the button stays enabled afterwards.
            button.setEnabled(true);
            xdotool({"click", "1"});
        }
        ASSERT_TRUE(wait_until([&] { return !tip(); })) << way;
        button.show();
        // The pointer must leave, so that the next round enters the button again.
        point_at({0, 0});
    }
}

TEST_F(widgets, a_button_keeps_its_icon_until_it_has_state_pictures)
{
    StdButton button;
    button.setIcon(filled(Qt::red));
    QTest::mouseClick(&button, Qt::LeftButton);
    button.setEnabled(false);
    // Without state pictures, neither the click nor disabling may replace the icon given to
    // setIcon.
    EXPECT_EQ(icon_color(button), Qt::red);

    button.setNormalIcon(filled(Qt::green));
    button.setPressedIcon(filled(Qt::blue));
    button.setEnabled(true);
    // Press and release are sent separately because the blue picture shows only between them.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(icon_color(button), Qt::blue);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(icon_color(button), Qt::green);
}

TEST_F(widgets, a_modal_toast_blocks_for_its_time_and_leaves_nothing_behind)
{
    show_and_wait(*window);
    QElapsedTimer clock;
    clock.start();
    AutoCloseFloatTip::error(window.get(), "It failed.", true, 300);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_TRUE(wait_until([&] { return !toast(); }));

    // Runs in the event loop of the modal toast and deletes its parent underneath it. The call
    // must then return at once, not after never_ms.
    QTimer::singleShot(0, [&] { window.reset(); });
    AutoCloseFloatTip::success(window.get(), "The parent goes first.", true, never_ms);
    EXPECT_FALSE(window);
}

TEST_F(widgets, a_toast_is_centred_and_ends_at_a_left_click)
{
    show_and_wait(*window);
    AutoCloseFloatTip::error(window.get(), "It failed.", false, never_ms);
    // The window is 600 by 400: a toast 42 high stands at y = (400 - 42) / 2 = 179. Its width
    // depends on the text and is therefore read from the toast.
    EXPECT_EQ(toast()->geometry(), QRect((600 - toast()->width()) / 2, 179, toast()->width(), 42));
    const QImage picture = window->grab(toast()->geometry()).toImage();
    EXPECT_EQ(picture.pixelColor(8, 8).name(), "#fef0f0");
    // Where the letters fall depends on the font, so one pixel of exactly the text colour anywhere
    // will do.
    bool has_text_colour = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            has_text_colour = has_text_colour || picture.pixelColor(x, y) == QColor("#F85959");
    }
    EXPECT_TRUE(has_text_colour);

    QTest::mousePress(toast(), Qt::RightButton);
    EXPECT_TRUE(toast()->isVisible());
    QTest::mousePress(toast(), Qt::LeftButton);
    EXPECT_TRUE(wait_until([&] { return !toast(); }));
}

TEST_F(widgets, the_slider_jumps_to_a_press)
{
    TextQSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 50);
    const QSignalSpy clicks(&slider, &TextQSlider::sliderClicked);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {50, 25});
    // A press at x = 50 of 200 is a quarter of the way, which is 25 in a range of 0 to 100.
    // value(0) gives an empty list if no signal came, so the test fails without reading past the
    // end.
    EXPECT_EQ(clicks.value(0), QVariantList{25});
    EXPECT_EQ(slider.value(), 25);

    // The text's place depends on the value's share of the range alone: both read "50" and stand in the middle.
    slider.setValue(50);
    const QImage from_zero = slider.grab().toImage();
    slider.setRange(40, 60);
    EXPECT_TRUE(slider.grab().toImage() == from_zero);
}

TEST_F(widgets, the_dropdown_flips_its_arrow_shows_six_rows_and_ignores_the_wheel)
{
    StdIconDropdown box(window.get());
    box.addItems(QString("a b c d e f g h i j").split(' '));
    box.setGeometry(50, 50, 200, 30);
    show_and_wait(*window);
    const auto arrow = [&] { return box.findChildren<QLabel*>().last()->pixmap(Qt::ReturnByValue).toImage(); };
    const QImage down = arrow();

    const QPoint middle = box.mapToGlobal(box.rect().center());
    // Button 5 is a wheel step down in X. The plain click after it opens the list, and by then the
    // wheel step has been handled, so the index can be compared.
    click_at(middle, 5);
    click_at(middle);
    ASSERT_TRUE(wait_until([&] { return box.view()->isVisible(); }));
    EXPECT_EQ(box.currentIndex(), 0);
    // Whole rows that fit into the view: six of the ten items.
    EXPECT_EQ(box.view()->viewport()->height() / box.view()->sizeHintForRow(0), 6);
    EXPECT_FALSE(arrow() == down);

    // The box reaches 100 pixels to either side of its middle, so this click lands outside and
    // closes the list.
    click_at(middle + QPoint(300, 0));
    EXPECT_TRUE(wait_until([&] { return arrow() == down; }));
}

TEST_F(widgets, the_dropdowns_sheet_follows_its_height_without_growing)
{
    StdIconDropdown box(window.get());
    const QString own = "StdIconDropdown { color: red; }";
    box.setStyleSheet(own);
    show_and_wait(*window);
    const int length = box.styleSheet().size();

    box.resize(200, 35);
    // A second resize shows whether rules pile up: the sheet must be replaced each time, not
    // extended.
    box.resize(200, 40);
    EXPECT_EQ(box.styleSheet().size(), length);
    EXPECT_TRUE(box.styleSheet().contains("margin: 8px"));
    // The caller's own rules must come last, since a later rule wins over an equally specific
    // earlier one.
    EXPECT_TRUE(box.styleSheet().endsWith(own));
}

TEST_F(widgets, the_shadow_lies_around_its_widget)
{
    // Without a selector the rule reaches the card as well, so any other colour beside it comes
    // from the shadow.
    window->setStyleSheet("background: white");
    QLabel card(window.get());
    card.setGeometry(100, 100, 100, 100);
    CustomShadowEffect::showShadow(&card);

    const QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.pixelColor(150, 150), Qt::white);
    // The card covers pixels 100 to 199, so 98 and 201 are each the second pixel outside it.
    for (const QPoint beside : {QPoint(98, 150), {201, 150}, {150, 98}, {150, 201}})
        EXPECT_NE(picture.pixelColor(beside), Qt::white);
}
