#pragma once

class QWidget;

/// Every window that the program shows is one of ours, and its role, given once where it is made, serves two rules:
/// no window of ours is in a picture that the engine takes of the screen, for a recording or a screenshot, but for
/// those that belong in a recording; and while one that waits for the user is open, no hot key starts anything, since
/// what it started would show that window or change what the window is about.
namespace platform {

enum class window_role {
    control,  ///< The default for other windows: the main window, bars, frames, tips. Out of pictures.
    input,    ///< Waits for the user; the default for dialogs, menus and other pop-ups, and modal windows. Out of
              ///< pictures.
    recorded, ///< Belongs in a recording: the webcam preview, drawings, the spotlight, the marks of clicks and keys.
};

/// From now on, marks each window of the application as it is shown, as its role asks, and tells the window manager
/// what it is: a dialog belongs to the window that it was opened from and bears its heading as its title, or shares
/// that window's task-bar button where it has none; a window that never takes the focus gets no task-bar button; a
/// window that is shown again comes back where it was, and a frameless one goes where the program first placed it.
/// Call it once, as soon as the application object exists. A test that shows windows of its own to be recorded does
/// without it.
void mark_own_windows();

/// Gives a window another role than its kind's. Call it where the window is made.
void set_window_role(QWidget* window, window_role role);
window_role role_of(const QWidget* window);

/// Whether a window of ours that waits for the user, other than `besides`, is open.
bool input_window_open(const QWidget* besides = nullptr);

} // namespace platform
