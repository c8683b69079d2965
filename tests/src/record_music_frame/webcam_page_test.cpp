// The webcam window and the floating window of its recording, with the real engine and a declared camera.

#include "main_frame/record_gmain.h"
#include "main_window/record_main_frame.h"
#include "record_common/audio_advanced_options.h"
#include "record_common/recording_webcam.h"
#include "record_common/webcam_display.h"
#include "record_control_bar/output_device_setting.h"
#include "record_control_bar/record_control_bar.h"
#include "record_desktop_frame/record_desktop_box.h"
#include "record_desktop_frame/record_desktop_frame.h"
#include "record_file_manage/record_file_manage.h"
#include "record_music_frame/record_webcam_frame.h"
#include "record_sdk/obs_manage.h"
#include "tests/support/camera.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/shown.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"

#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using support::shown;
using support::similar;
using support::wait_until;

// Drives the webcam window and the floating window that replaces it during a recording, using
// declared cameras that deliver a known picture. A test declares a camera first and opens the page
// afterwards, starts by button, stops by the hot key signal and reads the file back from the
// "video" folder. A plain red camera lets one pixel prove that the picture arrived, in the preview
// as well as in the file. Settings, engine and application object are shared between tests, so
// SetUp resets the settings and removes the cameras, and TearDown ends a recording that is still
// running.
struct webcam_page : testing::Test {
    void SetUp() override
    {
        record_gmain::instance(); // its start-up loads the settings
        settings.reset();
        settings.record_path = folder.path();
        settings.record_end_open_view = settings.record_is_cutdown = settings.record_is_beep = false;
        // Declared cameras outlast the test that declared them. Tests that need an empty list rely
        // on this call.
        support::remove_cameras();
    }

    void TearDown() override
    {
        player.kill();
        player.waitForFinished();
        // Ends a recording that a failed ASSERT left behind, before the temporary folder is
        // deleted with the fixture.
        record_gmain::instance()->finish_recording();
    }

    /// A minute's tone into the microphone.
    void speak_into_microphone()
    {
        // The file is written beside the "video" folder, so it is not mistaken for a recording.
        support::write_tone(folder.filePath("tone.wav"), 60);
        player.start("paplay", {"-d", "micfeed", folder.filePath("tone.wav")});
    }

    /// Stops the recording by its hot key and reads its file.
    support::media stop_and_read()
    {
        // The same key starts and stops, so this may be called only while a recording runs.
        emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
        EXPECT_TRUE(wait_until([&] { return !settings.is_recording; }));
        const QDir files(folder.filePath("video"));
        // Takes the first file by name. That is enough as long as the test makes one recording,
        // since the folder is its own.
        return support::read_media(files.filePath(files.entryList(QDir::Files).value(0)));
    }

    // Opening the page again gives a new window, so a pointer from an earlier call must not be
    // taken for the current page.
    record_webcam_frame* open_page()
    {
        record_gmain::instance()->change_frame(frame_webcam);
        return shown<record_webcam_frame>();
    }

    static QComboBox* list(QWidget* page, const char* name) { return page->findChild<QComboBox*>(name); }

    // Grabs only the display inside the window, so pixel positions in the result count from the
    // display's corner and not from the window's.
    static QImage preview_of(QWidget* window)
    {
        QWidget* display = window->findChild<webcam_display*>();
        return display->grab().toImage();
    }

    global_settings& settings = *global_settings::instance();
    QTemporaryDir folder;
    QProcess player;
};

TEST_F(webcam_page, opens_the_camera_at_its_widest_size_up_to_1920_with_a_moving_preview)
{
    const record_webcam_frame* page = open_page();
    ASSERT_TRUE(page);
    EXPECT_EQ(list(page->window(), "com_webcam")->currentText(), "Without Webcam");
    EXPECT_EQ(list(page->window(), "com_resolution")->currentText(), "Without Resolution");
    const QImage no_camera = preview_of(page->window());
    EXPECT_TRUE(similar(no_camera.pixelColor(no_camera.rect().center()), QColor(0x5C5C5C), 4))
        << "without a camera the preview stays grey";

    // The sizes are out of order and one is wider than 1920, so neither the first, the last nor
    // the largest is the right answer. The pattern moves, which the preview check below needs.
    support::declare_camera("Test Camera", "testsrc2", "2560x1440@30 1280x720@30 1920x1080@30");
    auto* window = open_page();
    // A new window is needed here, because the first one was opened before the camera existed.
    ASSERT_TRUE(window && window != page);
    EXPECT_EQ(list(window, "com_webcam")->currentText(), "Test Camera");
    EXPECT_EQ(list(window, "com_resolution")->currentText(), "1920x1080");
    QImage first;
    // Waits until the centre is no longer the grey of an empty preview and keeps that picture. The
    // next wait needs one that differs from it, so a frozen image fails.
    ASSERT_TRUE(wait_until([&] {
        first = preview_of(window);
        return !similar(first.pixelColor(first.rect().center()), QColor(0x5C5C5C), 4);
    }));
    ASSERT_TRUE(wait_until([&] { return preview_of(window) != first; }));

    window->close(); // as the window manager asks: the back button
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(record_gmain::instance()->main_frame()->isVisible());
    // Atomic, so that the callback can count from whichever thread it is called on.
    std::atomic<int> frames{0};
    obs_manage::instance()->set_camera_frame_callback([&](uchar*, int, int) { ++frames; });
    support::run_events_for(300);
    // The callback holds a reference to the local counter, so it has to be removed before the
    // counter goes out of scope.
    obs_manage::instance()->set_camera_frame_callback({});
    EXPECT_EQ(frames, 0) << "the camera is closed";
}

