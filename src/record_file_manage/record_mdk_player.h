#pragma once

#include "record_file_manage/play_volume.h"
#include "record_file_manage/vlc_player.h"
#include "utils/file_utils.h"
#include "vesk_core/MediaProbe.h"

#include <QFuture>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class music_background;
class video_display;

namespace Ui {
class record_mdk_playerClass;
}

/// The player page of the media library: the picture and the control bar under it, full screen, and screenshots.
class record_mdk_player : public QWidget
{
    Q_OBJECT

public:
    explicit record_mdk_player(QWidget* parent = nullptr);
    ~record_mdk_player() override;

    /// With `pause` the file rests on its first frame.
    void open_media(const QString& path, bool pause, bool show_display);
    void set_pause(bool pause);
    /// Stops, forgets the current file and leaves full screen.
    void stop_media();
    QString get_current_path() const { return m_current_path; }

public slots:
    /// Lets go of the file if it is the current one.
    void on_delete_media(const QString& path);
    /// Lets go of the file when its rename starts, and opens it when that has finished.
    void on_rename_media(const QString& path, bool finish);
    void on_clear_playlist();

signals:
    void sig_crop(QString path);
    /// A screenshot has been written.
    void sig_add_picture(QString path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_controls();
    QString playable_path(const QString& path);
    void probe_length();
    /// Takes the length from the probe that has finished; a file that it could not read is unplayable until libvlc
    /// plays it.
    void take_length(bool readable);
    void stop_probe();
    void set_length(qint64 milliseconds);
    void let_go();
    void show_idle();
    /// Idle, with a word that the file cannot be played.
    void show_unplayable();
    void show_kind();
    void lay_out_picture();
    void set_controls_enabled(bool on);
    void update_play_button(bool paused);

    void on_frame(unsigned char* rgb32, int width, int height);
    void on_player_event(vlc_event event, float value);
    void on_playing(qint64 length_ms);
    void on_set_slider(float value);
    void on_play_finish();
    void on_play_progress_change(int val);

    void on_click_play();
    void on_click_speed();
    void apply_speed();
    void on_click_crop();
    void on_click_volume();
    void on_play_volume_change(int val);
    void on_global_mouse_pos(QPoint point);

    // record_mdk_player_screen.cpp
    void connect_display();
    void on_player_full();
    void enter_full_screen();
    void leave_full_screen();
    void show_control_bar(bool visible);
    void on_click_capture();
    void on_screenshot_animation(const QString& path);

    std::unique_ptr<Ui::record_mdk_playerClass> ui;
    video_display* m_display = nullptr;
    play_volume* m_volume_popup = nullptr;
    music_background* m_full_screen_cover = nullptr;
    std::optional<QTemporaryDir> m_converted_pictures;
    vlc_player m_player;

    QString m_current_path;
    media_type m_type = media_video;
    qint64 m_length_ms = 0;
    int m_volume = play_volume::loudest;
    int m_volume_before_mute = play_volume::loudest;
    bool m_paused = true;           ///< What was asked for; libvlc follows a moment later.
    bool m_started = false;         ///< libvlc has begun to play the current file.
    bool m_follow_position = false; ///< The file has been let play, so its position moves the slider.
    QTimer m_probe_timer;
    std::unique_ptr<MediaProbe> m_probe; ///< Looks at the current file, while the interface goes on.
    QTimer m_probe_limit;
    QTimer m_release_timer;

    bool m_full_screen = false;
    bool m_bar_wanted = false;
    QPropertyAnimation m_bar_animation;
    QFuture<bool> m_capture_job;
    qint64 m_last_capture_time = 0; ///< Seconds since 1970.
};
