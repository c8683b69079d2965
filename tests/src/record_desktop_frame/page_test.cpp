// The screen page with the real engine, control bar and overlays.

#include "image_drawer/shape_ctrl_panel.h"
#include "main_frame/record_gmain.h"
#include "patch.h"
#include "record_common/record_microphone_box.h"
#include "record_common/webcam_display.h"
#include "record_control_bar/keyboard_capture_widget.h"
#include "record_control_bar/output_device_setting.h"
#include "record_control_bar/record_control_bar.h"
#include "record_desktop_frame/capture_range_bar.h"
#include "record_desktop_frame/dotted_range_box.h"
#include "record_desktop_frame/record_desktop_box.h"
#include "record_desktop_frame/record_desktop_frame.h"
#include "record_sdk/obs_manage.h"
#include "tests/support/camera.h"
#include "tests/support/files.h"
#include "tests/support/shown.h"
#include "ui_common_component/GlobalKeyEvent.h"
#include "ui_common_component/custom_wgt/arrow_tip_wgt.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/global_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using support::shown;
using support::similar;
using support::wait_until;

// Centred on the 1920 x 1080 screen the tests expect, with 320 pixels free at each side and 180
// above and below. It covers x 320 to 1599 and y 180 to 899.
const QRect area(320, 180, 1280, 720);

// Stops at the first pixel that is not similar to the colour, so a single stray window edge in a
// recorded frame is enough to fail a test.
bool is_plain(const QImage& picture, QColor colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!similar(picture.pixelColor(x, y), colour))
                return false;
        }
    }
    // A null picture has no pixels for the loops to reject, so it has to be turned down here;
    // otherwise an unreadable recording would pass as plain.
    return !picture.isNull();
}

struct screen_page : testing::Test {
    void SetUp() override
    {
        // As the program does: every window of ours but those made for recordings stays out of them.
        static const bool marking = (platform::mark_own_windows(), true);
        (void)marking;
        record_gmain::instance();
        // The settings are one object for the whole process. Without the reset a test that sets
        // video_format or capture_keyword would hand its value on to the next one.
        settings.reset();
        // Recordings land in sub-folders of this temporary folder, which is where finish() looks
        // for them.
        settings.record_path = folder.path();
        settings.record_end_open_view = settings.record_is_cutdown = settings.record_is_beep = false;
        settings.mouse_is_show = false;
        support::remove_cameras();

        page = std::make_unique<record_desktop_frame>();
        // Connected before the page is told that it is in use, so that can_start also catches what
        // is signalled during the rest of the set-up.
        QObject::connect(page.get(), &record_desktop_frame::sig_is_enable_record, [this](bool on) { can_start = on; });
        page->set_idle(false);
        page->bind_hotkeys(true);
        // The frame is looked up among the shown windows and not made here, so the fixture only
        // borrows the pointer. Every test begins with the same area unless it sets another.
        frame = shown<dotted_range_box>();
        frame->set_area(area);
    }

    // Finds a control by its card and, where one is given, its object name. A null name matches
    // any, so the answer is then a child of the wanted type, whatever it is called. The card
    // itself has to exist, as its pointer is used at once.
    template <typename Control>
    Control* control(const char* card, const char* name = nullptr)
    {
        return page->findChild<QWidget*>(card)->findChild<Control*>(name);
    }

