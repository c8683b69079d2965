#include "record_file_manage/vlc_player.h"

#include "utils/glog_wrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <vlc/vlc.h>

#include <cstring>

namespace {

constexpr int bytes_per_pixel = 4;
constexpr int most_padding = 130; // what a decoder adds to a side of its buffers, at most
constexpr double ramp_step = 0.1;
constexpr int ramp_step_ms = 100;

constexpr libvlc_event_e watched_events[] = {
    libvlc_MediaPlayerSeekableChanged, libvlc_MediaPlayerEndReached,      libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerPlaying,         libvlc_MediaPlayerPaused,          libvlc_MediaPlayerMuted,
    libvlc_MediaPlayerUnmuted,         libvlc_MediaPlayerPositionChanged,
};

// Players and media keep the instance alive, so it may be released before them.
libvlc_instance_t* instance = nullptr;

/// libvlc offers the size of its decoder's buffers (1920 x 1090 for 1920 x 1080), and would stretch the picture to it.
QSize without_padding(const QSize& offered, libvlc_media_t* media)
{
    QSize size = offered;
    libvlc_media_track_t** tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count; ++i) {
        if (tracks[i]->i_type != libvlc_track_video)
            continue;
        const libvlc_video_track_t& video = *tracks[i]->video;
        QSize stated(int(video.i_width), int(video.i_height));
        if (video.i_orientation >= libvlc_video_orient_left_top)
            stated.transpose();
        const QSize padding = offered - stated;
        if (!stated.isEmpty() && padding.isValid() && qMax(padding.width(), padding.height()) <= most_padding)
            size = stated;
    }
    libvlc_media_tracks_release(tracks, count);
    return size;
}

/// The pictures whose length is not asked of libvlc. It gives the others, a bitmap among them, the length for which
/// it shows them, and the editor takes that as their length.
bool has_no_length(const QString& path)
{
    static const QStringList suffixes{"png", "jpg", "tiff"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

} // namespace

void vlc_player::releaser::operator()(libvlc_media_t* media) const
{
    libvlc_media_release(media);
}

void vlc_player::releaser::operator()(libvlc_media_player_t* player) const
{
    libvlc_media_player_release(player);
}

void vlc_player::init_libvlc()
{
    qDebug() << "vlc version:" << libvlc_get_version();
    qDebug() << "vlc path:" << QCoreApplication::applicationDirPath() + "/../Frameworks/plugins";
    if (!instance) {
        instance = libvlc_new(0, nullptr);
        LOG(INFO) << (instance ? "libvlc init suc" : "libvlc init failed");
    }
    const auto drop_message = [](void*, int, const libvlc_log_t*, const char*, va_list) {};
    if (instance)
        libvlc_log_set(instance, drop_message, nullptr);
}

void vlc_player::release_libvlc()
{
    if (instance)
        libvlc_release(std::exchange(instance, nullptr));
}

vlc_player::vlc_player() = default;

vlc_player::~vlc_player()
{
    if (m_player)
        stop_play();
}

void vlc_player::start_play(const QString& path)
{
    stop_play();
    m_current_path = path;
    if (instance)
        m_media.reset(libvlc_media_new_path(instance, QFile::encodeName(path)));
    if (m_media)
        m_player.reset(libvlc_media_player_new_from_media(m_media.get()));
    if (!m_player)
        return;

    set_volume(0);
    libvlc_video_set_callbacks(m_player.get(), on_lock, on_unlock, nullptr, this);
    libvlc_video_set_format_callbacks(m_player.get(), on_format, nullptr);
    for (const libvlc_event_e type : watched_events)
        libvlc_event_attach(libvlc_media_player_event_manager(m_player.get()), type, on_event, this);
    libvlc_media_player_play(m_player.get());
    LOG(INFO) << "vlc_start_play,path:" << path;
}

void vlc_player::stop_play()
{
    m_stopping = true;
    if (m_player)
        libvlc_media_player_stop(m_player.get());
    m_player.reset();
    m_media.reset();
    m_stopping = false;
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);

    const QMutexLocker lock(&m_frame_mutex);
    m_frame_buffer = std::vector<unsigned char>();
    m_frame_size = {};
    LOG(INFO) << "vlc_stop_play:";
}

void vlc_player::set_pause(bool pause)
{
    if (!m_player)
        return;
    libvlc_media_player_set_pause(m_player.get(), pause);
    LOG(INFO) << "pause---------------------------------------------" << pause;
}

void vlc_player::set_seek(float position)
{
    if (!m_player)
        return;
    libvlc_media_player_set_position(m_player.get(), std::clamp(position, 0.0f, 1.0f));
    LOG(INFO) << "set_seek" << position;
}

void vlc_player::set_volume(int volume)
{
    if (!m_player)
        return;
    libvlc_audio_set_volume(m_player.get(), volume);
    LOG(INFO) << "set_volume" << volume;
}

