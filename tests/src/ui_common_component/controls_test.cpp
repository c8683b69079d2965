#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/custom_wgt/base_wgt.h"
#include "ui_common_component/custom_wgt/custom_combox.h"
#include "ui_common_component/custom_wgt/custom_slider.h"
#include "ui_common_component/custom_wgt/image_btn_level.h"
#include "ui_common_component/custom_wgt/image_btn_vertical.h"
#include "ui_common_component/custom_wgt/play_list_menu.h"
#include "ui_common_component/custom_wgt/select_dev_menu.h"
#include "ui_common_component/custom_wgt/switch_btn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using support::wait_until;

namespace {

void show(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
}

QPoint center_of(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void point_at(QPoint point)
{
    support::xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

} // namespace

TEST(BaseWidget, IsCutToItsBodyAndAnEdgeAndMovesOnlyWhileDraggedWithTheLeftButton)
{
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet("background: white");
    backdrop.setGeometry(200, 200, 500, 400);
    show(backdrop);

    base_wgt window;
    auto* body = new QWidget(&window);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet("background: white");
    body->setGeometry(10, 10, 280, 180);
    window.set_shadow_effect(body);
    window.set_movable(true);
    window.setMouseTracking(true);
    body->setMouseTracking(true);
    window.setGeometry(300, 300, 300, 200);
    show(window);
    // This desktop has no compositing manager: a white body over white shows by its edge alone.
    EXPECT_EQ(window.mask().boundingRect(), body->geometry() + QMargins(1, 1, 1, 1));
    const auto lightness_at = [](int x) { return support::grab_screen().pixelColor(x, 400).lightness(); };
    EXPECT_TRUE(wait_until([&] { return lightness_at(309) < 200; })) << lightness_at(309);
    EXPECT_EQ(lightness_at(307), 255);
    EXPECT_EQ(lightness_at(311), 255);

    QSignalSpy clicks(&window, &base_wgt::clicked);
    support::click_at({400, 400}, 3);
    ASSERT_TRUE(wait_until([&] { return clicks.size() == 1; }));
    point_at({450, 420});
    support::run_events_for(200);
    EXPECT_EQ(window.pos(), QPoint(300, 300));

    support::drag({450, 420}, {500, 450});
    EXPECT_TRUE(wait_until([&] { return window.pos() == QPoint(350, 330); }));
}

TEST(Slider, JumpsToThePressAndReportsAReleaseWithinItsLength)
{
    custom_slider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 99);
    slider.resize(400, 20);
    QSignalSpy seeks(&slider, &custom_slider::sig_seek_pos);

    for (const auto& [release_x, fraction] : {std::pair(200, 0.5F), {-50, 0.F}, {900, 1.F}}) {
        QTest::mousePress(&slider, Qt::LeftButton, {}, {200, 10});
        slider.update_value(7);
        EXPECT_EQ(slider.value(), 49);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, {release_x, 10});
        ASSERT_EQ(seeks.size(), 1);
        EXPECT_EQ(seeks.takeFirst()[0].toFloat(), fraction);
        slider.update_value(7);
        EXPECT_EQ(slider.value(), 7);
    }
}

TEST(ComboBox, LeavesTheWheelToTheScrollAreaAndOpensNoEmptyList)
{
    QScrollArea area;
    auto* page = new QWidget;
    page->resize(200, 2000);
    auto* combo = new custom_combox(page);
    combo->setGeometry(20, 60, 120, 30);
    area.setWidget(page);
    show(area);
    combo->showPopup();
    EXPECT_FALSE(combo->view()->window()->isVisible());

    combo->addItems({"a", "b", "c"});
    constexpr int wheel_down = 5;
    support::click_at(center_of(combo), wheel_down);
    EXPECT_TRUE(wait_until([&] { return area.verticalScrollBar()->value() > 0; }));
    EXPECT_EQ(combo->currentIndex(), 0);
}

/// Where a closed box's text ends and its arrow begins, in device pixels. The arrow is drawn in red.
std::pair<int, int> text_end_and_arrow_start(custom_combox& box)
{
    const QString text = box.currentText();
    const QImage with_text = box.grab().toImage();
    box.setItemText(box.currentIndex(), QString());
    const QImage without = box.grab().toImage();
    box.setItemText(box.currentIndex(), text);
    int text_end = -1;
    int arrow_start = without.width();
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (without.pixel(x, y) == qRgb(255, 0, 0))
                arrow_start = qMin(arrow_start, x);
            if (with_text.pixel(x, y) != without.pixel(x, y))
                text_end = qMax(text_end, x);
        }
    }
    return {text_end, arrow_start};
}