    // This toggles the card. A test has to know how the card stands: the system sound starts
    // switched on, the microphone and the webcam switched off.
    void click_switch(const char* card) { control<QPushButton>(card, "btn_open")->click(); }
    void switch_screen_off() { page->findChild<record_desktop_box*>()->set_open(false); }
    // One action both starts and stops, depending on whether a recording runs. The signal is
    // emitted directly, so no key press passes through the X server.
    static void press_start_key() { emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop); }

    /// Lets the recording run for a moment, stops it by its hot key and reads the newest file of that sub-folder.
    support::media finish(const QString& kind = "video")
    {
        // The time gives the file a first and a last frame and enough sound to measure. Anything a
        // test wants to see in the last frame must be on the screen before this call.
        support::run_events_for(1500);
        press_start_key();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that answers something.
        EXPECT_TRUE(wait_until([&] { return !settings.is_recording; }));
        const QDir files(folder.filePath(kind));
        // Sorting by time puts the newest file first, so a test that records several times reads
        // the one just made. value(0) gives an empty name for an empty list, where at(0) would
        // abort.
        return support::read_media(files.filePath(files.entryList(QDir::Files, QDir::Time).value(0)));
    }

    /// Starts a recording by its hot key and opens the control bar's device pop-up; null when either fails.
    static output_device_setting* record_with_device_popup()
    {
        press_start_key();
        auto* bar = shown<record_control_bar>();
        // No bar means that the recording did not start. Callers assert on the null, so the
        // failure is reported in the test itself.
        if (!bar)
            return nullptr;
        bar->findChild<QPushButton*>("btn_setting")->click();
        return shown<output_device_setting>();
    }

    // The sink decides which card hears the tone: "speaker" is the system sound, while "micfeed"
    // is the sink whose monitor feeds the source named "mic". The player runs on beside the test
    // until it is killed.
    void play_tone(const QString& sink)
    {
        support::write_tone(folder.filePath("tone.wav"), 40);
        player.start("paplay", {"-d", sink, folder.filePath("tone.wav")});
    }

    void TearDown() override
    {
        player.kill();
        player.waitForFinished();
        // Some tests end with a recording still running, and a failed ASSERT can leave any of them
        // early. Ending it here keeps it from reaching into the next test.
        record_gmain::instance()->finish_recording();
    }

    global_settings& settings = *global_settings::instance();
    QTemporaryDir folder;
    QProcess player;
    bool can_start = false;
    // Members are destroyed in reverse order, so the page goes before can_start, which its signal
    // writes to, and before the folder it records into.
    std::unique_ptr<record_desktop_frame> page;
    dotted_range_box* frame = nullptr;
};

TEST_F(screen_page, with_every_card_off_the_start_key_does_nothing_and_stays_bound)
{
    EXPECT_EQ(control<QComboBox>("webcam_box")->currentText(), "Without Webcam");
    switch_screen_off();
    click_switch("sound_box");
    // SetUp removed the cameras, so the webcam's hot key has nothing to switch on and must not
    // make a start possible.
    emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::webcam);
    EXPECT_FALSE(can_start);
    press_start_key();
    EXPECT_FALSE(settings.is_recording);

    // The system sound alone is enough for a recording. That the same key now works shows that the
    // refused press did not unbind it.
    click_switch("sound_box");
    press_start_key();
    EXPECT_TRUE(obs_manage::instance()->is_recording());
}

TEST_F(screen_page, the_size_bar_keeps_off_the_window_of_the_page)
{
    const auto* bar = frame->findChild<capture_range_bar*>();
    // Measured anew at each call, since the bar moves while the test waits. Screen coordinates
    // make it comparable with the area and the page's frame.
    const auto bar_rect = [bar] { return QRect(bar->mapToGlobal({}), bar->size()); };
    ASSERT_TRUE(wait_until([&] { return bar->isVisible(); }));
    EXPECT_EQ(bar_rect().topLeft(), area.topLeft() + QPoint(2, 2));

    // The page's window beside the area's top-left corner, then moved over its bottom-right one too.
    page->setWindowFlag(Qt::BypassWindowManagerHint);
    // The page covers x 200 to 599 and y 100 to 399, and with that the area's top-left corner at
    // 320, 180. The bar has to change sides but can stay at the top.
    page->setGeometry(200, 100, 400, 300);
    page->show();
    EXPECT_TRUE(wait_until([&] { return !bar_rect().intersects(page->frameGeometry()); }));
    EXPECT_EQ(bar_rect().top(), area.top() + 2) << "the top-right corner is free";
    // Now the page starts at 1399, 80 and reaches to 1798, 379, over the top-right corner. The
    // left side is free again.
    page->move(area.right() - 200, area.top() - 100);
    EXPECT_TRUE(wait_until([&] { return !bar_rect().intersects(page->frameGeometry()); }));
    EXPECT_EQ(bar_rect().left(), area.left() + 2);
    // Over every corner, as the main window fitted to a small screen: the bar leaves the window whole, whose page has
    // the same controls, and comes back when the window goes.
    page->setGeometry(area.adjusted(-10, -10, 10, 10));
    EXPECT_TRUE(wait_until([&] { return bar->isHidden(); }));
    page->hide();
    EXPECT_TRUE(wait_until([&] { return !bar->isHidden() && bar_rect().topLeft() == area.topLeft() + QPoint(2, 2); }));
}

