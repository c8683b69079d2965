#pragma once

#include "record_sdk/engine_types.h"
#include "record_sdk/guarded_callback.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <qwindowdefs.h>

#include <functional>
#include <memory>

/// The recording engine: the one door to libobs, its scene, the sound devices and the current recording.
/// Call it on the GUI thread. Before init(), after a failed init() and after shutdown() operations do nothing.
class obs_manage : public QObject
{
    Q_OBJECT

public:
    static obs_manage* instance();

    void init();
    /// Finishes the recording, closes the devices and stops libobs. Runs by itself when the application quits.
    void shutdown();
    bool is_running() const;

    // Video and sound format. Sizes are device pixels; the frame rate comes from the settings.

    /// Answers a libobs reset code, 0 on success. The base size is the canvas, which is scaled to the output size.
    int reset_video(int output_width, int output_height, int base_width, int base_height);
    int reset_audio();
    void get_video_info(obs_video_info* info) const;
    /// Both are 0 until the source has a picture.
    void get_source_size(obs_source_t* source, int* width, int* height) const;
    /// Starts an I420 conversion of the output at that size. The callback is only kept: no frame reaches it yet.
    void set_raw_video_callback(frame_callback callback, int width, int height);
    obs_scene_t* scene() const;

    // Recording

    /// Both answer whether the file really opened. A recording that is still running is finished first.
    bool start_record(int quality, int audio_bitrate_kbps, const QString& path);
    bool start_audio_record(const QString& path, int sample_rate, int audio_bitrate_kbps);
    /// Returns at once; sig_record_stopped follows when the file is closed.
    void stop_record();
    /// Stops too, but blocks until the file is closed.
    void finish_record();
    void pause_record(bool pause);
    /// True from a successful start until the file is closed or the output has failed.
    bool is_recording() const;
    /// While a recording of the picture runs, its scene and canvas are its own: what would change them, from a source
    /// added to a reset of the video, does nothing, and only the recorded area may move (set_monitor_pos).
    bool is_scene_fixed() const;
    /// The size of the recording's file, with what is encoded and waits to go into it.
    quint64 get_record_size_bytes() const;
    /// The recording's time: from the start of its file, without its pauses, on a steady clock. Once the file is
    /// closed, what it reached; 0 before the first recording.
    qint64 get_recorded_ms() const;
    int get_free_space_mb(const QString& path) const;
    /// A value of hw_encoder_type.
    int get_hw_encoder_type() const;
    QStringList get_hw_encoders() const;
    /// Saves the canvas to path a few frames later, enters it into the library and shows a thumbnail.
    void take_screenshot(const QString& path);
    /// Calls `done` a few frames later with what the monitor shows, without the pointer and without the windows that
    /// are kept out of recordings; with a null picture when it cannot be read.
    void grab_monitor(int monitor, std::function<void(const QImage&)> done);

    // Screen. Monitor 0 is the primary screen; rectangles and points are desktop coordinates in device pixels.

    /// Windows Graphics Capture does not exist on the supported systems.
    bool is_wgc_supported() const { return false; }
    int capture_method() const { return m_capture_method; }
    obs_source_t* monitor_source() const;
    void get_monitors(QMap<QString, int>* out) const;
    void set_monitor_source(int monitor, int method, const QRect& rect);
    void set_monitor_pos(int x, int y);
    /// Moves the recorded area there as our windows over it go along, once they stand at their new place (after
    /// hold_monitor_picture()): no frame pairs the area's new place with a picture of them at the old one. `shown` is
    /// the window of theirs that the screen must show where it stands, as a compositing manager paints it a while
    /// later.
    void move_monitor_area_with_windows(QPoint desktop_point, WId shown);
    /// Our windows over the shown monitor go along with it when it moves: the source reads it only where they stand,
    /// and where the screen shows `shown`, one of them, there; for half a second at most after it has moved.
    void follow_monitor_with_windows(WId shown);
    /// Those windows set out for the monitor's new place: the picture is kept as it is until follow_monitor_move().
    void hold_monitor_picture();
    /// The shown monitor now lies `by` from where it was, and those windows stand there: the source reads it there,
    /// and the recorded area, which moves with it, stays the same part of it.
    void follow_monitor_move(QPoint by, WId shown);
    void remove_monitor_item();
    void add_monitor_crop(int left, int top, int right, int bottom);