TEST(ComboBox, ShowsItsChoiceWholeBesideAnArrowThatItsStyleMovedOrShortenedWithTheWholeAsItsTip)
{
    // As the bar's and the audio cards' boxes are styled: the arrow is moved into the text's field.
    QWidget window;
    window.setStyleSheet("QComboBox { background: white; padding-left: 8px; font-size: 12px; color: black; }"
                         "QComboBox::drop-down { subcontrol-position: top right; top: 7px; right: 7px; width: 10px;"
                         " height: 10px; border: none; background: red; }");
    auto* box = new custom_combox(&window);
    const QString text = "Durée d'enregistrement";
    box->addItem(text);
    window.resize(400, 60);
    show(window);

    box->setGeometry(10, 10, box->sizeHint().width(), 24);
    EXPECT_EQ(box->shown_text(), text);
    auto [text_end, arrow_start] = text_end_and_arrow_start(*box);
    EXPECT_GE(text_end, 0);
    EXPECT_LT(text_end, arrow_start) << "at its size hint";

    box->setGeometry(10, 10, 100, 24);
    EXPECT_TRUE(box->shown_text().endsWith(QChar(0x2026))) << qPrintable(box->shown_text());
    std::tie(text_end, arrow_start) = text_end_and_arrow_start(*box);
    EXPECT_LT(text_end, arrow_start) << "shortened";
    QHelpEvent hover(QEvent::ToolTip, QPoint(20, 12), box->mapToGlobal(QPoint(20, 12)));
    QApplication::sendEvent(box, &hover);
    EXPECT_TRUE(wait_until([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), text);
}

TEST(Switch, TogglesOncePerClockSecond)
{
    switch_btn button;
    QSignalSpy changes(&button, &switch_btn::switchBtnStatu);
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
    const qint64 end = QDateTime::currentSecsSinceEpoch();
    ASSERT_GE(changes.size(), 1);
    EXPECT_LE(changes.size(), end - start + 1);
    EXPECT_FALSE(changes[0][0].toBool());

    ASSERT_TRUE(wait_until([&] { return QDateTime::currentSecsSinceEpoch() > end; }));
    const bool before = button.status();
    changes.clear();
    button.set_status(before);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_NE(button.status(), before);
}

TEST(LevelButton, KeepsToItsLeftEdgeAndMakesRoomForALongerText)
{
    image_btn_level button;
    button.setFixedSize(222, 38);
    button.set_contents_margins(14, 0, 0, 0);
    button.set_icon(":/image/dialog_close@2x.png");
    button.set_text("Shot");
    show(button);
    button.set_text("Bildschirmfoto");
    const auto* text = button.findChild<QLabel*>("lab_text");
    EXPECT_TRUE(wait_until([&] { return text->visibleRegion().boundingRect().width() >= text->sizeHint().width(); }));
    EXPECT_EQ(button.findChild<QLabel*>("lab_icon")->geometry(), QRect(14, 9, 20, 20));
}

TEST(TileButton, LosesItsHoverLookWhenThePointerLeavesAfterItsPressHidItsWindow)
{
    // As the webcam tile does: the press hides the tile's window, so the release goes to no window of ours.
    QWidget window;
    window.setGeometry(300, 300, 500, 300);
    auto* tile = new image_btn_vertical(&window);
    tile->setGeometry(20, 20, 180, 126);
    tile->set_background_colors(Qt::white, Qt::red, Qt::red);
    tile->set_icons(":/image/dialog_close@2x.png", ":/image/dialog_close@2x.png", ":/image/dialog_close@2x.png");
    tile->set_text("Webcam");
    QObject::connect(tile, &image_btn_vertical::clicked, &window, &QWidget::hide);
    show(window);
    const auto plate = [&] { return tile->grab().toImage().pixelColor(4, tile->height() / 2); };
    QLabel* text = nullptr;
    for (QLabel* label : tile->findChildren<QLabel*>())
        text = label->text() == "Webcam" ? label : text;
    ASSERT_NE(text, nullptr);

    point_at(center_of(text));
    ASSERT_TRUE(wait_until([&] { return plate() == Qt::red; }));
    support::xdotool({"mousedown", "1"});
    ASSERT_TRUE(wait_until([&] { return window.isHidden(); }));
    support::xdotool({"mouseup", "1"});
    show(window);
    ASSERT_TRUE(wait_until([&] { return plate() == Qt::red; })); // the pointer is on it again

    point_at(window.mapToGlobal(QPoint(350, 250)));
    EXPECT_TRUE(wait_until([&] { return plate() == Qt::white; }));
}

TEST(PlayListMenu, HighlightsARowAndReportsItsLeftPress)
{
    play_list_menu menu;
    QSignalSpy actions(&menu, &play_list_menu::sig_click_action);
    menu.move(700, 200);
    show(menu);
    const auto* rename = menu.findChild<QLabel*>("name_text");
    point_at(center_of(rename));
    EXPECT_TRUE(wait_until([&] { return rename->palette().color(QPalette::WindowText) == QColor("#FF7D38"); }));

    support::click_at(center_of(rename), 3);
    support::click_at(center_of(rename));
    ASSERT_TRUE(wait_until([&] { return !menu.isVisible(); }));
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0][0].toString(), "wgt_name");
}

TEST(AreaMenu, ReportsTheChosenSize)
{
    select_dev_menu menu;
    QSignalSpy choices(&menu, &select_dev_menu::sig_custom_select);
    for (const char* name : {"btn_select", "btn_854_480"}) {
        menu.show();
        menu.findChild<QPushButton*>(name)->click();
        EXPECT_FALSE(menu.isVisible());
    }
    EXPECT_EQ(choices, (QList<QVariantList>{{false, 0, 0}, {true, 854, 480}}));
}