TEST_F(screen_page, the_grip_keeps_off_the_window_of_the_page_where_the_area_has_room)
{
    // The grip shows itself by the move cursor over it.
    const auto grip_at = [this](QPoint point) {
        // The move is handed straight to the frame, so the real pointer stays where it is and a
        // page lying above cannot catch the event.
        QMouseEvent move(QEvent::MouseMove, frame->mapFromGlobal(point), point, Qt::NoButton, {}, {});
        QApplication::sendEvent(frame, &move);
        // A widget without a cursor of its own reports an inherited one, so the attribute is
        // checked too: it is set only when the frame itself has chosen the cursor.
        return frame->testAttribute(Qt::WA_SetCursor) && frame->cursor().shape() == Qt::SizeAllCursor;
    };
    const QPoint middle = area.center();
    ASSERT_TRUE(wait_until([&] { return grip_at(middle); }));

    page->setWindowFlag(Qt::BypassWindowManagerHint);
    const struct {
        const char* window;
        QRect geometry;
        // The expected place is the middle of the largest strip the page leaves free. In the first
        // case that is x 1200 to 1599 over the full height, with its middle at 1400, 540. In the
        // third the strips left and right are both 540 wide, and the left one is taken: 320 + 270
        // = 590.
        QPoint grip;
    } cases[] = {
        {"over the left and the top", QRect(200, 100, 1000, 600), QPoint(1400, 540)},
        {"over the top", QRect(100, 0, 1700, 600), QPoint(960, 750)},
        {"inside the area", QRect(860, 440, 200, 200), QPoint(590, 540)},
        {"over all of it: the grip stays to move the area", area.adjusted(-10, -10, 10, 10), middle},
    };
    for (const auto& each : cases) {
        page->setGeometry(each.geometry);
        page->show();
        // Both conditions are polled together, because the window's new geometry and the grip's
        // answer to it may arrive some events later.
        EXPECT_TRUE(wait_until([&] { return page->frameGeometry() == each.geometry && grip_at(each.grip); }))
            << each.window;
        // Where the grip has moved away, its old place must no longer answer. The last case
        // expects it in the middle and is left out.
        if (each.grip != middle) {
            EXPECT_FALSE(grip_at(middle)) << each.window;
        }
    }
    page->hide();
    EXPECT_TRUE(wait_until([&] { return grip_at(middle); }));
}

TEST_F(screen_page, typed_sizes_are_kept_between_100_and_the_screen)
{
    auto* width = control<QLineEdit>("desktop_box", "edit_width");
    // The first entry names the pair type and the bare braces after it take the same. An empty
    // field counts as too small and gives 100, just as 50 does.
    for (const auto& [typed, expected] : {std::pair("50", 100), {"5000", 1920}, {"", 100}, {"777", 777}}) {
        width->setText(typed);
        // setText() does not send returnPressed, so the signal is emitted by hand to make the page
        // take the value over.
        emit width->returnPressed();
        EXPECT_EQ(width->text(), QString::number(expected));
        EXPECT_EQ(frame->get_area(true).width(), expected);
    }
}

TEST_F(screen_page, records_the_area_and_the_sound_without_the_frame_again_and_again)
{
    // The patch reaches past the area on every side, so the dotted frame, the size bar or the
    // control bar would show in the film as pixels that are not blue.
    const patch picture({200, 100, 1500, 900}, Qt::blue);
    play_tone("speaker");
    // Three rounds on one page, because something left over from a recording would only show in
    // the one after it.
    for (int round = 0; round < 3; ++round) {
        press_start_key();
        ASSERT_TRUE(settings.is_recording);
        const support::media file = finish();
        EXPECT_EQ(file.size, area.size());
        EXPECT_TRUE(is_plain(file.first_frame, Qt::blue));
        EXPECT_TRUE(is_plain(file.last_frame, Qt::blue));
        EXPECT_GT(file.rms(), 0.05);
        // After the stop the frame has to be back as it was, with the same area and label, or the
        // next round would record something else.
        EXPECT_TRUE(page->is_dotted_visible());
        EXPECT_EQ(frame->get_area(true), area);
        EXPECT_EQ(frame->findChild<QLabel*>("lab_display")->text(), "1280 x 720");
    }
}

