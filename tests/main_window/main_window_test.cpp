/*
 * Drives the application's main window by clicks on named widgets, X key presses and custom
 * events, and judges it by what becomes visible, what the settings hold and which dialogs appear.
 * Tests on the fixture start from the home page and go back to it at the end. Those that expect a
 * modal dialog first create a scripted_user, whose timer records the dialog's texts and answers it
 * while the test's own call or wait runs the event loop. What the window manager or the event loop
 * finishes later is polled with wait_until.
 */
#include "home_page.h"
#include "image_drawer/capture_screen.h"
#include "main_frame/record_gmain.h"
#include "main_window/product_info.h"
#include "main_window/record_main_frame.h"
#include "main_window/record_titlebar.h"
#include "platform/base/folders.h"
#include "record_control_bar/custom_event.h"
#include "record_file_manage/record_file_manage.h"
#include "scripted_user.h"
#include "tests/support/key_holder.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <cmath>

#include <gtest/gtest.h>

using support::wait_until;

namespace {

// The controller and the settings come from instance() and outlive each test, so a change to them
// lasts until something sets them anew. The window is only borrowed: the fixture hides it and
// never deletes it.
class main_window : public testing::Test
{
protected:
    void SetUp() override
    {
        window = open_home_page();
        ASSERT_TRUE(window);
    }

    void TearDown() override
    {
        // A test may end on another page, so the page is set back before the window goes out of
        // sight.
        controller->change_frame(frame_home);
        window->hide();
    }

    template <typename Widget = QWidget>
    Widget* child(const char* name) const
    {
        // Searches the whole tree below the window, and gives null when no widget has both the
        // name and the type. click() uses the result unchecked, so the names here must follow
        // those in the forms.
        return window->findChild<Widget*>(name);
    }

    void click(const char* name) const { QTest::mouseClick(child(name), Qt::LeftButton); }

    /// Whether the window has stopped moving: the window manager may still be placing the window just shown.
    [[nodiscard]] bool placed() const
    {
        // Every move seen restarts the clock, so true means 300 ms in one place and takes at least
        // that long. A window that keeps moving gives false once wait_until gives up.
        QPoint before = window->pos();
        QElapsedTimer unmoved;
        unmoved.start();
        return wait_until([&] {
            if (window->pos() != before) {
                before = window->pos();
                unmoved.restart();
            }
            return unmoved.elapsed() >= 300;
        });
    }

    QMenu* open_menu() const
    {
        click("title_menu");
        // Null when no popup is open or when it is not a QMenu. choose() needs a real menu.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static void choose(QMenu* menu, const QString& text)
    {
        // The search goes down into submenus, so an entry such as a language is found without
        // opening its submenu. The text must match exactly, in the language now shown; an unknown
        // text triggers nothing.
        for (QAction* entry : menu->findChildren<QAction*>()) {
            if (entry->text() == text)
                entry->trigger();
        }
        // trigger() runs the action without closing the popup, as a click would, so the menu is
        // closed by hand.
        menu->close();
    }

    static bool is_taking_screenshot()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Compares the class by name and counts only a visible overlay: a hidden one left among
        // the top-level windows is no screenshot in progress.
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* other) { return other->inherits("capture_screen") && other->isVisible(); });
    }

    record_gmain* controller = record_gmain::instance();
    global_settings* settings = global_settings::instance();
    record_main_frame* window = nullptr;
};

TEST_F(main_window, the_dashed_frame_comes_and_goes_with_the_screen_page)
{
    click("btn_screen");
    EXPECT_TRUE(child("btn_start_record")->isVisible());
    EXPECT_TRUE(window->is_dotted_box_visible());

    click("btn_min");
    EXPECT_FALSE(window->is_dotted_box_visible());
    // Minimising is completed by the window manager. Without this wait on_tray_show() could come
    // while the window is still active, and the test would not show a real return.
    ASSERT_TRUE(wait_until([&] { return !window->isActiveWindow(); }));
    controller->on_tray_show();
    EXPECT_TRUE(wait_until([&] { return window->is_dotted_box_visible(); }));

    click("btn_home");
    EXPECT_TRUE(child("btn_screen")->isVisible());
    EXPECT_FALSE(window->is_dotted_box_visible());
}

TEST_F(main_window, the_dashed_frame_steps_aside_while_a_dialog_is_open_over_the_screen_page)
{
    click("btn_screen");
    ASSERT_TRUE(window->is_dotted_box_visible());
    bool hidden_under_the_dialog = false;
    scripted_user user;
    user.answer = [&](QDialog* dialog) {
        // Waits inside the answer, while the dialog is still open: once it is rejected the frame
        // may come back. The flag starts as false, so the test also fails when no dialog opens.
        hidden_under_the_dialog = wait_until([&] { return !window->is_dotted_box_visible(); });
        dialog->reject();
    };
    click("btn_setting");
    EXPECT_TRUE(hidden_under_the_dialog);
    EXPECT_TRUE(wait_until([&] { return window->is_dotted_box_visible(); }));
}

