#pragma once

#include "record_control_bar/record_types.h"
#include "ui_common_component/custom_wgt/base_wgt.h"
#include "utils/file_utils.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

#include <memory>

class QScreen;
class output_device_setting;
class record_task_bar;
class spotlight_settting;

namespace Ui {
class record_control_bar;
}

/// The floating bar of a running recording. From show_and_start() on it owns the hot keys and the recording's end:
/// it stops the engine, registers the file and reports record_control_stopped. Delete it only with deleteLater().
class record_control_bar : public base_wgt
{
    Q_OBJECT

public:
    /// A top-level bar has no parent; any other is a plain child.
    explicit record_control_bar(bool top_level, QWidget* parent = nullptr);
    ~record_control_bar() override;

    /// Takes a record_mode_id. The device pop-up reads device_config now.
    void set_record_mode(int mode);
    /// The file that the engine writes.
    void set_record_path(const QString& path) { record_file = path; }
    void set_annotate_enabled(bool enabled);
    void set_screenshot_enabled(bool enabled);

    void show_and_start();
    /// True from show_and_start() until the file is registered.
    bool is_running() const { return state != run_state::idle; }
    /// Starts or halts the redrawing of the clock and the auto-stop's checks. The time itself is the engine's.
    void start_timer(bool run);

    /// Emits nothing.
    void set_annotate_checked(bool checked);
    /// Unchecks Annotate as a click would.
    void close_annotate();

    /// Centres the bar near the bottom of the primary screen.
    void place_default();
    /// Centres the bar near the bottom of that screen (desktop coordinates, logical pixels); of the primary one where
    /// it is empty.
    void place_default(const QRect& screen);
    /// Puts the full-size bar at a point of the desktop.
    void place_at(QPoint position);
    /// The white strip inside the shadow and its edge, which stands in for the shadow, in the bar's coordinates.
    QRegion body_region() const;
    /// A pop-up is only shown while its button is checked.
    void set_spotlight_popup_visible(bool show);
    void set_setting_popup_visible(bool show);
    void move_popups();
    /// Docks the bar at the right edge of the screen that holds it, where only Pause and Stop remain.
    void slide_to_edge(int ms);

    void on_click_bar_min();
    void on_pause_record();
    /// Ends the recording and returns once its file is registered; while that is under way it returns at once.
    /// `click` says that the program is quitting: nothing is reported then.
    void on_stop_record(bool click);
    void on_screenshot();
    void on_click_spotlight();
    void on_click_auto_stop_task();
    void on_click_setting();
    /// The pointer's position, in physical pixels.
    void on_hook_mouse_event(long x, long y);

signals:
    void sig_ctrl_operator_type(record_control_type type);
    void sig_is_show_white_board(bool visable);
    /// The ratio is the spotlight's radius as a share of the recorded area's height.
    void sig_visible_spotlight(bool visible, float ratio);
    void sig_spotlight_size(float size);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    enum class run_state { idle, recording, stopping };

    // record_control_bar.cpp
    void connect_buttons();
    void set_tool_tips();
    void show_pause_state();
    void on_click_annotate(bool checked);
    void raise_controls();
    void on_timer();
    void show_clock();
    void connect_hotkeys(bool on);
    void on_hotkey(const QString& action);

    // record_control_bar_stop.cpp
    void watch_engine();
    void wind_down();
    /// What the library calls the file being recorded.
    media_type recorded_type() const { return record_mode == record_mode_audio ? media_audio : media_video; }
    void check_auto_stop();
    /// The whole seconds that the recording holds so far, without its pauses.
    static qint64 recorded_seconds();

    // record_control_bar_placement.cpp
    QPoint to_parent(QPoint desktop_point) const;
    void drag_to(QPoint pointer);
    void hide_popups();
    void slide_to(int desktop_x, int ms);
    void on_slide_finished();
    void set_compact_layout(bool compact);
    void follow_monitors();

    const std::unique_ptr<Ui::record_control_bar> ui;
    const std::unique_ptr<spotlight_settting> spotlight_popup;
    const std::unique_ptr<output_device_setting> device_popup;
    QPointer<record_task_bar> auto_stop_popup;

    int record_mode = record_mode_screen;
    QString record_file;
    run_state state = run_state::idle;
    bool paused = false;
    bool quitting = false;
    QString failure;                 ///< Why the output broke, if it did.
    QTimer elapsed_timer;            ///< comes when the recorded time reaches its next whole second
    QTimer size_timer;               ///< looks at the size more often than the clock changes, for an auto-stop by size
    qint64 last_screenshot_time = 0; ///< Unix time

    bool pressed = false;
    QPoint press_pos;
    bool docked = false;    ///< At the screen's edge, or on the way there.
    bool collapsed = false; ///< In the compact form.
    QRect monitor;          ///< The monitor that holds the bar's centre, in device pixels; empty where none does.
    QPointer<QScreen> monitor_screen; ///< Its output, which keeps its screen as it changes.
    QPropertyAnimation slide;
};
