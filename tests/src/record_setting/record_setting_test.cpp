/*
 * Drives the settings dialog through its real widgets and checks what reaches the settings file,
 * the hotkeys, the autostart entry and the screen. The settings and hotkeys are singletons shared
 * by all tests, so the fixture resets them before each one. A test may first save its own starting
 * values, then calls open(), acts, and reads the outcome back with stored(). Where the window
 * system matters, as with grabbed keys or hover, xdotool sends real input.
 */
#include "main_frame/record_gmain.h"
#include "record_setting/record_setting.h"
#include "record_setting/video_quality.h"
#include "tests/support/files.h"
#include "tests/support/key_holder.h"
#include "tests/support/system_tray.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/global_filter.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/global_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace support;

namespace {

class settings_dialog : public testing::Test
{
protected:
    settings_dialog()
    {
        record_gmain::instance();
        qApp->installEventFilter(global_filter::instance());
        settings->reset();
        hotkey_mng::instance()->release_all();
        // Answers every notice and question, and counts them.
        closer.callOnTimeout([this] {
            // Timers also fire inside a modal dialog's own event loop, so a blocking notice is
            // closed here instead of hanging the test. The settings dialog itself is left alone.
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal && modal != dialog.get()) {
                ++dialogs_seen;
                modal->reject();
            }
        });
        closer.start(20);
    }

    void open()
    {
        // On a second call the new dialog is built before the old one is destroyed. Widget
        // pointers found earlier are dangling afterwards.
        dialog = std::make_unique<record_setting>();
        dialog->show_setting();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), 30000));
    }

    // Gives null when no child has both this name and this type; click and choose don't check for
    // that.
    template <class T = QWidget>
    T* find(const char* name) const
    {
        return dialog->findChild<T*>(name);
    }

    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
    void choose(const char* box, const QString& text) const { find<QComboBox>(box)->setCurrentText(text); }

    void press_in(const char* edit, const QString& keys)
    {
        // The key goes through the X server to whatever has the focus, so the edit must have it
        // first.
        find(edit)->setFocus();
        xdotool({"key", keys});
    }

    /// What the next start would read.
    const global_settings& stored()
    {
        // Loads into a separate object, so a change made only in memory is noticed. The next call
        // overwrites what an earlier reference shows.
        on_disk.load();
        return on_disk;
    }

    global_settings* settings = global_settings::instance();
    global_settings on_disk;
    std::unique_ptr<record_setting> dialog;
    // Declared after dialog and so destroyed before it: its callback never sees a dead dialog.
    QTimer closer;
    int dialogs_seen = 0;
};

} // namespace

TEST(video_quality, needs_a_screen_that_is_fine_enough)
{
    EXPECT_TRUE(screen_meets_quality({2560, 1440}, "2K"));
    // Wide enough but too low: both dimensions count.
    EXPECT_FALSE(screen_meets_quality({2560, 1080}, "2K"));
    EXPECT_TRUE(screen_meets_quality({852, 480}, "480P"));
    EXPECT_FALSE(screen_meets_quality({851, 480}, "480P"));
    // The 360P quality is accepted even on a screen smaller than itself.
    EXPECT_TRUE(screen_meets_quality({320, 200}, "360P"));
}

TEST_F(settings_dialog, saves_each_change_at_once_and_refuses_too_fine_a_quality)
{
    open();
    EXPECT_EQ(dialogs_seen, 0);
    choose("cobox_video_format", "MOV");
    choose("cobox_video_quality", "720P");
    click("check_beep");
    click("radio_quit");
    // Needs a test screen below 2K. The refusal shows one notice, and the box and the file both
    // fall back to 720P.
    choose("cobox_video_quality", "2K");

    EXPECT_EQ(dialogs_seen, 1);
    EXPECT_EQ(find<QComboBox>("cobox_video_quality")->currentText(), "720P");
    EXPECT_EQ(stored().video_quality, "720P");
    EXPECT_EQ(stored().video_format, "MOV");
    // The click toggles whatever the default was, so the file is compared with the box and not
    // with a fixed value.
    EXPECT_EQ(stored().record_is_beep, find<QCheckBox>("check_beep")->isChecked());
    EXPECT_EQ(stored().click_close_state, close_action_exit);
}

