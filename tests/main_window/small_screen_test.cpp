// On a small screen at a large scale (1366 x 768 at 150% and 200%: 910 x 512 or 683 x 384 logical pixels) every
// window of the program lies within the screen's available area, and the windows whose forms are larger still work.

#include "home_page.h"
#include "main_frame/record_gmain.h"
#include "main_window/record_main_frame.h"
#include "platform/desktop/windows.h"
#include "record_common/webcam_display.h"
#include "record_file_manage/record_crop/record_crop.h"
#include "record_file_manage/record_file_item.h"
#include "record_file_manage/record_file_manage.h"
#include "record_music_frame/record_webcam_frame.h"
#include "record_task/record_task_setting.h"
#include "tests/support/files.h"
#include "tests/support/shown.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/custom_wgt/play_list_menu.h"
#include "utils/record_db.h"

#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using support::wait_until;

/// With the frame that the manager gives it, as it states it now.
QRect frame_of(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

/// Less the panels, also those of a manager that states no work area.
QRect available_area(const QWidget* window)
{
    const QScreen* screen = QGuiApplication::screenAt(frame_of(window).center());
    return platform::available_area(screen ? screen : QGuiApplication::primaryScreen());
}

/// Empty when the window lies wholly within the available area with its frame, else what is wrong, for the failure's
/// text.
QString outside(const QWidget* window)
{
    const QRect area = available_area(window);
    const QRect frame = frame_of(window);
    if (area.contains(frame))
        return {};
    QString place;
    QDebug(&place) << window->metaObject()->className() << frame << "in" << area;
    return place;
}

/// As outside(), once the window manager has had the time to frame and place the window: a manager may frame a
/// window after it is exposed (awesome adds its title bar then).
QString comes_inside(const QWidget* window)
{
    if (wait_until([window] { return outside(window).isEmpty(); }, 5000))
        return {};
    return outside(window);
}

/// Whether a button lies wholly within its window's rectangle, so that it can be seen and pressed.
bool reachable(const QWidget* button)
{
    const QWidget* window = button->window();
    return button->isVisible() && window->rect().contains(QRect(button->mapTo(window, QPoint()), button->size()));
}

/// Whether a widget shows whole, not clipped by a parent that is smaller than its form.
bool whole(const QWidget* widget)
{
    return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
}

/// A widget's rectangle in global coordinates.
QRect on_screen(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

class small_screen : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().height(), 590) << "the main window's form";
        ASSERT_TRUE(open_home_page());
    }

    void TearDown() override { controller->change_frame(frame_home); }

    /// Opens a modal dialog with `open`, and judges and closes whatever dialog opens.
    static QString dialog_outside(const std::function<void()>& open)
    {
        QString wrong = "no dialog opened";
        QTimer::singleShot(0, [&wrong] {
            if (!wait_until([] { return QApplication::activeModalWidget() != nullptr; }, 10000))
                return;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                support::run_events_for(100);
                wrong = comes_inside(dialog);
                dialog->reject();
            }
        });
        open();
        return wrong;
    }

    record_gmain* controller = record_gmain::instance();
};

TEST_F(small_screen, the_main_window_the_library_and_the_settings_lie_inside_the_available_area)
{
    record_main_frame* window = controller->main_frame();
    EXPECT_EQ(comes_inside(window), "");
    EXPECT_TRUE(reachable(window->findChild<QWidget*>("btn_close")));
    EXPECT_EQ(
        dialog_outside([window] { QTest::mouseClick(window->findChild<QWidget*>("btn_setting"), Qt::LeftButton); }),
        "");

    // The page is larger than the window's body: it scrolls, so that the record button can be reached.
    controller->change_frame(frame_screen);
    auto* page = window->findChild<QScrollArea*>();
    ASSERT_TRUE(page);
    auto* record = window->findChild<QWidget*>("btn_start_record");
    page->ensureWidgetVisible(record, 0, 0);
    support::run_events_for(50);
    EXPECT_TRUE(on_screen(page->viewport()).contains(on_screen(record)));
    EXPECT_TRUE(available_area(window).contains(on_screen(record)));

    controller->change_frame(frame_files);
    ASSERT_TRUE(wait_until([this] { return controller->get_visible_frame() == frame_files_after_recording; }));
    QWidget* library = controller->get_file_manage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(library));
    EXPECT_EQ(comes_inside(library), "");
    EXPECT_TRUE(reachable(library->findChild<QWidget*>("btn_close")));
    // The player's controls under the picture keep apart, from left to right, where its side is narrower than its form.
    QRect previous;
    for (const char* name :
         {"btn_play", "lab_progress", "btn_crop", "btn_speed", "btn_volume", "btn_capture", "btn_full"}) {
        const auto* control = library->findChild<QWidget*>(name);
        ASSERT_TRUE(control) << name;
        EXPECT_TRUE(whole(control)) << name;
        EXPECT_GT(on_screen(control).left(), previous.right()) << name << " lies over the control before it";
        previous = on_screen(control);
    }
    EXPECT_TRUE(whole(library->findChild<QWidget*>("slider")));
}

