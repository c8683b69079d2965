#include "record_file_manage/record_crop/thumbnail_walker.h"

// libvlc does not say when a seek has brought its frame, and repeats the old one meanwhile. So a changed picture is
// the sign, and where the video stands still, the passing of some time.
// A player paused before its first picture shows none after a seek either, so the pause waits for that picture.

namespace {
constexpr int patience_ms = 1500;
constexpr int bytes_per_pixel = 4;
} // namespace

thumbnail_walker::thumbnail_walker(const QString& path, int count, QObject* parent) : QObject(parent), m_count(count)
{
    m_patience.setInterval(patience_ms);
    connect(&m_patience, &QTimer::timeout, this, &thumbnail_walker::on_seek);
    connect(&m_thumb_player, &vlc_player::sig_snapshot, this,
            [this](const QImage& image) { emit sig_thumbnail(m_thumb_index, image); });

    m_thumb_player.set_event_callback([this](vlc_event event, float) { on_thumb_player_event(event); });
    m_thumb_player.set_frame_callback([this](const unsigned char* data, int width, int height) {
        QMetaObject::invokeMethod(this, [this, hash = qHashBits(data, size_t(width) * height * bytes_per_pixel)] {
            m_frame_hash = hash;
            if (!std::exchange(m_pause_asked, true))
                m_thumb_player.set_pause(true);
            take_if_new();
        });
    });
    m_thumb_player.start_play(path);
}

thumbnail_walker::~thumbnail_walker() = default;

void thumbnail_walker::on_thumb_player_event(vlc_event event)
{
    if (event == vlc_event::paused || event == vlc_event::end_reached) {
        m_paused = true;
        m_patience.start();
        take_if_new();
    }
}

void thumbnail_walker::take_if_new()
{
    if (m_paused && m_frame_hash != m_taken_hash)
        on_seek();
}

void thumbnail_walker::on_seek()
{
    m_taken_hash = m_frame_hash;
    m_thumb_player.request_snapshot();
    if (++m_thumb_index < m_count) {
        m_thumb_player.set_seek(float(m_thumb_index) / float(m_count));
        m_patience.start();
        return;
    }
    m_paused = false;
    m_patience.stop();
    m_thumb_player.stop_play();
}
