#pragma once

#include "platform/desktop/windows.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>
#include <utility>

class QTimer;
class dotted_range_box;
class record_task_item;
class screen_overlays;
struct task_monitor;

/// Records one scheduled task without the user: hides the program, frames and captures the task's area with its
/// sound devices, puts the control bar up, stops after the task's length, and then applies its end action. GUI
/// thread only; one task at a time.
class record_task_logic : public QObject
{
    Q_OBJECT

public:
    static record_task_logic* instance();

    /// Answers whether the recording runs. A failed start has been taken back and reported, and the scheduler runs
    /// again.
    bool start_task(record_task_item* task);
    bool is_running() const;

signals:
    /// Just before the program's windows hide for a task.
    void sig_start_record_task();

private:
    record_task_logic();
    ~record_task_logic() override;

    void hide_program_windows();
    void update_device_flags() const;
    void show_frame(const QRect& area);
    /// Where the task's area lies now, in desktop device pixels, and the monitor that holds it: the monitor on which
    /// it was chosen, wherever that has gone. No monitor where it has gone or where none holds the area.
    std::pair<QRect, std::optional<platform::monitor_info>> area_now() const;
    /// Why the task's area cannot be recorded, in the user's words; empty when it can.
    QString missing_area() const;
    /// The task's monitor where it is now, and the frame with it; empty when it has gone.
    std::optional<platform::monitor_info> follow_monitor();
    bool setup_monitor_capture();
    void apply_task_audio() const;
    void start_duration_timer();
    void take_back();
    void on_task_stopped();

    std::unique_ptr<dotted_range_box> m_frame;
    QPointer<screen_overlays> m_overlays;
    QPointer<QTimer> m_duration_timer;
    QPointer<record_task_item> m_task;
    bool m_box_was_visible = false;
    /// During the start, the monitor that holds the area, as it was last seen: the recording holds on to it, and it may
    /// move before the engine is given it.
    std::optional<platform::monitor_info> m_monitor;
};

/// A task's stored area on the desktop, in device pixels, for a task stored without its monitor: it is stored
/// relative to the primary screen `primary`, and may lie on any monitor.
QRect task_area_on_desktop(const QRect& stored, const QRect& primary);

/// The monitor on which a task's area was chosen, as the screen source knows it.
platform::monitor_identity task_monitor_identity(const task_monitor& chosen);

/// The monitor that holds the centre of an area of the desktop (device pixels), and the area on it; empty where none
/// does.
std::optional<task_monitor> task_monitor_of(const QRect& on_desktop);

/// Where a task's area lies on its monitor now that the monitor stands at `monitor` (desktop device pixels): at the
/// same place from its corner, or the whole monitor where it was the whole of it.
QRect task_area_on_monitor(const task_monitor& chosen, const QRect& monitor);

/// The area that a task records, in desktop device pixels: its area on the desktop cut to `monitor`, the monitor that
/// holds its centre.
QRect task_capture_area(const QRect& on_desktop, const QRect& monitor);