TEST_F(webcam_page, records_the_camera_at_the_chosen_size_from_a_floating_window)
{
    support::declare_camera("Red", "color=c=red", "1280x720@30 1920x1080@30");
    // The first round comes back to the webcam page after the recording, the second goes to the
    // file window instead.
    for (const bool open_files : {false, true}) {
        settings.record_end_open_view = open_files;
        auto* page = open_page();
        ASSERT_TRUE(page);
        // The page would pick 1920x1080 by itself, so a file of 1280x720 proves that the choice
        // was used.
        list(page, "com_resolution")->setCurrentText("1280x720");
        page->findChild<QPushButton*>("btn_start")->click();
        ASSERT_TRUE(settings.is_recording);
        EXPECT_FALSE(page->isVisible());

        auto* floating = shown<recording_webcam>();
        ASSERT_TRUE(floating);
        EXPECT_EQ(floating->size(), QSize(570, 383));
        ASSERT_TRUE(wait_until([&] { return similar(preview_of(floating).pixelColor(257, 144), Qt::red); }));
        // Moving and minimizing do not depend on the setting, so one round covers them.
        if (!open_files) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(floating));
            support::run_events_for(300); // placed by the window manager
            const auto* bar = floating->findChild<record_control_bar*>();
            // Subtracting the window's position leaves an offset that must stay the same wherever
            // the window goes.
            const QPoint bar_offset = bar->mapToGlobal(QPoint()) - floating->pos();
            bar->findChild<QPushButton*>("btn_setting")->click();
            const QWidget* panel = shown<output_device_setting>();
            ASSERT_TRUE(panel);
            // The panel needs a moment to be placed too, or the offset taken next would be that of
            // a passing position.
            support::run_events_for(300);
            const QPoint panel_offset = panel->pos() - floating->pos();
            const QPoint before = floating->pos();
            // From (280, 150) to (80, 50) is a move by (-200, -100), which is what the window's
            // position must change by.
            support::drag(floating->mapToGlobal({280, 150}), floating->mapToGlobal({80, 50}));
            ASSERT_TRUE(wait_until([&] { return floating->pos() == before + QPoint(-200, -100); }));
            EXPECT_EQ(bar->mapToGlobal(QPoint()) - floating->pos(), bar_offset);
            EXPECT_TRUE(wait_until([&] { return panel->pos() - floating->pos() == panel_offset; }))
                << "the open panel follows the window";
            bar->findChild<QPushButton*>("btn_setting")->click();

            // Minimizing must not end the recording, and the tray has to bring the floating window
            // back, not the main window.
            floating->findChild<QPushButton*>("btn_min")->click();
            ASSERT_TRUE(wait_until([&] { return floating->isMinimized(); }));
            EXPECT_TRUE(obs_manage::instance()->is_recording());
            record_gmain::instance()->on_tray_show();
            EXPECT_TRUE(wait_until([&] { return !floating->isMinimized() && floating->isVisible(); }));
        }
        support::run_events_for(1500);
        emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
        ASSERT_TRUE(wait_until([&] { return !settings.is_recording; }));

        const QDir files(folder.filePath("video"));
        // The second round adds another file to the same folder, so the newest has to be picked.
        const QString path = files.filePath(files.entryList(QDir::Files, QDir::Time).value(0));
        const support::media file = support::read_media(path);
        EXPECT_EQ(file.size, QSize(1280, 720));
        EXPECT_TRUE(similar(file.last_frame.pixelColor(640, 360), Qt::red));
        // The cover may appear later than the video, so it is waited for.
        EXPECT_TRUE(wait_until([&] { return QFile::exists(file_utils::cover_path(path)); }));
        EXPECT_TRUE(wait_until([] { return !shown<recording_webcam>(); }));

        if (!open_files) {
            auto* next = shown<record_webcam_frame>();
            ASSERT_TRUE(next);
            // The old page is only compared by address. It may no longer exist, so it must not be
            // used here.
            EXPECT_NE(next, page);
            continue;
        }
        EXPECT_FALSE(shown<record_webcam_frame>());
        EXPECT_TRUE(record_gmain::instance()->get_file_manage()->isVisible());
        // Counts for half a second whether the engine still delivers pictures. As above, the
        // callback is cleared before its counter disappears.
        std::atomic<int> frames_after_stop{0};
        obs_manage::instance()->set_camera_frame_callback([&](uchar*, int, int) { ++frames_after_stop; });
        support::run_events_for(500);
        obs_manage::instance()->set_camera_frame_callback({});
        EXPECT_EQ(frames_after_stop, 0) << "the camera is released";
    }
}