void vlc_player::set_rate(float rate)
{
    if (!m_player)
        return;
    libvlc_media_player_set_rate(m_player.get(), rate);
    LOG(INFO) << "set_rate" << rate;
}

int vlc_player::get_length() const
{
    if (!m_player || has_no_length(m_current_path))
        return 0;
    return int(libvlc_media_player_get_length(m_player.get()));
}

bool vlc_player::is_paused() const
{
    return !m_player || libvlc_media_player_get_state(m_player.get()) == libvlc_Paused;
}

QImage vlc_player::copy_frame() const
{
    const QMutexLocker lock(&m_frame_mutex);
    return QImage(m_frame_buffer.data(), m_frame_size.width(), m_frame_size.height(), QImage::Format_RGB32).copy();
}

bool vlc_player::snapshot(const QString& path) const
{
    const QImage frame = copy_frame();
    LOG(INFO) << "snapshot" << path;
    // A picture that cannot be written whole (a full disk) leaves no file.
    QSaveFile file(path);
    return !frame.isNull() && file.open(QIODevice::WriteOnly) &&
           frame.save(&file, qPrintable(QFileInfo(path).suffix())) && file.commit();
}

void vlc_player::request_snapshot()
{
    emit sig_snapshot(copy_frame());
}

void vlc_player::set_frame_callback(frame_callback callback)
{
    const QMutexLocker lock(&m_frame_mutex);
    m_frame_callback = std::move(callback);
}

void vlc_player::set_event_callback(event_callback callback)
{
    m_event_callback = std::move(callback);
}

unsigned vlc_player::on_format(void** self, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                               unsigned* lines)
{
    auto* player = static_cast<vlc_player*>(*self);
    const QSize size = without_padding({int(*width), int(*height)}, player->m_media.get());
    std::memcpy(chroma, "RV32", 4);
    *width = size.width();
    *height = lines[0] = size.height();
    pitches[0] = size.width() * bytes_per_pixel;

    const QMutexLocker lock(&player->m_frame_mutex);
    player->m_frame_size = size;
    player->m_frame_buffer.assign(size_t(pitches[0]) * lines[0], 0);
    return 1; // the number of buffers
}

void* vlc_player::on_lock(void* self, void** planes)
{
    auto* player = static_cast<vlc_player*>(self);
    player->m_frame_mutex.lock();
    planes[0] = player->m_frame_buffer.data();
    return nullptr;
}

void vlc_player::on_unlock(void* self, void* /*picture*/, void* const* /*planes*/)
{
    auto* player = static_cast<vlc_player*>(self);
    if (player->m_frame_callback)
        player->m_frame_callback(player->m_frame_buffer.data(), player->m_frame_size.width(),
                                 player->m_frame_size.height());
    player->m_frame_mutex.unlock();
}

void vlc_player::on_event(const libvlc_event_t* event, void* self)
{
    static_cast<vlc_player*>(self)->handle_event(*event);
}

void vlc_player::handle_event(const libvlc_event_t& event)
{
    const auto report = [this](vlc_event code, const char* log_line) {
        post(code);
        LOG(INFO) << log_line;
    };

    switch (event.type) {
    case libvlc_MediaPlayerPlaying: {
        const int length = int(libvlc_media_get_duration(m_media.get()));
        post(vlc_event::playing, float(length));
        LOG(INFO) << "vlc_playing,media duration" << length;
        break;
    }
    case libvlc_MediaPlayerPaused:
        return report(vlc_event::paused, "vlc_pause");
    case libvlc_MediaPlayerStopped:
        return report(vlc_event::stopped, "vlc_stop");
    case libvlc_MediaPlayerEndReached:
        ramp_to_end();
        return report(vlc_event::end_reached, "vlc_paly_eof");
    case libvlc_MediaPlayerMuted:
        return report(vlc_event::muted, "vlc_mute");
    case libvlc_MediaPlayerUnmuted:
        return report(vlc_event::unmuted, "vlc_unmuted");
    case libvlc_MediaPlayerPositionChanged:
        m_last_position = event.u.media_player_position_changed.new_position;
        return post(vlc_event::position_changed, m_last_position);
    case libvlc_MediaPlayerSeekableChanged:
        return post(vlc_event::seekable_changed);
    default:
        break;
    }
}

/// libvlc's last position falls short of the end; this walks the owner's slider the rest of the way.
void vlc_player::ramp_to_end()
{
    while (m_last_position < 1 && !m_stopping) {
        m_last_position = std::min(1.0f, float(m_last_position + ramp_step));
        post(vlc_event::position_changed, m_last_position);
        QThread::msleep(ramp_step_ms);
    }
}

void vlc_player::post(vlc_event event, float value)
{
    const auto deliver = [this, event, value] {
        if (const event_callback callback = m_event_callback) // a copy, as it may replace itself
            callback(event, value);
    };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}
