#pragma once

#include "platform/deskmedia/av_handles.h"
#include "platform/deskmedia/output/picture_feed.h"
#include "platform/deskmedia/output/timeline.h"

#include <obs.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace deskmedia {

/// Takes the pictures and the sound of a recording from libobs and queues them for the encoding thread. libobs never
/// waits here: what does not fit into the queue is dropped.
class Intake
{
public:
    struct Format {
        int width = 0; ///< 0 for sound alone.
        int height = 0;
        size_t mix = 0;
    };

    /// Recording begins now. The pictures, when there are any, come from a feed of the format's size.
    Intake(const Format& format, PictureFeed* pictures);
    ~Intake();

    /// A pause is followed by a mark in the queue, once what came before it is queued: see is_write_out().
    void set_paused(bool paused);

    /// Ends the recording at a moment of os_gettime_ns(), by default now, and waits for what libobs has taken up to
    /// then and not yet delivered.
    void finish(std::optional<uint64_t> moment = {});

    /// Ends the recording and throws away what is queued.
    void abandon();

    /// Waits for the next I420 picture (stamped with its frame number) or block of planar float stereo (stamped with
    /// the number of its first sample). Null after the last.
    FramePtr take();

    static bool is_picture(const AVFrame& frame) { return frame.width > 0; }

    /// Those that wait to be taken.
    size_t queued_pictures();
    /// Whether it is the mark that asks for all that is encoded to be written out: nothing more comes for a while.
    static bool is_write_out(const AVFrame& frame) { return frame.width == 0 && frame.nb_samples == 0; }
    /// What became of the pictures, once the intake has finished.
    struct Counts {
        int64_t pictures = 0; ///< Queued, those below among them.
        int64_t repeated = 0; ///< Stand for frames of the feed's clock that brought no picture, as the one before.
        int64_t dropped = 0;  ///< Left out because the encoder fell behind.
    };
    Counts counts() const;

private:
    void receive_picture(uint64_t time, const std::function<FramePtr()>& make_picture);
    void receive_sound(size_t mix, audio_data* sound);
    /// The number that the picture of this moment gets, and the last one before it.
    std::optional<std::pair<int64_t, int64_t>> claim_frame_number(uint64_t time);
    bool has_everything() const;
    /// Queues the mark of a pause once all that came before the pause is queued.
    void mark_pause_when_complete();
    void close();

    const Format m_format;
    PictureFeed* const m_pictures;
    const uint64_t m_frame_interval;
    const uint32_t m_sample_rate;
    std::once_flag m_disconnected;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Timeline m_timeline;
    std::deque<FramePtr> m_queue;
    size_t m_queued_pictures = 0;
    uint64_t m_picture_time = 0; ///< How far libobs has delivered.
    uint64_t m_sound_time = 0;
    std::optional<uint64_t> m_pause_to_mark; ///< When the recording paused, until that is marked.
    int64_t m_last_frame_number = -1;
    FramePtr m_last_picture; ///< Stands in for frames that libobs's clock skips.
    int64_t m_pictures_queued = 0;
    int64_t m_repeated_pictures = 0;
    int64_t m_dropped_pictures = 0;
    bool m_closed = false;
};

} // namespace deskmedia
