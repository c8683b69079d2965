#pragma once

#include "platform/desktop/windows.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class YImageDrawer;
class canvas_backdrop;
class dotted_range_box;
class full_screen_ontop_hint;
class recorded_monitor;
class spotlight_widget;

/// The windows over a running screen recording: drawing canvas, control bar, drawing tool bar and spotlight. While
/// this exists the frame can be dragged (unless it is the whole screen), and they and the capture follow it.
class screen_overlays : public QObject
{
    Q_OBJECT

public:
    /// `frame` is in recording mode and outlives this; `path` is the file being recorded; `monitor` the one that the
    /// engine records, as it was given it.
    screen_overlays(dotted_range_box* frame, const QString& path, const std::optional<platform::monitor_info>& monitor,
                    QObject* parent);
    ~screen_overlays() override;

    /// As if the bar's Stop had been pressed.
    void stop_record();
    /// Where the control bar lies, in desktop coordinates.
    QRect control_bar_rect() const;

signals:
    /// The recording has ended and its file is registered. The windows are hidden, the screen has left the engine's
    /// scene, and task bar and icons are back. The receiver calls deleteLater().
    void sig_stopped();
    /// The recorded monitor has moved, and the frame with it, by `by` (device pixels, which are also the logical
    /// distance, since each screen is scaled about its own corner).
    void sig_monitor_moved(QPoint by);

private:
    void connect_host();
    void on_visible_spotlight(bool visible, float ratio);
    void on_spotlight_size(float ratio);
    void on_recording_dotted_move(const QRect& rect);
    void on_recording_dotted_release();
    void on_stopped();
    void follow_monitor(QPoint by);
    void follow_translucency();

    dotted_range_box* const m_frame;
    QPointer<YImageDrawer> m_canvas; ///< Owned; the parent of the next three.
    canvas_backdrop* m_backdrop = nullptr;
    full_screen_ontop_hint* m_host = nullptr;
    spotlight_widget* m_spotlight = nullptr;
    bool m_drawing = false; ///< Whether the user has the canvas shown.
    /// Stops the recording, once, when its monitor goes or changes size: the file keeps what was recorded. When the
    /// monitor only moves, everything here moves with it.
    recorded_monitor* m_monitor = nullptr;
};
