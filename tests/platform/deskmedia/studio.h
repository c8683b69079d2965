#pragma once

#include "platform/deskmedia/deskmedia.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"

#include <obs.hpp>

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace support {

OBSDataAutoRelease obs_settings(const QJsonObject& values);

/// What libobs and the modules have logged since the start, at every level.
QStringList logged_lines();

/// A list property of a source type, as name and text value.
QMap<QString, QString> listed(const char* type, const char* property);

/// The module's file output, writing to one path.
class recorder
{
public:
    static constexpr int running = 1; ///< No stop code.

    explicit recorder(const QString& file, QJsonObject settings = {});

    [[nodiscard]] bool start() { return obs_output_start(output); }

    /// Waits for the output to end by itself, and answers its stop code.
    int wait_for_end();

    /// Stops, waits for the end, and decodes the file.
    media finish(const frame_visitor& visit = {});

    const QString path;

private:
    std::atomic<int> m_code = running;

public:
    const OBSOutputAutoRelease output;
};

/// Records six white flashes of a blue patch whose middle is at (100, 100) of the scene, each with a beep: three, then
/// `pauses` pauses and resumes, each `step_ms` longer than the one before, one flash while paused, and three more.
/// Stops the recording and checks that each three flashes come with their beeps; answers the file.
media flash_and_beep_across_pauses(recorder& file, const std::function<void(QColor)>& paint, int pauses, int step_ms);

/// Tests against a real libobs with our modules: a scene on a canvas at the top left of the desktop, at 30 fps.
class studio : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    static constexpr QSize canvas = {640, 480};

    /// Gives libobs the canvas at a rate, as the suite begins at 30 fps; answers obs_reset_video()'s result.
    static int reset_video(uint32_t fps);

    void SetUp() override;
    void TearDown() override;

    /// Puts a new source into the scene, which keeps it.
    obs_source_t* add(const char* type, const QJsonObject& settings = {});

    /// The scene as libobs renders it now.
    QImage snapshot();

    /// The scene as a screenshot of it draws it, past libobs's canvas.
    QImage scene_picture();

    /// Waits until the scene has a colour at a point, as a screenshot draws it: a recording that takes the screen's
    /// pixels straight leaves libobs's own canvas undrawn.
    testing::AssertionResult shows(QPoint point, QColor colour);

    OBSSceneAutoRelease scene;
    QTemporaryDir folder;

private:
    QImage drawn(const std::function<void()>& draw);
};

} // namespace support
