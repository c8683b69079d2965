/*
 * Works the bar's pop-ups through their own buttons and fields and checks what reaches the
 * outside: the auto-stop settings in storage, the ratio that the spotlight signals, and the shared
 * device configuration. The fixture resets the settings before each test, and each pop-up is made
 * after the values it should start from, because the tests expect it to show those. Destroying a
 * pop-up matters as well, since that can change the devices.
 */
#include "bar_fixture.h"
#include "record_control_bar/output_device_setting.h"
#include "record_control_bar/record_task_bar.h"
#include "record_control_bar/spotlight_settting.h"
#include "record_sdk/device_config.h"

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

namespace {

using bar_popups = bar_fixture;

/// The auto-stop settings as they are stored, in the order of their fields: on, one time, by time, seconds, MB, end.
std::tuple<bool, bool, bool, qint64, qint64, int> stored_auto_stop()
{
    // Loads into an object of its own, so the result is what was saved and not what the shared
    // settings hold in memory.
    global_settings stored;
    stored.load();
    return {stored.is_auto_stop,    stored.record_is_one_time, stored.record_time_condition,
            stored.record_duration, stored.record_size,        stored.record_end_dothing};
}

TEST_F(bar_popups, a_change_of_condition_and_ok_store_the_auto_stop_settings_and_cancel_stores_nothing)
{
    settings.record_duration = 100'000; // more than the field can show
    settings.record_time_condition = true;
    settings.record_end_dothing = end_action_nothing;
    settings.record_size = 10;
    // Saved first, so that the comparison below starts from these values.
    settings.save_auto_stop();
    const auto before = stored_auto_stop();
    auto popup = std::make_unique<record_task_bar>();
    EXPECT_FALSE(button(*popup, "radio_always")->isEnabled());

    // Has to come first: the radio button is disabled until auto-stop is on, and Qt ignores
    // click() on a disabled button.
    button(*popup, "check_auto_stop")->click();
    button(*popup, "radio_always")->click();
    popup->findChild<QComboBox*>("box_end_doing")->setCurrentIndex(end_action_shut_down);
    EXPECT_EQ(stored_auto_stop(), before) << "an edit alone was stored";

    // Stored at once as the pop-up shows them, edits not yet confirmed among them, and kept by a later Cancel.
    popup->findChild<QComboBox*>("box_condition")->setCurrentIndex(stop_by_size);
    EXPECT_EQ(popup->findChild<QStackedWidget*>()->currentIndex(), stop_by_size);
    const auto changed = std::make_tuple(true, false, false, qint64(2), qint64(10), int(end_action_shut_down));
    EXPECT_EQ(stored_auto_stop(), changed);
    popup->findChild<QSpinBox*>()->setValue(25);
    button(*popup, "btn_cancel")->click();
    EXPECT_EQ(stored_auto_stop(), changed);

    popup = std::make_unique<record_task_bar>();
    EXPECT_EQ(popup->findChild<QComboBox*>("box_condition")->currentIndex(), stop_by_size);
    EXPECT_EQ(popup->findChild<QStackedWidget*>()->currentIndex(), stop_by_size);
    EXPECT_EQ(popup->findChild<QSpinBox*>()->value(), 10);
    // The size of 25 given before Cancel was dropped, so it is set again. Closing stores nothing
    // either, but the field keeps its value, and OK on the same pop-up then stores it.
    popup->findChild<QSpinBox*>()->setValue(25);
    button(*popup, "btn_close")->click();
    EXPECT_EQ(stored_auto_stop(), changed);
    button(*popup, "btn_ok")->click();
    EXPECT_EQ(stored_auto_stop(),
              std::make_tuple(true, false, false, qint64(2), qint64(25), int(end_action_shut_down)));
}

TEST_F(bar_popups, a_typed_spotlight_size_is_brought_into_range)
{
    spotlight_settting popup;
    float reported = 0;
    QObject::connect(&popup, &spotlight_settting::sig_spotlight_size, [&](float ratio) { reported = ratio; });
    auto* field = popup.findChild<QLineEdit*>();

    // Typed text, corrected text, ratio. Sizes stay within 30 to 100, and text that is no number
    // becomes 30. The ratio is the size over 198, a third for 66, but 100 gives 0.5 and not 0.505.
    const std::tuple<const char*, QString, float> cases[] = {
        {"150", "100", 0.5f}, {"66", "66", 66.f / 198}, {"10", "30", 30.f / 198}, {"abc", "30", 30.f / 198}};
    for (const auto& [typed, text, ratio] : cases) {
        field->setText(typed);
        // Setting the text does not confirm it; the Return key does.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), text);
        EXPECT_FLOAT_EQ(reported, ratio) << typed;
    }
}

TEST_F(bar_popups, an_old_device_pop_up_leaves_the_next_recordings_devices_alone)
{
    device_config& devices = *device_config::instance();
    // Made before the recording starts and destroyed after the next pop-up is there. Its end must
    // leave the speaker's values as they are.
    auto old_popup = std::make_unique<output_device_setting>();
    settings.is_recording = true;
    devices.has_speaker = devices.speaker_on = true;
    devices.speaker_volume = 3000;
    auto popup = std::make_unique<output_device_setting>();
    popup->set_mode(record_mode_window);
    old_popup.reset();

    button(*popup, "btn_speaker")->click();
    EXPECT_EQ(devices.speaker_volume, 0);
    EXPECT_FALSE(popup->findChild<QSlider*>("speaker_slider")->isEnabled());
    // Muting sets the volume to 0, so the earlier 3000 has to be remembered for switching the
    // speaker on again.
    button(*popup, "btn_speaker")->click();
    EXPECT_EQ(devices.speaker_volume, 3000);
    EXPECT_FALSE(button(*popup, "btn_mic")->isEnabled());

    settings.is_recording = false;
    // With no recording running, the end of the pop-up does clear the devices, unlike the end of
    // the old one during the recording.
    popup.reset();
    EXPECT_FALSE(devices.has_speaker);
}

} // namespace
