#pragma once

#include "platform/desktop/windows.h"
#include "record_common/sound_cards.h"
#include "ui_common_component/record_base_frame.h"

#include <QPointer>
#include <qwindowdefs.h>

#include <memory>
#include <optional>

class dotted_range_box;
class record_control_bar;
class recorded_monitor;
class window_preview_main_frame;

namespace platform {
class window_watcher;
}

namespace Ui {
class record_window_frame;
}

/// The window page: it records one window, which it follows on the screen, a canvas of several windows, or the whole
/// screen when none is chosen. The window card opens the chooser, whose Record starts the recording.
class record_window_frame : public record_base_frame
{
    Q_OBJECT

public:
    enum capture_mode_id { capture_single_window = 0, capture_window_canvas = 1, capture_full_screen = 2 };

    explicit record_window_frame(QWidget* parent = nullptr);
    ~record_window_frame() override;

    /// An opened page has system sound on and the microphone off.
    void set_idle(bool idle) override;
    void bind_hotkeys(bool bind) override;

    /// Records in the present mode; returns after the countdown, and answers whether a recording has started.
    bool start_record();

signals:
    void sig_is_enable_record(bool enable_record);

protected:
    void changeEvent(QEvent* event) override;

private:
    void update_record_enable();
    void on_popup_window_list();
    void on_hotkey(const QString& action);

    bool prepare_single_window();
    /// The monitor under the chosen window, when one window is recorded.
    std::optional<platform::monitor_info> monitor_of_window() const;
    bool prepare_full_screen(const platform::monitor_identity& recorded);
    /// The recorded monitor has gone or changed.
    void stop_for_screen();
    void forget_screen();
    /// Whether to record the full screen instead of a window that has gone.
    bool ask_keep_full_screen(const QString& message);
    /// Takes back whatever a start left: the chosen windows leave the scene, and the next start records the screen.
    void forget_choice();
    void restore_after_record();

    // Following the recorded window
    void start_following();
    void stop_following();
    void on_set_dotted_pos();
    void start_window_check();
    void check_recorded_window();

    const std::unique_ptr<Ui::record_window_frame> ui;
    sound_cards m_sound{};
    WId m_record_hwnd = 0;
    int m_capture_mode = capture_full_screen;
    QPointer<QTimer> m_check_timer;
    QPointer<record_control_bar> m_ctrl_bar;
    window_preview_main_frame* m_chooser = nullptr; ///< Made at the first opening; it lives as long as the program.
    QPointer<platform::window_watcher> m_watcher;
    QPointer<dotted_range_box> m_dotted_box;
    recorded_monitor* m_screen = nullptr; ///< While the full screen is recorded.
};