TEST_F(main_window, coming_back_from_the_library_marks_home_in_the_side_bar)
{
    click("btn_screen");
    click("btn_file_mng");
    QWidget* library = controller->get_file_manage();
    ASSERT_TRUE(library && QTest::qWaitForWindowExposed(library, 30000));
    QTest::mouseClick(library->findChild<QWidget*>("wgt_back"), Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return window->isVisible(); }));
    // The library gives back the page it was opened from, here the screen page, and yet the side
    // bar is expected to mark home and no longer the library.
    EXPECT_TRUE(child("btn_start_record")->isVisible()) << "not the screen page";
    EXPECT_TRUE(child<QPushButton>("btn_home")->isChecked());
    EXPECT_FALSE(child<QPushButton>("btn_file_mng")->isChecked());
}

TEST_F(main_window, follows_a_drag_of_its_title_bar)
{
    // Under load the window manager may still be placing the window that was just shown: a drag begun before that
    // would be undone by it.
    ASSERT_TRUE(placed());
    const QPoint before = window->pos();
    // The window must move by just as much as the pointer: one at (500, 300) has to end at (380,
    // 370).
    const QPoint grip = window->mapToGlobal({400, 40});
    support::drag(grip, grip + QPoint(-120, 70));
    EXPECT_TRUE(wait_until([&] { return window->pos() == before + QPoint(-120, 70); }))
        << "from " << before.x() << "," << before.y() << " to " << window->pos().x() << "," << window->pos().y();
}

// Also run on i3 (main_window_i3), whose bar at the screen's lower edge Qt counts as free.
TEST_F(main_window, dragged_down_to_the_screens_edge_keeps_its_title_bar_above_the_panels)
{
    // Without a panel there is no limit to test, so the test is skipped rather than passed.
    if (support::dock_place().isNull())
        GTEST_SKIP() << "no panel on this desktop";
    ASSERT_TRUE(placed());
    // Taken by the top of its title bar, so that the pointer can bring the window's top lower than the limit.
    const auto* title = child<record_titlebar>("wgt_title");
    // The pointer goes by the screen's pixels.
    const qreal ratio = window->devicePixelRatioF();
    // Scaled before rounding: at a ratio of 1.5 a global point (600, 101) becomes (900, 152) in
    // the screen's pixels.
    const QPoint grip = (QPointF(title->mapToGlobal({400, 1})) * ratio).toPoint();
    support::drag(grip, {grip.x(), support::dock_place().bottom()});
    // The title bar itself shows 10 of Qt's pixels above the bar, not the window's clear rim above it; at a scale,
    // within one of them.
    const qreal dock = support::above_dock().bottom() + 1; // in the screen's pixels
    // QRect::bottom() is the last row inside, hence the 1 added to get the bar's first row. With
    // that row at 1040 and a ratio of 2 the bar starts at 520 of Qt's pixels, so a title bar at
    // 510 gives 10.
    const auto above_dock = [&] { return dock / ratio - title->mapToGlobal(QPoint()).y(); };
    EXPECT_TRUE(wait_until([&] { return std::abs(above_dock() - 10) < 1; }))
        << above_dock() << " of Qt's pixels above the bar, at " << dock;
}

TEST_F(main_window, close_requests_ask_once_and_without_a_tray_never_hide_it)
{
    scripted_user user;
    window->close();
    click("btn_close");
    ASSERT_TRUE(wait_until([&] { return !user.read.isEmpty(); }));
    // Gives a second question time to open and be read, as the scripted user looks every 10 ms.
    // Without it the count of 1 could be taken too early.
    support::run_events_for(300);
    EXPECT_EQ(user.read.size(), 1);
    EXPECT_TRUE(window->isVisible() && !window->isMinimized());

    // Without a tray the question neither offers it nor chooses it, and the window stays until it is answered.
    bool tray_offered = true;
    // Both flags start at the value that fails, so an answer that is never called cannot pass for
    // a good one.
    bool exit_chosen = false;
    user.answer = [&](QDialog* question) {
        tray_offered = question->findChild<QRadioButton*>("radio_min")->isEnabled();
        exit_chosen = question->findChild<QRadioButton*>("radio_quit")->isChecked();
        question->reject();
    };
    window->close();
    // The count goes on from the first question, so 2 means one more.
    ASSERT_TRUE(wait_until([&] { return user.read.size() == 2; }));
    EXPECT_FALSE(tray_offered);
    EXPECT_TRUE(exit_chosen);
    support::run_events_for(300);
    EXPECT_TRUE(window->isVisible() && !window->isMinimized());
}

