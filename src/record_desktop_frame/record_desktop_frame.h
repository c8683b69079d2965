#pragma once

#include "platform/desktop/windows.h"
#include "record_common/sound_cards.h"
#include "ui_common_component/record_base_frame.h"

#include <memory>
#include <optional>

class capture_range_box;
class dotted_range_box;
class floating_webcam;
class keyboard_capture_widget;
class screen_overlays;
class select_dev_menu;
struct record_plan;

namespace Ui {
class record_desktop_frameClass;
}

/// The screen page: four source cards and the dashed frame around the area. It records the screen while the screen
/// card is on; else the camera alone; else only the sound.
class record_desktop_frame : public record_base_frame
{
    Q_OBJECT

public:
    explicit record_desktop_frame(QWidget* parent = nullptr);
    ~record_desktop_frame() override;

    /// An opened page has the screen and system sound on, microphone and webcam off.
    void set_idle(bool idle) override;
    void bind_hotkeys(bool bind) override;

    /// Returns after the countdown, and answers whether a recording has started.
    bool start_record();

    void set_dotted_visible(bool visible);
    bool is_dotted_visible() const;
    bool is_desktop_open() const;
    void toggle_webcam();
    /// Emits and answers whether any card is on.
    bool update_enable_record();

signals:
    void sig_is_enable_record(bool enable_record);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_area_controls();
    void connect_device_cards();
    void on_hotkey(const QString& action);
    void on_click_record_type(bool is_full_record);
    void on_custom_select_area(bool is_fixed_size, int width, int height);
    void on_region_picked(const QRect& rect, bool is_capture);
    /// A shown dialog of ours lies over the frame.
    bool dialog_over_frame() const;
    void follow_dialogs();
    /// After stepping aside: only while the page is on the screen.
    void bring_frame_back();
    void keep_size_bar_clear();
    void follow_screenshot(bool open);
    /// Keeps the frame on a monitor, and the list of screens as the monitors are. While a recording starts, the frame
    /// keeps to the monitor that it records.
    void follow_monitors();
    void follow_chosen_monitor();
    void set_area(const QRect& area);
    /// Notes the monitor that the frame is on, and shows it as the chosen screen.
    void note_area_monitor();
    void on_open_webcam(bool open, const QString& webcam, bool is_tip_text);

    // record_desktop_frame_recording.cpp
    /// A monitor, and the part of it in device pixels.
    struct recorded_screen {
        platform::monitor_info monitor;
        QRect area;
    };
    /// The monitor under the frame, or during a start the one chosen as it began; empty when that one has gone.
    std::optional<recorded_screen> screen_to_record() const;
    /// Why the screen cannot be recorded, in the user's words; empty when it can.
    QString missing_screen() const;
    record_plan common_plan();
    bool start_desktop_record();
    bool prepare_screen_source();
    void leave_screen_recording();
    void on_screen_record_stopped();
    bool start_audio_record();
    bool start_webcam_record();
    void start_keystroke_overlay();
    void place_keystroke_overlay();
    void return_after_recording();
    void return_to_page();

    const std::unique_ptr<Ui::record_desktop_frameClass> ui;
    const std::unique_ptr<dotted_range_box> m_frame;
    const std::unique_ptr<floating_webcam> m_webcam;
    sound_cards m_sound{};
    select_dev_menu* m_size_menu = nullptr;
    std::unique_ptr<capture_range_box> m_picker;
    QRect m_monitor_of_area; ///< Where the area was last set, in device pixels.

    // From the start of a screen recording until it runs or has failed
    /// The monitor that is recorded, as it was when last seen. It is held by what it is: during the countdown it may
    /// move, and another monitor take its place.
    std::optional<platform::monitor_info> m_chosen;
    /// That monitor as the engine was given it; from there on the recording follows it by itself.
    std::optional<platform::monitor_info> m_prepared;

    // Only during a screen recording
    screen_overlays* m_overlays = nullptr;
    bool m_frame_under_dialog = false;     ///< hidden while a dialog is open over the page
    bool m_frame_under_screenshot = false; ///< hidden while a region screenshot is taken
    bool m_dialogs_checked_later = false;
    std::unique_ptr<keyboard_capture_widget> m_keystrokes;
};
