// The main window, minimised with its own button and restored by the window manager, comes back as a normal window
// whichever way the program shows it again.

#include "platform/desktop/windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <gtest/gtest.h>

namespace {

using support::accent;
using support::click_at;
using support::wait_until;
using support::xdotool;

// Places in the main window
constexpr QPoint minimise_button(912, 38);
constexpr QPoint files_button(76, 133);
constexpr QPoint screen_tile(260, 150);
constexpr QPoint webcam_tile(860, 151);
// and in the windows that take its place
constexpr QPoint files_back(51, 25);
constexpr QPoint webcam_back(50, 42);

enum class way { files_and_back, recording_stopped_with_the_key, webcam_and_back };

/// ICCCM's state, as the window manager keeps it.
QString wm_state(const QString& window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", window, "WM_STATE"});
    xprop.waitForFinished();
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    const QRegularExpressionMatch state = QRegularExpression("window state: (\\w+)").match(text);
    return state.hasMatch() ? state.captured(1) : text;
}

class restored_window : public testing::TestWithParam<way>
{
protected:
    void SetUp() override
    {
        app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}});
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
        main_window = app.framed_windows("^Quelmo$").first();
        origin = platform::window_client_rect(main_window.toUInt()).topLeft();
    }

    bool is_normal() const
    {
        return platform::is_window_visible(main_window.toUInt()) && wm_state(main_window) == "Normal" &&
               xdotool({"getactivewindow"}).trimmed() == main_window;
    }

    /// The one of our windows that is shown in the main window's place.
    QPoint other_window() const
    {
        QString other;
        (void)wait_until([&] {
            const QStringList shown = app.framed_windows("^Quelmo$");
            other = shown.size() == 1 && shown.first() != main_window ? shown.first() : QString();
            return !other.isEmpty();
        });
        return other.isEmpty() ? QPoint() : platform::window_client_rect(other.toUInt()).topLeft();
    }

    support::quelmo_app app;
    QString main_window;
    QPoint origin;
};

TEST_P(restored_window, comes_back_normal_raised_and_focused)
{
    const way road = GetParam();
    if (road == way::recording_stopped_with_the_key) {
        // The page's dashed frame lies around the screen.
        ASSERT_TRUE(wait_until([&] {
            click_at(origin + screen_tile);
            return wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), accent); }, 3000);
        }));
    }
    click_at(origin + minimise_button);
    ASSERT_TRUE(wait_until([&] { return wm_state(main_window) == "Iconic"; }));
    xdotool({"windowactivate", main_window});
    ASSERT_TRUE(wait_until([&] { return is_normal(); })) << "the window manager did not restore it";

    if (road == way::recording_stopped_with_the_key) {
        xdotool({"key", "F7"});
        ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
        ASSERT_TRUE(app.stop_by_key());
    } else {
        // The file manager or the webcam window takes the main window's place, and its Back returns to it.
        const bool files = road == way::files_and_back;
        click_at(origin + (files ? files_button : webcam_tile));
        const QPoint other = other_window();
        ASSERT_FALSE(other.isNull()) << "no window in the main window's place";
        click_at(other + (files ? files_back : webcam_back));
    }
    EXPECT_TRUE(wait_until([&] { return is_normal(); }))
        << "state " << wm_state(main_window).toStdString() << ", active " << xdotool({"getactivewindow"}).toStdString();
    EXPECT_EQ(app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(, restored_window,
                         testing::Values(way::files_and_back, way::recording_stopped_with_the_key,
                                         way::webcam_and_back),
                         [](const auto& info) {
                             switch (info.param) {
                             case way::files_and_back:
                                 return "after_files_and_back";
                             case way::recording_stopped_with_the_key:
                                 return "after_a_recording_stopped_with_the_key";
                             default:
                                 return "after_webcam_and_back";
                             }
                         });

} // namespace
