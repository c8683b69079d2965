#pragma once

#include "record_sdk/obs_manage.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "utils/global_settings.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

/// A running engine with default settings, an empty scene and a silent mix.
class engine_fixture : public testing::Test
{
protected:
    static constexpr int quality_1080p = 2;
    static constexpr int bitrate_kbps = 128;

    void SetUp() override;
    void TearDown() override;

    /// Stops, and reads the file the moment that is_recording() turns false, before any event is handled.
    support::media stop_and_read(const QString& path);

    /// Records the scene for about a second.
    support::media record_video(const QString& name = "video.mp4");

    /// Records the mix for about a second and a half.
    support::media record_sound(const QString& name = "sound.wav");

    obs_manage& engine = *obs_manage::instance();
    global_settings& settings = *global_settings::instance();
    QTemporaryDir folder;
};

/// The thumbnails that announce saved screenshots, as long as they are on the screen.
QWidgetList screenshot_thumbnails();

/// Shows a frameless window of one colour and waits until it is on the screen.
std::unique_ptr<QWidget> show_patch(const QRect& place, const QColor& colour, const QString& title = "patch");
