// The real program ends in the middle of a recording, and what was recorded is in the library at the next start.

#include "platform/base/folders.h"
#include "platform/desktop/windows.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using support::wait_until;

// Places in the main window
constexpr QPoint screen_tile(248, 155);
constexpr QPoint audio_tile(656, 155);
constexpr QPoint record_button(840, 448);
const QColor accent("#FF7D38");

struct interruption {
    const char* name;
    int signal;
    QPoint tile;
    const char* folder;
};

void PrintTo(const interruption& value, std::ostream* out)
{
    *out << value.name;
}

/// A copy of the program whose crash reporter only notes that it ran.
QString program_with_quiet_reporter(const QTemporaryDir& folder)
{
    for (const QFileInfo& library : QDir(platform::program_folder()).entryInfoList({"*.so*"}))
        QFile::link(library.filePath(), folder.filePath(library.fileName()));
    QFile::copy(platform::program_folder() + "/Quelmo", folder.filePath("Quelmo"));
    support::write_file(folder.filePath("crashsend"), "#!/bin/sh\necho ran >> \"$0.runs\"\n");
    QFile::setPermissions(folder.filePath("crashsend"), QFile::ReadOwner | QFile::ExeOwner);
    return folder.filePath("Quelmo");
}

class interrupted_recording : public testing::TestWithParam<interruption>
{
protected:
    /// Starts the program at `program`, opens a page and starts recording with the start key.
    void start_recording(QPoint tile, const QString& program = {})
    {
        app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}});
        ASSERT_TRUE(app.start(program));
        QStringList found;
        ASSERT_TRUE(wait_until([&] { return !(found = app.windows("^Quelmo$")).isEmpty(); }));
        const QPoint window = platform::window_client_rect(found[0].toUInt()).topLeft();
        ASSERT_TRUE(wait_until([&] {
            support::click_at(window + tile);
            return wait_until(
                [&] { return support::similar(support::grab_screen().pixelColor(window + record_button), accent, 40); },
                3000);
        }));
        support::xdotool({"key", "F7"});
    }

    /// Waits until the file in that record folder holds some seconds of sound, and answers its path.
    QString recorded_file(const char* folder, double seconds)
    {
        QString path;
        const bool recorded = wait_until(
            [&] {
                const QFileInfoList files = QDir(app.record_folder() + '/' + folder).entryInfoList(QDir::Files);
                path = files.isEmpty() ? QString() : files[0].filePath();
                return !path.isEmpty() && support::read_media(path).audio_seconds() >= seconds;
            },
            60000);
        return recorded ? path : QString();
    }

    support::quelmo_app app;
};

TEST_P(interrupted_recording, reaches_the_library_at_the_next_start_and_plays)
{
    const QTemporaryDir folder;
    const QString program = GetParam().signal == SIGSEGV ? program_with_quiet_reporter(folder) : QString();
    ASSERT_NO_FATAL_FAILURE(start_recording(GetParam().tile, program));
    const QString path = recorded_file(GetParam().folder, 3);
    ASSERT_FALSE(path.isEmpty()) << "no recording";
    app.send_signal(GetParam().signal);
    EXPECT_EQ(app.wait_for_exit(), -1);
    EXPECT_TRUE(app.stored_media().isEmpty());
    const double seconds = support::read_media(path).audio_seconds();

    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.quit(), 0);
    const QMap<QString, QJsonObject> library = app.stored_media();
    ASSERT_EQ(library.keys(), QStringList{path});
    const support::media file = support::read_media(path);
    EXPECT_EQ(file.decode_errors, 0);
    EXPECT_GE(file.audio_seconds(), seconds - 0.1) << "the next start changed the file";
    EXPECT_EQ(library.first()["duration"].toInt(), int(file.duration));
    if (GetParam().tile == screen_tile)
        EXPECT_GE(file.frame_times.size(), 20U);
    EXPECT_TRUE(QDir(app.record_folder() + '/' + GetParam().folder).entryList({"*.part"}).isEmpty());

    // It is entered once.
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(app.stored_media().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, interrupted_recording,
                         testing::Values(interruption{"killed_screen", SIGKILL, screen_tile, "video"},
                                         interruption{"crashed_sound", SIGSEGV, audio_tile, "audio"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