TEST_F(settings_dialog, offers_only_sample_rates_that_the_format_has)
{
    open();
    choose("cobox_audio_sample_rate", "44100");
    open();
    EXPECT_EQ(find<QComboBox>("cobox_audio_sample_rate")->currentText(), "44100");

    choose("cobox_audio_format", "OPUS");
    open();
    // 44100 was stored before, and OPUS leaves 48000 as the only entry.
    EXPECT_EQ(stored().audi_sample_rate, "48000");
    EXPECT_EQ(find<QComboBox>("cobox_audio_sample_rate")->count(), 1);
    QTest::mouseClick(find("btn_reset"), Qt::LeftButton);
    EXPECT_EQ(find<QComboBox>("cobox_audio_sample_rate")->count(), 2);
}

TEST_F(settings_dialog, each_tab_scrolls_its_section_to_the_top)
{
    open();
    for (const auto& [tab, section] : {std::pair{"btn_record", "wgt_recording"},
                                       {"btn_hotkeys", "wgt_hotkeys"},
                                       {"btn_mouse", "wgt_mouse"},
                                       {"btn_output", "wgt_output"}}) {
        click(tab);
        // Allows 0 to 20 pixels below the top edge of the scroll area.
        EXPECT_NEAR(find(section)->mapTo(find("scrollArea"), {}).y(), 10, 10) << tab;
        EXPECT_TRUE(find<QAbstractButton>(tab)->isChecked());
    }
    click("btn_other");
    // Equal only if nothing clips the button, so this section has to be fully in view rather than
    // at the top.
    EXPECT_EQ(find("radio_min_tray")->visibleRegion().boundingRect(), find("radio_min_tray")->rect());
}

/// A remembered "to the tray" stands while there is no tray, but is not shown as chosen: closing asks meanwhile.
TEST_F(settings_dialog, offers_the_tray_only_while_one_runs)
{
    settings->click_close_state = close_action_tray;
    settings->save();
    open();
    EXPECT_FALSE(find("radio_min_tray")->isEnabled());
    EXPECT_FALSE(find<QAbstractButton>("radio_min_tray")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("radio_quit")->isChecked());

    support::system_tray tray;
    // The open dialog must notice the tray by itself; it is not opened again.
    ASSERT_TRUE(wait_until([&] { return find("radio_min_tray")->isEnabled(); }));
    EXPECT_TRUE(find<QAbstractButton>("radio_min_tray")->isChecked());
    tray.end();
    ASSERT_TRUE(wait_until([&] { return !find("radio_min_tray")->isEnabled(); }));
    // Greying out the button must not overwrite the remembered choice.
    EXPECT_EQ(stored().click_close_state, close_action_tray);
}

TEST_F(settings_dialog, warns_of_a_taken_key_and_resets_swapped_ones)
{
    // The defaults the wrong way round: reset gives F7 to start and F8 to pause, so each key must
    // be freed by one action before the other can take it.
    settings->hotkey_start_or_stop_record = "F8";
    settings->hotkey_pause_record = "F7";
    settings->hotkey_spotlight = "Alt+F4"; // The window manager's.
    settings->save();
    open();
    EXPECT_TRUE(find("lab_spotlight_tip")->isVisible());
    press_in("edit_spotlight", "F6");
    EXPECT_TRUE(wait_until([&] { return stored().hotkey_spotlight == "F6"; }));
    EXPECT_FALSE(find("lab_spotlight_tip")->isVisible());

    QTest::mouseClick(find("btn_reset"), Qt::LeftButton);
    // While the dialog is open the start key would start nothing.
    dialog->hide();
    // Has to exist before the keys are sent, or their signals would be missed.
    QSignalSpy fired(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event);
    xdotool({"key", "F7", "F8"});
    ASSERT_TRUE(wait_until([&] { return fired.size() == 2; }));
    EXPECT_EQ(fired[0][0].toString(), hotkey_action::start_or_stop);
    EXPECT_EQ(fired[1][0].toString(), hotkey_action::pause);
}

