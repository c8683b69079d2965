#pragma once

#include "record_file_manage/vlc_player.h"

#include <QTimer>

/// Steps a silent, paused player through a video, and hands out the frames at evenly spaced places.
class thumbnail_walker : public QObject
{
    Q_OBJECT

public:
    thumbnail_walker(const QString& path, int count, QObject* parent);
    ~thumbnail_walker() override;

signals:
    void sig_thumbnail(int index, QImage image);

private:
    void on_thumb_player_event(vlc_event event);
    void take_if_new();
    void on_seek();

    const int m_count;
    int m_thumb_index = 0;
    bool m_pause_asked = false;
    bool m_paused = false;
    uint m_frame_hash = 0; ///< Of the latest frame.
    uint m_taken_hash = 0;
    QTimer m_patience;
    vlc_player m_thumb_player;
};