TEST_F(webcam_page, the_screen_page_records_the_camera_alone_in_the_same_floating_window)
{
    support::declare_camera("Red", "color=c=red", "640x480@30");
    // This page is a local object, not the one in the main window, so it is started by calling
    // start_record() instead of through the application.
    record_desktop_frame page;
    page.set_idle(false);
    // With the screen area closed and the webcam switched on, the camera is the only picture left
    // to record.
    page.findChild<record_desktop_box*>()->set_open(false);
    page.findChild<QWidget*>("webcam_box")->findChild<QPushButton*>("btn_open")->click();
    ASSERT_TRUE(page.start_record());

    auto* floating = shown<recording_webcam>();
    ASSERT_TRUE(floating);
    ASSERT_TRUE(wait_until([&] { return similar(preview_of(floating).pixelColor(257, 144), Qt::red); }));
    support::run_events_for(1000);
    emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
    ASSERT_TRUE(wait_until([&] { return !settings.is_recording; }));
    EXPECT_TRUE(wait_until([] { return !shown<recording_webcam>(); }));

    const QDir files(folder.filePath("video"));
    const support::media file = support::read_media(files.filePath(files.entryList(QDir::Files).value(0)));
    // The video takes the size of the camera, and (320, 240) is the middle of that picture.
    EXPECT_EQ(file.size, QSize(640, 480));
    EXPECT_TRUE(similar(file.last_frame.pixelColor(320, 240), Qt::red));
}

/// The smallest and largest size that the window tells the window manager, as "W by H".
std::pair<QString, QString> size_limits(const QWidget* window)
{
    // Asks the X server what the window manager gets to see, since Qt's own minimum and maximum
    // would not show whether the hint was really set.
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window->winId()), "WM_NORMAL_HINTS"});
    xprop.waitForFinished();
    const QString hints = xprop.readAllStandardOutput();
    const auto limit = [&](const char* which) {
        // Without a match captured(1) is empty, so a limit that is not set comes back as an empty
        // string.
        return QRegularExpression(QString("%1 size: (\\d+ by \\d+)").arg(which)).match(hints).captured(1);
    };
    return {limit("minimum"), limit("maximum")};
}

// A tiling manager floats a window of fixed size; one that may grow it tiles, at half the screen.
TEST_F(webcam_page, says_that_its_size_is_fixed_as_the_other_pages_do)
{
    for (const auto& [kind, name] : {std::pair{frame_webcam, "record_webcam_frame"},
                                     {frame_home, "record_main_frame"},
                                     {frame_files, "record_file_manage"}}) {
        // Adds the page's name to each failure message in this round, as the checks are the same
        // for the three pages.
        SCOPED_TRACE(name);
        record_gmain::instance()->change_frame(kind);
        QWidget* page = nullptr;
        // The previous page may still be the shown one just after the change, so the class name is
        // checked too. The pointer is fetched anew on each try.
        ASSERT_TRUE(wait_until([&] {
            page = record_gmain::instance()->shown_window();
            return page && page->inherits(name) && QTest::qWaitForWindowExposed(page, 100);
        }));
        const auto [smallest, largest] = size_limits(page);
        // Two missing limits would be equal as well, so this check has to stand beside the
        // comparison.
        EXPECT_FALSE(smallest.isEmpty());
        EXPECT_EQ(smallest, largest);
        // A window 600 wide and 400 high must report "600 by 400" for both limits.
        EXPECT_EQ(smallest, QString("%1 by %2").arg(page->width()).arg(page->height()));
    }
}