TEST_F(settings_dialog, refuses_a_key_that_pause_or_another_program_holds)
{
    key_holder other("F10");
    ASSERT_TRUE(other.holds());
    open();
    for (const char* key : {"F8", "F10"}) {
        // Hides the warning of the previous key, so that each key must raise its own.
        find("lab_record_tip")->hide();
        press_in("edit_start", key);
        EXPECT_TRUE(wait_until([&] { return find("lab_record_tip")->isVisible(); })) << key;
        EXPECT_EQ(find<QLineEdit>("edit_start")->text(), "F7");
        EXPECT_EQ(stored().hotkey_start_or_stop_record, "F7");
    }
    // Typing F10 into the edit must not set off the program that holds it.
    EXPECT_EQ(other.presses(), 0);
}

TEST_F(settings_dialog, starts_with_the_desktop_only_when_the_entry_is_written)
{
    const QString folder = QDir::homePath() + "/.config/autostart";
    open();
    // With a plain file at this path the folder can't be created, so writing the entry fails. Both
    // the box and the stored setting must then stay off.
    write_file(folder, "a file in the folder's place");
    click("check_os_open");
    EXPECT_FALSE(find<QCheckBox>("check_os_open")->isChecked());
    EXPECT_FALSE(stored().os_open_is_runnig);

    QFile::remove(folder);
    click("check_os_open");
    EXPECT_TRUE(stored().os_open_is_runnig && QFile::exists(folder + "/Quelmo.desktop"));
    QTest::mouseClick(find("btn_reset"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(folder + "/Quelmo.desktop"));
}

TEST_F(settings_dialog, takes_only_finished_sizes_and_confirmed_colours)
{
    open();
    click("check_mouse_area");
    auto* size = find<QLineEdit>("mouse_area_edit");
    size->setText("45");
    // Typing replaces the selected 45. The lone 6 is taken as unfinished and 45 stays stored; the
    // following 2 makes 62, which is saved.
    size->selectAll();
    QTest::keyClicks(size, "6");
    EXPECT_EQ(stored().mouse_area_size, 45);
    QTest::keyClicks(size, "2");
    EXPECT_EQ(stored().mouse_area_size, 62);

    click("brn_area_blue");
    // Opens a colour choice that the closer rejects, so the blue picked just before must stand.
    click("brn_area_custom");
    EXPECT_EQ(stored().mouse_area_color, "#008CFF");
    EXPECT_FALSE(find<QAbstractButton>("brn_area_custom")->isChecked());

    click("check_is_mouse");
    EXPECT_FALSE(size->isEnabled());
    EXPECT_TRUE(find("check_capture_keyword")->isEnabled());
}

TEST_F(settings_dialog, its_hints_take_neither_the_focus_nor_a_task_bar_button)
{
    open();
    click("btn_hotkeys");
    const auto* icon = find("lab_hotkey_tip");
    // The tab click scrolls, and the icon's screen position is of use only once it is in view.
    ASSERT_TRUE(wait_until([&] { return !icon->visibleRegion().isEmpty(); }));
    const QPoint over = icon->mapToGlobal(icon->rect().center());
    xdotool({"mousemove", QString::number(over.x()), QString::number(over.y())});
    QWidget* hint = nullptr;
    ASSERT_TRUE(wait_until([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            hint = window->isVisible() && window->inherits("arrow_tip_wgt") ? window : hint;
        // Stays false until a hint exists and is exposed, so the outer wait keeps polling.
        return hint && QTest::qWaitForWindowExposed(hint, 100);
    }));
    // Leaves time for a wrong focus change or listing to happen; checked at once, its absence
    // would prove little.
    run_events_for(500);

    EXPECT_EQ(xdotool({"getwindowfocus"}).trimmed().toULongLong(), dialog->winId());
    QProcess xprop;
    // The window manager's list of the windows it manages, which task bars read. xprop prints the
    // ids in hexadecimal, hence base 16 below.
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST"});
    ASSERT_TRUE(xprop.waitForFinished());
    const QString managed = xprop.readAllStandardOutput();
    // Finding the dialog shows that the list was read properly; otherwise the hint's absence would
    // mean nothing.
    EXPECT_TRUE(managed.contains(QString::number(dialog->winId(), 16))) << managed.toStdString();
    EXPECT_FALSE(managed.contains(QString::number(hint->winId(), 16))) << managed.toStdString();
}