TEST_F(main_window, auto_stop_is_saved_at_once_and_a_reload_saves_nothing)
{
    ASSERT_FALSE(child("edit_record_time")->isEnabled());
    child<QCheckBox>("check_auto_stop")->click();
    child<QTimeEdit>("edit_record_time")->setTime({1, 30});
    // A second object, filled from the stored settings, shows what was really saved; the shared
    // instance would show only what is in memory.
    global_settings stored;
    stored.load();
    EXPECT_TRUE(stored.is_auto_stop);
    // One hour and thirty minutes, in seconds: 90 * 60 = 5400.
    EXPECT_EQ(stored.record_duration, 5400);

    // As the control bar's pop-up leaves them.
    settings->record_time_condition = false;
    settings->record_size = 50;
    settings->record_is_one_time = false;
    settings->record_end_dothing = end_action_sleep;
    custom_event stopped(custom_event::auto_stop_changed);
    // sendEvent() delivers at once and does not take ownership, so the event may live on the stack
    // and the widgets can be checked on the next line.
    QCoreApplication::sendEvent(window, &stopped);
    EXPECT_EQ(child<QComboBox>("box_condition")->currentText(), "File size");
    EXPECT_EQ(child<QSpinBox>("spinBox")->value(), 50);
    EXPECT_TRUE(child<QRadioButton>("radio_always")->isChecked());
    EXPECT_EQ(child<QComboBox>("box_end_doing")->currentText(), "Sleep");
    stored.load();
    // The shared settings now hold false and were not saved by the test. The stored value is still
    // true, so filling the widgets from the settings did not write them back.
    EXPECT_TRUE(stored.record_time_condition);

    settings->is_auto_stop = false;
    QCoreApplication::sendEvent(window, &stopped);
    EXPECT_FALSE(child<QCheckBox>("check_auto_stop")->isChecked());
    EXPECT_FALSE(child("spinBox")->isEnabled());
}

TEST_F(main_window, hot_keys_that_are_taken_are_named_in_one_question)
{
    const support::key_holder one("F10");
    const support::key_holder other("F11");
    // If something else already has one of the keys, the holder does not get it and the test stops
    // here.
    ASSERT_TRUE(one.holds() && other.holds());
    settings->hotkey_start_or_stop_record = "F10";
    settings->hotkey_spotlight = "F11";
    // Keys that no program holds are not asked about: one that names no key, and one that another action has.
    settings->hotkey_webcam = "Ctrl+Alt+Nope";
    settings->hotkey_drawing = settings->hotkey_pause_record;

    scripted_user user;
    // Constructing another main window is enough to have the keys registered. The holders and the
    // settings must therefore be ready before this line.
    const record_main_frame starting;
    ASSERT_TRUE(wait_until([&] { return !user.read.isEmpty(); }));
    ASSERT_EQ(user.read.size(), 1);
    // The dot has to match line breaks too, since texts_of() puts each label on a line of its own.
    // The pattern also fixes the order, F10 before F11.
    EXPECT_TRUE(user.read.first().contains(QRegularExpression("registered by other applications:.*F10.*F11",
                                                              QRegularExpression::DotMatchesEverythingOption)));
    EXPECT_FALSE(user.read.first().contains("Nope"));
    EXPECT_FALSE(user.read.first().contains(settings->hotkey_pause_record)) << user.read.first().toStdString();
}

TEST_F(main_window, the_screenshot_key_works_on_the_home_page_but_not_behind_a_dialog)
{
    scripted_user user;
    user.answer = [](QDialog* about) {
        // The key goes through the X server, so it arrives some time later. The dialog stays open
        // for a second to let a wrongly started screenshot appear before the check below.
        support::xdotool({"key", "ctrl+q"});
        support::run_events_for(1000);
        about->reject();
    };
    choose(open_menu(), "About Us");
    ASSERT_TRUE(wait_until([&] { return !user.read.isEmpty(); }));
    EXPECT_TRUE(user.read.first().contains("1.7.1") && user.read.first().contains("2026/02/26"));
    EXPECT_FALSE(is_taking_screenshot());

    support::xdotool({"key", "ctrl+q"});
    ASSERT_TRUE(wait_until(is_taking_screenshot));
    // Escape is sent again at every poll, because one sent before the overlay has the keyboard
    // would be lost.
    EXPECT_TRUE(wait_until([] {
        support::xdotool({"key", "Escape"});
        return !is_taking_screenshot();
    }));
}