TEST_F(webcam_page, without_a_camera_it_offers_no_recording_records_nothing_and_says_why)
{
    const QString why = "There is no camera, so there is nothing to record. Connect one and open this window again.";
    auto* page = open_page();
    ASSERT_TRUE(page);
    const auto* start = page->findChild<QPushButton*>("btn_start");
    EXPECT_FALSE(start->isEnabled());
    // The tooltip and the notice below carry the same sentence, so both ways of trying give the
    // same reason.
    EXPECT_EQ(start->toolTip(), why);

    // The key does not pass through the disabled button, so the refusal has to work here on its
    // own.
    emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
    auto* notice = shown<custom_question_dialog>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->findChild<QLabel*>("msgLabel")->text(), why);
    notice->close();
    EXPECT_FALSE(settings.is_recording);
    EXPECT_FALSE(obs_manage::instance()->is_recording());
    EXPECT_FALSE(shown<recording_webcam>());
    EXPECT_TRUE(page->isVisible());
    // A folder that was never created also lists as empty, so this holds whether or not "video"
    // exists.
    EXPECT_TRUE(QDir(folder.filePath("video")).entryList(QDir::Files).isEmpty());
}

/// With no device chosen the pop-up takes the default one.
TEST_F(webcam_page, a_microphone_left_out_is_recorded_once_it_is_switched_on_in_the_bars_pop_up)
{
    support::declare_camera("Red", "color=c=red", "640x480@30");
    // The tone runs from before the start, so the quiet first part of the file can only come from
    // the microphone being left out.
    speak_into_microphone();
    auto* page = open_page();
    ASSERT_TRUE(page);
    QComboBox* microphones = list(page, "com_mic");
    microphones->setCurrentIndex(microphones->findText("Without Microphone"));
    page->findChild<QPushButton*>("btn_start")->click();
    ASSERT_TRUE(settings.is_recording);
    auto* floating = shown<recording_webcam>();
    ASSERT_TRUE(floating);
    floating->findChild<QPushButton*>("btn_setting")->click();
    const auto* popup = shown<output_device_setting>();
    ASSERT_TRUE(popup);

    // About two seconds pass without the microphone and two and a half with it. The checks below
    // look well inside each part.
    support::run_events_for(2000);
    popup->findChild<QPushButton*>("btn_mic")->click();
    support::run_events_for(2500);
    const support::media file = stop_and_read();
    // The track may begin later than the file, so its start is added to get the end on the file's
    // own time line.
    const double end = file.audio_start + file.audio_seconds();
    // Keeps the two stretches apart: with an end above 3, the last 1.2 seconds begin after 1.8,
    // while the first stretch stops at 1.5.
    ASSERT_GT(end, 3);
    EXPECT_LT(file.tone(440, 0, 1.5), 0.05);
    EXPECT_GT(file.tone(440, end - 1.2, end), 0.2);
}

TEST_F(webcam_page, a_cancelled_options_dialog_brings_back_the_devices_of_the_last_ok)
{
    support::declare_camera("Red", "color=c=red", "640x480@30");
    // With a tone in the microphone, a silent file at the end proves that the device was not
    // recorded.
    speak_into_microphone();
    auto* page = open_page();
    ASSERT_TRUE(page);
    const auto choose_more_options = [&] {
        QComboBox* mic = list(page, "com_mic");
        // Looks for the entry's data and not its label, so the position and wording of the entry
        // do not matter.
        mic->setCurrentIndex(mic->findData("More Options"));
        return shown<audio_advanced_options>();
    };

    auto* dialog = choose_more_options();
    ASSERT_TRUE(dialog);
    QComboBox* choice = dialog->findChild<QComboBox*>("com_microphone");
    choice->setCurrentIndex(choice->count() - 1); // "Without Sound"
    dialog->findChild<QPushButton*>("btn_ok")->click();
    EXPECT_EQ(list(page, "com_mic")->currentText(), "Without Microphone");
    // The dialog has to be gone before the next one is opened, or the search for a shown dialog
    // could return the old one.
    ASSERT_TRUE(wait_until([] { return !shown<audio_advanced_options>(); }));

    dialog = choose_more_options();
    ASSERT_TRUE(dialog);
    choice = dialog->findChild<QComboBox*>("com_microphone");
    // Picks another entry and then cancels. The page must keep what the last OK set, not what the
    // dialog showed when it closed.
    choice->setCurrentIndex(0);
    dialog->findChild<QPushButton*>("btn_cancel")->click();
    EXPECT_EQ(list(page, "com_mic")->currentText(), "Without Microphone");

    page->findChild<QPushButton*>("btn_start")->click();
    ASSERT_TRUE(settings.is_recording);
    support::run_events_for(2000);
    const support::media file = stop_and_read();
    // The track is there and has length, so the low level after it means silence and not a missing
    // track.
    EXPECT_GT(file.audio_seconds(), 1);
    EXPECT_LT(file.rms(), 0.01);
}

} // namespace