TEST_F(screen_page, dragging_a_corner_moves_the_captured_picture)
{
    // The area starts inside the blue patch and ends inside the green one: 990 to 1389 by 330 to
    // 629 lies within 960 to 1439 by 300 to 689. The first and last frames therefore tell which
    // place was captured.
    const patch before({60, 60, 600, 600}, Qt::blue);
    const patch after({960, 300, 480, 390}, Qt::green);
    frame->set_area({150, 150, 400, 300});
    ASSERT_TRUE(page->start_record());
    // The frame is drawn outside the area, here three pixels left of it. Waiting for its colour
    // makes sure that there is something to grab before the pointer presses.
    ASSERT_TRUE(wait_for_colour({147, 150}, QColor(0xFF7D38)));
    support::run_events_for(1000);

    // The button stays down at the end, so that the next checks see the drag still going on.
    // Dragging this corner moves the area by 840, 180 and leaves its size alone, as the film's
    // size cannot change halfway.
    support::xdotool({"mousemove", "150", "150", "mousedown", "1", "mousemove", "990", "330"});
    ASSERT_TRUE(wait_until([&] { return frame->get_area(true) == QRect(990, 330, 400, 300); }));
    EXPECT_FALSE(shown<record_control_bar>());
    support::xdotool({"mouseup", "1"});
    ASSERT_TRUE(wait_until([] { return shown<record_control_bar>(); }));

    const support::media file = finish();
    EXPECT_EQ(file.size, QSize(400, 300));
    EXPECT_TRUE(is_plain(file.first_frame, Qt::blue));
    EXPECT_TRUE(is_plain(file.last_frame, Qt::green));
}

TEST_F(screen_page, drawing_keeps_the_picture_beneath_without_a_compositor)
{
    const patch picture({200, 100, 1500, 900}, Qt::blue);
    ASSERT_TRUE(page->start_record());
    emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::drawing);
    ASSERT_TRUE(wait_until([] { return shown<shape_ctrl_panel>(); }));
    emit shown<shape_ctrl_panel>()->sig_darw_shape_option(option_line, Qt::red, 8);
    support::run_events_for(500);
    support::drag({500, 400}, {900, 400});
    ASSERT_TRUE(wait_for_colour({700, 400}, Qt::red));

    const QImage last = finish().last_frame;
    // The line at screen height 400 lies at 220 in the film. This strip, from 300 down, holds
    // nothing drawn and must still show the patch and not the drawing window's own background.
    EXPECT_TRUE(is_plain(last.copy(0, 300, 1280, 420), Qt::blue));
    EXPECT_FALSE(similar(last.pixelColor(QPoint(700, 400) - area.topLeft()), Qt::blue));
}

TEST_F(screen_page, a_failed_start_is_undone_and_reported)
{
    // A format that cannot be written makes the start fail after the key was accepted, so what had
    // been changed by then has to be put back.
    settings.video_format = "nonsense/format";
    press_start_key();
    EXPECT_FALSE(settings.is_recording);
    EXPECT_FALSE(shown<record_control_bar>());
    EXPECT_TRUE(frame->findChild<QLabel*>("lab_display")->isVisible());
    ASSERT_TRUE(shown<custom_question_dialog>());
    // Closed so that it does not stay in front of the second attempt, which must succeed on the
    // same page.
    shown<custom_question_dialog>()->close();

    settings.video_format = "mp4";
    press_start_key();
    EXPECT_TRUE(obs_manage::instance()->is_recording());
}

TEST_F(screen_page, the_microphone_alone_gives_an_audio_file)
{
    switch_screen_off();
    click_switch("sound_box");
    click_switch("mic_box");
    play_tone("micfeed");
    ASSERT_TRUE(page->start_record());
    const auto* bar = shown<record_control_bar>();
    ASSERT_TRUE(bar);
    // With the screen off, the bar's lower edge lies 200 pixels above the bottom of the screen.
    EXPECT_EQ(bar->y() + bar->height(), 1080 - 200);
    EXPECT_FALSE(bar->findChild<QWidget*>("btn_screen_shot")->isEnabled());

    const support::media file = finish("audio");
    // Only the beginning is compared, so a longer codec name that starts with mp3 passes as well.
    EXPECT_EQ(file.audio_codec.left(3), "mp3");
    EXPECT_EQ(file.video_codec, "");
    EXPECT_GT(file.rms(), 0.05);
    EXPECT_FALSE(page->findChild<record_microphone_box*>()->is_open());
}

TEST_F(screen_page, a_low_volume_outlasts_a_change_of_device)
{
    click_switch("mic_box");
    control<QSlider>("mic_box")->setValue(800);
    const float quiet = obs_manage::instance()->get_microphone_volume();
    // The volume must be low for the comparison below to mean something: a device change that put
    // it back to full would then be noticed.
    ASSERT_LT(quiet, 0.1);

    auto* list = control<QComboBox>("mic_box");
    list->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(obs_manage::instance()->get_microphone_volume(), quiet);
}

