#pragma once

#include "record_file_manage/vlc_player.h"
#include "utils/file_utils.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class ResizableWidgetContainer;
class crop_export_options;

namespace Ui {
class record_cropClass;
}

/// The editor window, in which one file is trimmed and cropped, and exported as a new one.
/// Audio can only be trimmed, a picture only cropped.
class record_crop : public QWidget
{
    Q_OBJECT

public:
    explicit record_crop(const QString& filename, QWidget* parent = nullptr);
    ~record_crop() override;

signals:
    /// The user has left without an export. The owner closes the window.
    void sig_close();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool is_picture() const { return m_type == media_picture; }
    bool is_audio() const { return m_type == media_audio; }

    void connect_controls();
    void open_recording();
    void close_editor();
    void hide_for_task();

    void start_player();
    void on_player_event(vlc_event event, float value);
    void on_playing();
    void on_set_slider(float value);
    void on_play_finish();
    void on_play();
    void set_pause(bool pause);
    void seek_preview(float value);
    void show_play_time(float value);

    void set_duration(qint64 milliseconds);
    void on_set_seek(float val, bool left_slider);
    void on_start_time_changed();
    void on_end_time_changed();
    void show_trim_point(float value, bool left_slider);
    void update_time_limits();
    int start_seconds() const;
    int end_seconds() const;
    float fraction_at(int seconds) const;

    // record_crop_picture.cpp
    void open_picture();
    void on_player_frame(const uchar* pixels, int width, int height);
    void on_show_display(const QSize& frame_size);
    void on_resize(const QSize& shape);
    void on_click_crop();
    void show_crop_tools(bool show);
    void apply_ratio(int index);
    void apply_crop();
    void set_video_crop(const QRect& rect);
    void show_still(const QImage& frame);

    // record_crop_export.cpp
    void on_click_export();
    void on_export_file(const QString& filename, const QString& path);
    void run_export(const QString& path);

    std::unique_ptr<Ui::record_cropClass> ui;
    const QString m_file_path;
    const media_type m_type;
    QImage m_picture; ///< The file itself, if it is one.
    QSize m_video_size;
    qint64 m_duration_ms = 0;

    bool m_paused = true;
    bool m_wait_first_playing = true;
    bool m_moved = false;         ///< The player has been played or sought since it was started.
    bool m_seek_to_start = false; ///< The preview shows the end of the range, so playing starts over.
    QTimer m_restart_timer;

    ResizableWidgetContainer* m_crop_container = nullptr;
    QPointer<crop_export_options> m_export_options;

    QMutex m_frame_lock;     // guards the next two against the player's thread
    QRect m_video_crop_rect; ///< The confirmed crop in pixels of the video; empty without one.
    bool m_display_shown = false;

    vlc_player m_player; // last, so that it stops first
};