TEST_F(main_window, the_screenshot_key_takes_the_next_screenshot_over_the_note_about_the_last)
{
    // Looked up anew at each use, since every screenshot may have an overlay of its own. The cast
    // of nullptr gives both returns the same type, which the lambda needs.
    const auto overlay = [] {
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<capture_screen*>(other); found && found->isVisible())
                return found;
        }
        return static_cast<capture_screen*>(nullptr);
    };
    support::xdotool({"key", "ctrl+q"});
    ASSERT_TRUE(wait_until(is_taking_screenshot));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay(), 30000));

    scripted_user user;
    bool next_taken = false;
    user.answer = [&](QDialog* note) {
        support::xdotool({"key", "ctrl+q"});
        next_taken = wait_until(is_taking_screenshot, 10000);
        note->reject();
    };
    support::drag({300, 300}, {500, 450});
    support::run_events_for(200);
    // The checks that follow do not wait, so they count on onOK() returning only after the note
    // has been answered.
    overlay()->onOK();
    ASSERT_EQ(user.read.size(), 1);
    EXPECT_TRUE(user.read.first().contains("Screenshot copied to clipboard."));
    EXPECT_TRUE(next_taken);
    // The second screenshot is still open if the key worked, and has to be cancelled before the
    // main window can be expected back.
    if (overlay())
        overlay()->onCancel();
    EXPECT_TRUE(wait_until([this] { return window->isVisible(); }));
}

TEST_F(main_window, a_service_without_an_address_says_so_and_opens_nothing)
{
    scripted_user user;
    // The note is a window of its own, over the main window.
    const auto notes = [this] {
        QList<QDialog*> shown;
        // Only direct children of the main window count, and the text must be the note's whole
        // visible text, so other dialogs are passed over.
        for (QDialog* note : window->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (note->isVisible() && texts_of(note) == "Not available in this installation.")
                shown << note;
        }
        return shown;
    };
    for (const char* entry : {"Help Center", "Contact Us", "Check for Updates"}) {
        choose(open_menu(), entry);
        EXPECT_TRUE(wait_until([&] { return !notes().isEmpty(); })) << entry;
        // Each note is deleted before the next entry is chosen; one left over would satisfy the
        // next wait without a new note.
        qDeleteAll(notes());
    }
    // The scripted user is here to prove an absence: it records modal dialogs, so an empty list
    // means that none was seen.
    EXPECT_TRUE(user.read.isEmpty()) << user.read.join("|").toStdString();
}

TEST_F(main_window, the_language_menu_switches_and_marks_the_language)
{
    choose(open_menu(), "Deutsch");
    EXPECT_EQ(settings->language, language_german);
    // The button's width differs by language, 240 in German and 222 in English, so it shows when
    // the window has been laid out anew.
    EXPECT_TRUE(wait_until([&] { return child("btn_screen_shot")->width() == 240; }));

    QMenu* menu = open_menu();
    QStringList marked;
    for (const QAction* entry : menu->findChildren<QAction*>()) {
        // The icon is the mark of the current language, so exactly one entry of the whole menu may
        // have one.
        if (!entry->icon().isNull())
            marked.append(entry->text());
    }
    EXPECT_EQ(marked, QStringList{"Deutsch"});
    choose(menu, "English");
    EXPECT_TRUE(wait_until([&] { return child("btn_screen_shot")->width() == 222; }));
    // The closed menu must also be deleted, or each opening would leave one more child in the
    // window.
    EXPECT_TRUE(wait_until([&] { return !child<QMenu>("option_menu"); }));
}

TEST_F(main_window, the_title_bar_shows_the_time_to_the_next_task)
{
    auto* bar = child<record_titlebar>("wgt_title");
    // 3725 s = 1 * 3600 + 2 * 60 + 5, shown as 01 : 02 : 05. Zero takes the time away instead of
    // showing zeros.
    bar->set_task_countdown(3725);
    EXPECT_TRUE(texts_of(bar).contains("01 : 02 : 05"));
    bar->set_task_countdown(0);
    EXPECT_FALSE(texts_of(bar).contains(" : "));
}

TEST(product_info, only_the_first_run_of_a_newer_version_is_an_upgrade)
{
    // 1.10.0 is newer than 1.7.0 although it sorts before it as text, so the parts must be
    // compared as numbers. No recorded version counts as an upgrade too.
    const std::pair<const char*, bool> cases[] = {{"", true}, {"1.7.0", true}, {"1.10.0", false}};
    for (const auto& [last, upgraded] : cases) {
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // out before note_version_run() looks for it.
        QSettings(platform::data_folder() + "/version.ini", QSettings::IniFormat).setValue("last_run_version", last);
        EXPECT_EQ(product_info::note_version_run(), upgraded) << last;
        // The first call has recorded the running version, so a second one finds nothing newer.
        EXPECT_FALSE(product_info::note_version_run());
    }
}

} // namespace