/// The microphone's card closes its source, the system sound's only silences it.
TEST_F(screen_page, a_sound_switched_on_in_the_bars_pop_up_is_recorded_from_then_on)
{
    const struct {
        const char* card;
        const char* button;
        const char* slider;
        const char* sink;
    } cases[] = {{"mic_box", "btn_mic", "mic_slider", "micfeed"},
                 {"sound_box", "btn_speaker", "speaker_slider", "speaker"}};
    for (const auto& [card, button, slider, sink] : cases) {
        play_tone(sink);
        // The click toggles, so it is made only where the card is on. That is the case for the
        // system sound and not for the microphone.
        if (control<QPushButton>(card, "btn_open")->isChecked())
            click_switch(card);
        const auto* popup = record_with_device_popup();
        ASSERT_TRUE(popup) << card;
        auto* sound = popup->findChild<QPushButton*>(button);
        ASSERT_TRUE(sound->isEnabled()) << card;
        if (QString(card) == "mic_box") {
            EXPECT_FALSE(obs_manage::instance()->has_microphone_source());
        }

        // These two seconds are the silent beginning that is measured below; the tone is already
        // playing all the while.
        support::run_events_for(2000);
        sound->click();
        EXPECT_TRUE(popup->findChild<QSlider*>(slider)->isEnabled()) << card;
        EXPECT_FALSE(sound->styleSheet().contains("close")) << sound->styleSheet().toStdString();
        const support::media file = finish();
        // Ended within the loop because the next round starts the same QProcess, which can run
        // only one program at a time.
        player.kill();
        player.waitForFinished();
        EXPECT_FALSE(obs_manage::instance()->has_microphone_source()) << "the card is off for the next recording";
        const double end = file.audio_start + file.audio_seconds();
        // Two seconds off and about 1.5 on should give some 3.5. Beyond 3, the stretch measured at
        // the end begins after 1.8 and cannot overlap the one that ends at 1.5.
        ASSERT_GT(end, 3) << card;
        EXPECT_LT(file.tone(440, 0, 1.5), 0.05) << card << " is off at first";
        EXPECT_GT(file.tone(440, end - 1.2, end), 0.2) << card << " is heard once it is on";
    }
}

/// Unless another program takes it away first: then it shows as unavailable.
TEST_F(screen_page, a_microphone_that_cannot_be_opened_during_a_recording_shows_as_unavailable)
{
    const auto* popup = record_with_device_popup();
    ASSERT_TRUE(popup);
    auto* microphone = popup->findChild<QPushButton*>("btn_mic");
    // It has to be enabled beforehand, or finding it disabled after the click would prove nothing.
    ASSERT_TRUE(microphone->isEnabled());

    const auto sound_server = [](const QStringList& arguments) { return QProcess::execute("pactl", arguments) == 0; };
    ASSERT_TRUE(sound_server({"unload-module", "module-remap-source"}));
    // Set up only once the source is gone, and run however the test is left, so that later tests
    // find the microphone again.
    const auto bring_back = qScopeGuard([&] {
        EXPECT_TRUE(sound_server({"load-module", "module-remap-source", "master=micfeed.monitor", "source_name=mic"}));
    });
    microphone->click();
    EXPECT_FALSE(microphone->isEnabled());
    EXPECT_FALSE(popup->findChild<QSlider*>("mic_slider")->isEnabled());
    EXPECT_TRUE(microphone->styleSheet().contains("icon_mic_d")) << microphone->styleSheet().toStdString();
    EXPECT_FALSE(obs_manage::instance()->has_microphone_source());
    // Losing the microphone must not end the recording, which goes on with the system sound.
    EXPECT_GT(finish().audio_seconds(), 1);
}

TEST_F(screen_page, the_floating_webcam_gets_into_the_recording)
{
    support::declare_camera("Red", "color=c=red", "640x480@30 1280x720@30 1920x1080@30");
    // The call in SetUp came before this camera was declared. It is repeated so that the page
    // finds the camera before its card is clicked.
    page->set_idle(false);
    click_switch("webcam_box");
    const auto* preview = shown<webcam_display>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->geometry().bottomRight(), QPoint(1919 - 50, 1079 - 50));
    ASSERT_TRUE(wait_for_colour(preview->geometry().center(), Qt::red));

    // The preview first lies 50 pixels off the screen's bottom-right corner and so reaches below
    // the area, which ends at 899. It is dragged inside to be captured.
    support::drag(preview->geometry().center(), {700, 400});
    ASSERT_TRUE(wait_for_colour({700, 400}, Qt::red));
    ASSERT_TRUE(page->start_record());
    EXPECT_TRUE(similar(finish().last_frame.pixelColor(QPoint(700, 400) - area.topLeft()), Qt::red));
    EXPECT_FALSE(preview->isVisible());
}