    // Windows. `window` is a value of obs_window_list::windows; `single` picks the single- or the multi-window set.

    void get_windows(obs_window_list* out) const;
    /// Copies, so that windows can be removed while walking over them.
    obs_window_sources single_window_sources() const;
    obs_window_sources multi_window_sources() const;
    void add_window_source(const QString& window, bool single, int method, bool capture_cursor);
    void remove_window_source(const QString& window, bool single);
    bool set_window_source_visible(const QString& window, bool visible, bool single);
    void fit_item_to_screen(const QString& window, bool single);
    void stretch_item_to_screen(const QString& window, bool single);
    void reset_item_transform(const QString& window, bool single);
    QString get_selected_window_source() const;
    /// `move` is a value of window_move.
    void set_window_source_order(const QString& window, int move);

    // Camera

    void get_cameras(QList<camera_entry>* out) const;
    /// Answers whether the camera opened. `resolution` is a text such as "1280x720".
    bool open_camera(const QString& device_name, const QString& resolution, int fps);
    void close_camera();
    /// Called on the camera's thread. Once this returns, the callback it replaced is not running and never will.
    void set_camera_frame_callback(frame_callback callback);

    // Sound. Volumes run from 0 to full_volume; `save` also stores the choice in device_config.

    /// `source_id` is microphone_source_id or speaker_source_id; adds display name -> device id.
    void get_audio_devices(const QString& source_id, QMap<QString, QString>* out) const;
    bool has_audio_devices(const char* source_id) const;
    void set_speaker_device(const QString& device_id, bool save);
    void set_microphone_device(const QString& device_id, bool save);
    void remove_microphone(bool save);
    /// Whether a source of that side is open, and so in the mix of what is recorded, at whatever volume.
    bool has_microphone_source() const;
    bool has_speaker_source() const;
    void set_speaker_volume(float value, bool save);
    void set_microphone_volume(float value, bool save);
    /// The multiplier that the volume results in, 1 at full volume.
    float get_speaker_volume() const;
    float get_microphone_volume() const;
    void set_speaker_muted(bool muted);
    void set_microphone_muted(bool muted);
    bool is_speaker_muted() const;
    bool is_microphone_muted() const;

    /// Leaves exactly the gain and noise filters that the settings ask for.
    void apply_audio_filters(bool mic_on, bool speaker_on);
    void add_noise_suppression(bool mic);
    void remove_noise_suppression(bool mic);
    void add_gain_filter(bool mic, int db);
    void remove_gain_filter(bool mic);
    void set_gain_db(bool mic, double db);

    /// Called on a sound thread. Once these return, the callback they replaced is not running and never will.
    void set_speaker_level_callback(level_callback callback);
    void set_microphone_level_callback(level_callback callback);
    void set_raw_audio_paused(bool paused);

signals:
    /// The output broke (a full disk, say). What was written until then stays; sig_record_stopped follows.
    void sig_record_failed(const QString& reason);
    /// The file of a started recording is closed, whatever ended it.
    void sig_record_stopped(const QString& path);
    void sig_record_file_size(const QString& file, qlonglong size);
    /// Peak levels in dBFS, minus infinity for silence; emitted on a sound thread.
    void sig_speaker_volume(float val);
    void sig_microphone_volume(float val);
    /// The last moment to release libobs objects, such as a preview display.
    void sig_about_to_shut_down();

private:
    struct parts;

    /// The parts whose scene and canvas may be changed now; null while they are fixed or libobs is not running.
    parts* scene_to_change();

    obs_manage();
    ~obs_manage() override;

    const int m_capture_method = 0;
    frame_callback m_raw_video_callback;
    guarded_callback<frame_callback> m_camera_frame_callback;
    guarded_callback<level_callback> m_speaker_level_callback;
    guarded_callback<level_callback> m_mic_level_callback;
    std::unique_ptr<parts> m_parts; ///< null while libobs is not running
};
