// A scheduled task's recording in the program itself, with the real engine and control bar.

#include "main_frame/record_gmain.h"
#include "record_control_bar/output_device_setting.h"
#include "record_control_bar/record_control_bar.h"
#include "record_sdk/obs_manage.h"
#include "record_task/record_task_item.h"
#include "record_task/record_task_logic.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/shown.h"
#include "tests/support/wait.h"
#include "utils/global_settings.h"

#include <QDir>
#include <QObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using support::shown;
using support::wait_until;

// The test switches the microphone on halfway, then looks for the tone in both the engine's live
// meter and the finished file: absent at the start, present at the end.
TEST(task_recording, a_microphone_that_the_task_leaves_out_is_heard_once_it_is_switched_on_in_the_bars_pop_up)
{
    record_gmain::instance();
    global_settings& settings = *global_settings::instance();
    settings.reset();
    const QTemporaryDir folder;
    settings.record_path = folder.path();
    settings.record_end_open_view = settings.mouse_is_show = false;
    support::write_tone(folder.filePath("tone.wav"), 60);
    QProcess player;
    // The -d option names the output that paplay plays to, so the tone goes to micfeed instead of
    // the default output. start() does not wait for the player, which keeps running beside the
    // recording.
    player.start("paplay", {"-d", "micfeed", folder.filePath("tone.wav")});

    // Long enough for a busy machine: the test stops the task once the tone has been heard for a while.
    record_task_item task;
    task.duration = 120;
    task.task_area_options = task_area_full;
    ASSERT_TRUE(record_task_logic::instance()->start_task(&task));
    auto* bar = shown<record_control_bar>();
    ASSERT_TRUE(bar);
    bar->findChild<QPushButton*>("btn_setting")->click();
    const auto* popup = shown<output_device_setting>();
    ASSERT_TRUE(popup);

    // The engine's meter of the microphone tells when it hears the tone.
    float loudest = -100;
    // The connection lives as long as this object. It is declared after loudest, so it is
    // destroyed first and the lambda never writes to a variable that is gone.
    QObject meter;
    QObject::connect(obs_manage::instance(), &obs_manage::sig_microphone_volume, &meter,
                     [&](float db) { loudest = std::max(loudest, db); });
    // loudest only ever rises, so a single reading of -40 or more within these two seconds fails
    // the check below.
    support::run_events_for(2000);
    EXPECT_LT(loudest, -40) << "heard while it was off";
    popup->findChild<QPushButton*>("btn_mic")->click();
    ASSERT_TRUE(wait_until([&] { return loudest > -20; }, 60000)) << "the switched microphone is not heard";
    // Records three more seconds with the microphone on, so that the last two seconds of the file
    // lie wholly after the click.
    support::run_events_for(3000);
    // If the task had already ended by itself, the click on the stop button would prove nothing.
    ASSERT_TRUE(settings.is_task_recording);
    bar->findChild<QPushButton*>("btn_stop")->click();
    ASSERT_TRUE(wait_until([&] { return !settings.is_task_recording; }, 60000));
    player.kill();
    player.waitForFinished();

    const QDir files(folder.filePath("video"));
    const support::media file = support::read_media(files.filePath(files.entryList(QDir::Files).value(0)));
    const double end = file.audio_start + file.audio_seconds();
    // With more than 4 seconds of sound the two stretches measured below cannot overlap: the first
    // ends at 1.5, the second begins after 2.
    ASSERT_GT(end, 4);
    EXPECT_LT(file.tone(440, 0, 1.5), 0.05);
    EXPECT_GT(file.tone(440, end - 2, end), 0.2);
}

} // namespace