// The bar of a whole-screen recording goes to the corner where the preview first lies; the preview makes way.
TEST_F(screen_page, the_bar_leaves_the_webcam_preview_whole)
{
    support::declare_camera("Red", "color=c=red", "640x480@30");
    page->set_idle(false);
    frame->set_area({0, 0, 1920, 1080});
    click_switch("webcam_box");
    const auto* preview = shown<webcam_display>();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(page->start_record());
    const auto* bar = shown<record_control_bar>();
    ASSERT_TRUE(bar);
    // The body region is given in the bar's own coordinates and is moved to the screen's. Only the
    // body is compared, not the whole window of the bar.
    const QRect body = bar->body_region().boundingRect().translated(bar->mapToGlobal({}));
    EXPECT_FALSE(body.intersects(preview->frameGeometry()));
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(preview->frameGeometry()));
    // The area starts at 0, 0, so a point on the screen is the same point in the film.
    EXPECT_TRUE(similar(finish().last_frame.pixelColor(preview->geometry().center()), Qt::red));
}

// The tip asks for the preview to be moved into the area only while it lies outside.
TEST_F(screen_page, the_webcam_tip_shows_only_while_the_preview_lies_outside_the_area)
{
    support::declare_camera("Red", "color=c=red", "640x480@30");
    page->set_idle(false);
    frame->set_area({0, 0, 1920, 1080});
    click_switch("webcam_box");
    ASSERT_TRUE(wait_until([] { return shown<webcam_display>(); }));
    // There is no event to wait for when something should not appear, so the tip is given 300 ms
    // in which it could have come.
    support::run_events_for(300);
    EXPECT_FALSE(shown<arrow_tip_wgt>()) << "the whole screen holds the preview";

    // Switching the card off and on again makes the preview open afresh, this time with an area
    // that does not hold its first place.
    click_switch("webcam_box");
    frame->set_area(area);
    click_switch("webcam_box");
    auto* preview = shown<webcam_display>();
    ASSERT_TRUE(preview);
    ASSERT_FALSE(area.contains(preview->geometry()));
    EXPECT_TRUE(wait_until([] { return shown<arrow_tip_wgt>(); }));
    support::drag(preview->geometry().center(), area.center());
    EXPECT_TRUE(wait_until([&] { return area.contains(preview->geometry()); }));
    EXPECT_TRUE(wait_until([] { return !shown<arrow_tip_wgt>(); })) << "the preview lies in the area";
}

TEST_F(screen_page, a_camera_that_has_gone_fails_the_start)
{
    support::declare_camera();
    page->set_idle(false);
    click_switch("webcam_box");
    switch_screen_off();
    // Removed only after the card was switched on. With the screen off too, the start has to deal
    // with a camera that was there a moment ago.
    support::remove_cameras();

    EXPECT_FALSE(page->start_record());
    EXPECT_FALSE(settings.is_recording);
    ASSERT_TRUE(shown<custom_question_dialog>());
    shown<custom_question_dialog>()->close();
}

TEST_F(screen_page, typed_keys_show_in_the_areas_corner)
{
    // xdotool sends real key events, which reach the overlay through this hook; the signal used
    // for the hot keys would bypass it.
    ASSERT_TRUE(GlobalKeyEvent::installHook());
    settings.capture_keyword = true;
    ASSERT_TRUE(page->start_record());
    support::xdotool({"key", "ctrl+shift+s"});
    // The overlay may not exist yet when the wait begins, so a missing one counts as empty text
    // and the wait goes on.
    ASSERT_TRUE(wait_until([] {
        const auto* overlay = shown<keyboard_capture_widget>();
        const QString text = overlay ? overlay->findChild<QLineEdit*>()->text() : QString();
        return text.contains("ctrl + shift") && text.contains('S');
    }));
    EXPECT_EQ(shown<keyboard_capture_widget>()->x(), area.x() + 10);
}

} // namespace
