#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct libvlc_event_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

/// What a vlc_player reports. The value that comes with an event is 0 unless said otherwise.
enum class vlc_event {
    playing = 0, ///< with the length in milliseconds
    paused = 1,
    stopped = 2,
    end_reached = 3,
    muted = 4,
    unmuted = 5,
    position_changed = 6, ///< with the position, from 0 to 1
    seekable_changed = 7,
};

/// Plays one file at a time through libvlc, and hands out its frames; it draws nothing itself.
/// GUI thread only, except for snapshot(). While idle, the setters do nothing.
class vlc_player : public QObject
{
    Q_OBJECT

public:
    /// Gets B G R X pixels on a thread of libvlc. It must copy what it needs, and not call the player.
    using frame_callback = std::function<void(unsigned char* data, int width, int height)>;
    using event_callback = std::function<void(vlc_event event, float value)>;

    /// The one instance that all players share. Without it they stay idle.
    static void init_libvlc();
    static void release_libvlc();

    vlc_player();
    ~vlc_player() override;

    /// Every file starts silent: set the volume once it plays.
    void start_play(const QString& path);
    void stop_play();

    void set_pause(bool pause);
    /// From 0 to 1.
    void set_seek(float position);
    /// In percent of the file's own level.
    void set_volume(int volume);
    void set_rate(float rate);

    /// In milliseconds; 0 for a picture and while idle, -1 while it is not known.
    int get_length() const;
    /// Also true while idle.
    bool is_paused() const;

    /// Writes the current frame in the format that the suffix names. Answers whether a file was written.
    bool snapshot(const QString& path) const;
    /// Emits sig_snapshot.
    void request_snapshot();

    /// Once these return, the previous callback is not called any more.
    void set_frame_callback(frame_callback callback);
    /// The callback runs on the GUI thread. It hears nothing of a file that has been stopped or replaced.
    void set_event_callback(event_callback callback);

signals:
    /// A copy of the current frame; null while there is none.
    void sig_snapshot(QImage image);

private:
    struct releaser {
        void operator()(libvlc_media_t* media) const;
        void operator()(libvlc_media_player_t* player) const;
    };

    QImage copy_frame() const;

    // Called on libvlc's threads.
    static unsigned on_format(void** self, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                              unsigned* lines);
    static void* on_lock(void* self, void** planes);
    static void on_unlock(void* self, void* picture, void* const* planes);
    static void on_event(const libvlc_event_t* event, void* self);
    void handle_event(const libvlc_event_t& event);
    void ramp_to_end();
    void post(vlc_event event, float value = 0);

    std::unique_ptr<libvlc_media_t, releaser> m_media;
    std::unique_ptr<libvlc_media_player_t, releaser> m_player;
    QString m_current_path;
    event_callback m_event_callback;
    std::atomic<float> m_last_position{0};
    std::atomic<bool> m_stopping{false};

    mutable QMutex m_frame_mutex; // guards the next three
    QSize m_frame_size;
    std::vector<unsigned char> m_frame_buffer;
    frame_callback m_frame_callback;
};
