/*
 * Starts the engine with known settings before each test and shuts it down afterwards. The
 * recording helpers start a file, let events run for a while, then stop and read the file back
 * through stop_and_read(). The free functions find screenshot thumbnails and put coloured windows
 * on the screen for the tests to capture.
 */
#include "tests/src/record_sdk/engine_fixture.h"

#include "tests/support/x11_tools.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

void engine_fixture::SetUp()
{
    // The settings are one shared instance that outlives a test, so whatever an earlier test
    // changed is set back here, before the engine starts.
    settings.video_format = "MP4";
    settings.video_fps = "24fps";
    settings.audio_format = "WAV";
    settings.audi_sample_rate = "48000";
    settings.mouse_is_show = settings.is_open_agc = settings.is_open_ans = settings.is_hwrdware = false;
    engine.init();
    ASSERT_TRUE(engine.is_running());
}

void engine_fixture::TearDown()
{
    engine.shutdown();
    // A thumbnail still on the screen would show in the next test's pictures and pass for its screenshot's.
    EXPECT_TRUE(support::wait_until([] { return screenshot_thumbnails().isEmpty(); }))
        << "a screenshot's thumbnail stays on the screen";
}

support::media engine_fixture::stop_and_read(const QString& path)
{
    engine.stop_record();
    // Sleeping instead of handling events keeps queued signals undelivered, so the file must be
    // complete without their help. The wait ends after 60 seconds at the latest.
    for (const QDeadlineTimer deadline(60000); engine.is_recording() && !deadline.hasExpired();)
        QThread::msleep(1);
    EXPECT_FALSE(engine.is_recording());
    support::media file = support::read_media(path);
    EXPECT_TRUE(file.opened) << qPrintable(path);
    EXPECT_EQ(file.decode_errors, 0);
    return file;
}

support::media engine_fixture::record_video(const QString& name)
{
    EXPECT_TRUE(engine.start_record(quality_1080p, bitrate_kbps, folder.filePath(name)));
    support::run_events_for(1200);
    return stop_and_read(folder.filePath(name));
}

support::media engine_fixture::record_sound(const QString& name)
{
    EXPECT_TRUE(engine.start_audio_record(folder.filePath(name), settings.audi_sample_rate.toInt(), bitrate_kbps));
    support::run_events_for(1500);
    return stop_and_read(folder.filePath(name));
}

QWidgetList screenshot_thumbnails()
{
    QWidgetList thumbnails;
    // Qt lists hidden top-level windows too, so a thumbnail counts until it is deleted.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "screenshot_thumbnail")
            thumbnails.append(window);
    }
    return thumbnails;
}

std::unique_ptr<QWidget> show_patch(const QRect& place, const QColor& colour, const QString& title)
{
    auto patch = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    patch->setWindowTitle(title);
    patch->setPalette(QPalette(colour, colour));
    patch->setGeometry(place);
    patch->show();
    // show() returns before the window is painted. The top left pixel is looked up in a grab of
    // the screen, so it must lie on the screen and not under another window.
    EXPECT_TRUE(support::wait_until([&] { return support::grab_screen().pixelColor(place.topLeft()) == colour; }));
    return patch;
}
