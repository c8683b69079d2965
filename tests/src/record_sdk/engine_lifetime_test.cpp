/*
 * Takes the engine through failed starts, a second start, a file that cannot grow, the end of the
 * program and a missing display. After each, the engine has to report the right state, and files
 * already begun have to be playable. Two spies count the signals for failed and stopped
 * recordings, which partly arrive only once events are handled.
 */
#include "tests/src/record_sdk/engine_fixture.h"
#include "tests/support/camera.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <sys/resource.h>

namespace {

// The spies connect while the fixture is built, before SetUp() starts the engine, so they see
// every such signal of the test.
class engine_lifetime : public engine_fixture
{
protected:
    QSignalSpy failed{&engine, &obs_manage::sig_record_failed};
    QSignalSpy stopped{&engine, &obs_manage::sig_record_stopped};
};

} // namespace

TEST_F(engine_lifetime, a_start_that_fails_says_so_and_leaves_the_engine_usable)
{
    // The refused sizes below must not replace this one: the recording at the end still has to be
    // 320 x 240.
    ASSERT_EQ(engine.reset_video(320, 240, 320, 240), 0);
    EXPECT_FALSE(engine.start_record(quality_1080p, bitrate_kbps, "/proc/video.mp4"));
    EXPECT_FALSE(engine.start_audio_record("/proc/sound.wav", 48000, bitrate_kbps));
    EXPECT_FALSE(engine.is_recording());
    // Stopping when nothing runs must stay silent, or the count of stopped signals below would be
    // 2.
    engine.stop_record();

    // What a half-typed canvas size asks for.
    EXPECT_NE(engine.reset_video(3, 240, 3, 240), 0);
    EXPECT_NE(engine.reset_video(0, 0, 0, 0), 0);

    EXPECT_EQ(record_video().size, QSize(320, 240));
    // stop_and_read() handles no events, so the signal may still be on its way when it returns.
    EXPECT_TRUE(support::wait_until([&] { return !stopped.isEmpty(); }));
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_EQ(failed.size(), 0);
}

TEST_F(engine_lifetime, a_second_start_finishes_the_first_recording_and_keeps_running)
{
    const QString first = folder.filePath("first.wav");
    const QString second = folder.filePath("second.wav");
    ASSERT_TRUE(engine.start_audio_record(first, 48000, bitrate_kbps));
    support::run_events_for(1000);
    ASSERT_TRUE(engine.start_audio_record(second, 48000, bitrate_kbps));
    // No events are handled between the second start and this line, so the start itself has to
    // finish the first file and signal it.
    ASSERT_EQ(stopped.size(), 1);
    EXPECT_EQ(stopped[0][0].toString(), first);
    EXPECT_GT(support::read_media(first).duration, 0.5);

    support::run_events_for(1000);
    EXPECT_TRUE(engine.is_recording());
    EXPECT_GT(stop_and_read(second).duration, 0.5);
}

TEST_F(engine_lifetime, a_full_disk_is_signalled_and_the_file_plays)
{
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit is lowered, since a lowered hard limit could not be raised again without
    // privileges. As 16-bit stereo at 48 kHz, 192,000 bytes a second, 300,000 bytes would hold
    // about 1.5 seconds.
    const rlimit limited{300'000, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    // The limit holds for the whole process, so the guard lifts it even when an ASSERT leaves the
    // test early.
    const auto lift_limit = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &unlimited); });

    const QString path = folder.filePath("full.wav");
    ASSERT_TRUE(engine.start_audio_record(path, 48000, bitrate_kbps));
    ASSERT_TRUE(support::wait_until([&] { return !stopped.isEmpty(); }));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_NE(failed[0][0].toString(), "");
    EXPECT_FALSE(engine.is_recording());
    EXPECT_GT(support::read_media(path).audio_seconds(), 1);
}

TEST_F(engine_lifetime, quitting_finishes_the_recording_and_later_calls_do_nothing)
{
    support::declare_camera();
    const QString path = folder.filePath("video.mp4");
    ASSERT_TRUE(engine.open_camera("Test Camera", "640x480", 30));
    engine.set_speaker_device("default", false);
    ASSERT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, path));
    support::run_events_for(1500);
    // The screenshot is still pending when the engine is told to quit, along with an open camera
    // and a running recording.
    engine.take_screenshot(folder.filePath("late.png"));
    // Emits the signal without ending the application, so the tests that follow can still run.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit"));

    EXPECT_FALSE(engine.is_running());
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_GT(support::read_media(path).duration, 1);

    // Pages are destroyed after the engine, and tidy up as they go.
    engine.remove_microphone(true);
    engine.close_camera();
    engine.remove_monitor_item();
    engine.set_monitor_source(0, 0, {0, 0, 320, 240});
    EXPECT_FALSE(engine.start_record(quality_1080p, bitrate_kbps, path));
    EXPECT_FALSE(engine.is_recording());
}

TEST_F(engine_lifetime, without_a_display_the_engine_stays_off)
{
    // SetUp() has already started the engine, so it has to go down before init() can be tried
    // without a display.
    engine.shutdown();
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    engine.init();
    // Put back before the first check, so that a failure here does not leave later tests without a
    // display.
    qputenv("DISPLAY", display);

    EXPECT_FALSE(engine.is_running());
    EXPECT_NE(engine.reset_video(320, 240, 320, 240), 0);
    EXPECT_FALSE(engine.start_audio_record(folder.filePath("sound.wav"), 48000, bitrate_kbps));
}
