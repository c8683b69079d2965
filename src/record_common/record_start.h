#pragma once

#include "platform/desktop/windows.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;
class record_base_frame;
class record_control_bar;
struct sound_cards;

/// What one kind of recording adds to the start that all kinds share. Every step is optional.
struct record_plan {
    bool audio_only = false;
    bool countdown = true;      ///< The start sound and the countdown, as the settings ask.
    bool clear_desktop = false; ///< Hide task bar and icons as the settings ask; restore_desktop() brings them back.
    bool mic_on = true;         ///< Which sound filters are applied.
    bool speaker_on = true;
    /// The monitor on which the countdown and the windows of the recording show, by what it is: it may move or go
    /// meanwhile. When none is given, the start takes the monitor of `window`.
    std::optional<platform::monitor_identity> screen;

    /// Says why nothing can be recorded, such as a screen that has gone; empty while all is well. It is asked before
    /// the first step and again after the countdown, and an answer fails the start with that message.
    std::function<QString()> check;
    /// Runs first, with is_recording already set.
    std::function<void()> hide_windows;
    /// Runs after the countdown and gives the engine its sources. False fails the start.
    std::function<bool()> prepare;
    /// Takes back the two steps above after a failure, and shows the page again.
    std::function<void()> undo;
    /// The window over which a failure is reported; without one the message stands alone.
    QWidget* window = nullptr;
};

/// Starts a recording and answers its file; events are handled meanwhile. The caller then shows a control bar, which
/// ends the recording. The answer is empty when nothing was started: because a recording is under way (no step has
/// run), the program is quitting, or the start failed (it is undone and the user has been told). A plan without a
/// screen is given the monitor of its window as the start begins.
[[nodiscard]] QString start_recording(record_plan& plan);

/// Why a recording of that monitor (device pixels, as it was last seen) cannot start, in the user's words.
QString chosen_screen_gone(const QRect& device);

/// Tells the user something that needs no answer, over the window if there is one, without waiting.
void show_notice(const QString& text, QWidget* window = nullptr);

/// The plan that a page's recording starts from: the sound filters of its cards, and its window for a failure. The
/// first step takes the hot keys from the page, hides the main window and notes the cards for the control bar; the
/// undo gives the hot keys back and shows the main window. A page that does more wraps these two.
record_plan page_plan(record_base_frame* page, const sound_cards& cards);

/// The monitor on which the plan's countdown shows, where it is now, in logical pixels: its screen, else the monitor
/// of its window, else the primary one.
QRect monitor_of(const record_plan& plan);
/// The part of that monitor that windows may take, less its panels.
QRect work_area_of(const record_plan& plan);

/// Shows the control bar of a window or audio recording, in a window of its own, in its default place on `screen`
/// (logical pixels). Once the recording has stopped it calls `on_stopped` and deletes itself.
record_control_bar* show_floating_bar(int mode, const QString& path, const QRect& screen, QObject* context,
                                      std::function<void()> on_stopped);

/// Shows the task bar and the desktop's icons again.
void restore_desktop();

/// Handles events until the engine's screen source has a picture. False, and logged, when it has none after some 5 s.
bool wait_for_screen_picture();

/// Stores in device_config whether there are sound devices, and these states, for the control bar's device pop-up.
/// `mic_id` is the chosen microphone, which the pop-up opens if the microphone is off and switched on.
void write_device_config(bool mic_on, float mic_volume, bool speaker_on, float speaker_volume, const QString& mic_id);

enum class area_fix {
    edges,         ///< A side that touches the screen's edge moves 2 px inwards.
    edges_and_size ///< Also: at least 100 px high, and even sides.
};

/// The area that the engine is given for a chosen one, all in device pixels. The whole screen stays as it is.
QRect fix_record_rect(QRect area, const QRect& screen, area_fix fix = area_fix::edges);