// Run at 2 on 1920 x 1080 (small_screen_wide): 960 x 540 logical pixels, as wide as the window's form with its rim
// and not as high. The pages scroll up and down only, with every control clear of the scroll bar.
TEST_F(small_screen, where_the_screen_is_as_wide_as_the_form_no_page_scrolls_sideways)
{
    record_main_frame* window = controller->main_frame();
    if (available_area(window).width() < 960)
        GTEST_SKIP() << "narrower than the window's form";
    EXPECT_EQ(comes_inside(window), "");
    auto* scroll = window->findChild<QScrollArea*>("page_scroll");
    ASSERT_TRUE(scroll);
    for (const frame_kind page : {frame_home, frame_screen, frame_window, frame_audio, frame_streaming}) {
        SCOPED_TRACE(page);
        controller->change_frame(page);
        support::run_events_for(100);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
            << "of a page " << scroll->widget()->width() << " wide in " << scroll->viewport()->width();
        // Every control, text and picture, whole beside the scroll bar.
        const QRect seen = on_screen(scroll->viewport());
        for (const QWidget* part : scroll->widget()->findChildren<QWidget*>()) {
            const QList<QWidget*> inner = part->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            const bool leaf =
                std::none_of(inner.cbegin(), inner.cend(), [](const QWidget* w) { return w->isVisible(); });
            if (part->isVisible() && leaf) {
                EXPECT_LE(on_screen(part).right(), seen.right())
                    << part->metaObject()->className() << " " << part->objectName().toStdString();
            }
        }
    }
    controller->change_frame(frame_home);
}

// Qt makes the screen 911 logical pixels wide, of 910.67: a menu placed against that edge would reach past it.
TEST_F(small_screen, the_row_menu_of_the_library_opens_wholly_on_the_screen)
{
    controller->change_frame(frame_files);
    ASSERT_TRUE(wait_until([this] { return controller->get_visible_frame() == frame_files_after_recording; }));
    QWidget* library = controller->get_file_manage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(library));
    // As a recording adds its row: to the library first, then to the list that shows it.
    record_db::instance()->insert_media("/nowhere/clip.mp4", "{}");
    controller->add_media_item({{"record_path", "/nowhere/clip.mp4"}, {"extend", "{}"}}, 0);

    const QRect screen = platform::screen_rect(library->screen());
    support::xdotool({"mousemove", QString::number(screen.right()), QString::number(screen.center().y())});
    ASSERT_TRUE(wait_until([&] { return QCursor::pos().x() >= library->screen()->geometry().right() - 1; }));
    // The list may have been read anew from the library meanwhile, which makes its rows anew.
    record_file_item* row = nullptr;
    ASSERT_TRUE(wait_until([&] { return (row = library->findChild<record_file_item*>()) != nullptr; }));
    emit row->sig_popup_menu(QCursor::pos());
    play_list_menu* menu = nullptr;
    ASSERT_TRUE(wait_until([&] {
        menu = library->findChild<play_list_menu*>();
        return menu && menu->isVisible() && !platform::window_frame_rect(platform::window_id(menu->winId())).isNull();
    }));
    const QRect placed = platform::window_frame_rect(platform::window_id(menu->winId()));
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << ", " << placed.y() << " " << placed.width() << " x "
                                         << placed.height();
    EXPECT_GE(placed.right(), screen.right() - 2) << "the menu keeps off the edge";
    menu->close();
}

TEST_F(small_screen, the_webcam_window_shrinks_its_preview_above_its_controls)
{
    controller->change_frame(frame_webcam);
    QWidget* webcam = nullptr;
    ASSERT_TRUE(wait_until([&webcam] {
        webcam = support::shown<record_webcam_frame>();
        return webcam != nullptr;
    }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(webcam));
    EXPECT_EQ(comes_inside(webcam), "");
    EXPECT_TRUE(reachable(webcam->findChild<QWidget*>("btn_start")));
    const auto* preview = webcam->findChild<QWidget*>("display")->findChild<webcam_display*>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(on_screen(preview).intersects(on_screen(webcam->findChild<QWidget*>("com_webcam"))));
}

TEST_F(small_screen, the_task_editor_scrolls_its_fields_above_whole_buttons)
{
    record_task_setting editor(controller->main_widget());
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    support::run_events_for(100);
    EXPECT_EQ(comes_inside(&editor), "");
    for (const char* button : {"btn_ok", "btn_cancel", "btn_close"})
        EXPECT_TRUE(whole(editor.findChild<QWidget*>(button))) << button;
    auto* fields = editor.findChild<QScrollArea*>();
    ASSERT_TRUE(fields);
    auto* last = editor.findChild<QWidget*>("com_option");
    fields->ensureWidgetVisible(last, 0, 0);
    support::run_events_for(50);
    EXPECT_TRUE(whole(last));
}

TEST_F(small_screen, the_editor_shrinks_its_picture_and_exports)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath("clip.mp4");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc2=d=2:s=640x360:r=25", "-pix_fmt", "yuv420p"}, clip));
    const QPointer<record_crop> editor = new record_crop(clip);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(comes_inside(editor), "");
    auto* display = editor->findChild<QWidget*>("display");
    ASSERT_TRUE(wait_until([display] { return display->isVisible(); }));
    EXPECT_TRUE(display->parentWidget()->rect().contains(display->geometry()));

    // The whole timeline, with its right handle, stays in the window.
    EXPECT_TRUE(reachable(editor->findChild<QWidget*>("progress_bar")));
    EXPECT_TRUE(reachable(editor->findChild<QWidget*>("btn_close")));
    auto* export_button = editor->findChild<QPushButton*>("btn_export");
    ASSERT_TRUE(reachable(export_button));
    QTest::mouseClick(export_button, Qt::LeftButton);
    QDialog* options = nullptr;
    ASSERT_TRUE(wait_until([&] {
        options = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return options && options->isVisible();
    }));
    EXPECT_EQ(comes_inside(options), "");
    auto* confirm = options->findChild<QPushButton*>("btn_export");
    ASSERT_TRUE(reachable(confirm));
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_TRUE(wait_until([&] { return QFileInfo(folder.filePath("clip_edit.mp4")).size() > 0; }, 60000));
    delete editor;
}

} // namespace
