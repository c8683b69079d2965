#include "platform/deskmedia/output/intake.h"

#include "platform/deskmedia/audio_encoder.h"
#include "platform/deskmedia/frame_clock.h"
#include "platform/deskmedia/module.h"

extern "C" {
#include <libavutil/imgutils.h>
}
#include <util/platform.h>

#include <algorithm>
#include <string>
#include <utility>

namespace deskmedia {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr int64_t ns_per_second = 1'000'000'000;

/// The bounds of the queue: about two seconds of 1080p, and about two minutes of sound.
constexpr size_t picture_budget_bytes = 192 << 20;
constexpr size_t max_queued_blocks = 6000;

/// libobs holds sound back for a few hundredths of a second. Whatever takes much longer is not coming.
constexpr std::chrono::seconds max_delivery_delay(3);

int64_t samples_in(uint64_t ns, uint32_t rate)
{
    return av_rescale(int64_t(ns), rate, ns_per_second);
}

/// Waits for the frame clock to begin a frame after a moment. When it lags, it fills the time until then with repeats
/// of an old picture, so a recording that ended at that moment would lack the last thing on the screen.
uint64_t just_before_next_capture(uint64_t moment, Deadline deadline)
{
    while (frame_clock::frame_time() <= moment && std::chrono::steady_clock::now() < deadline)
        os_sleep_ms(1);
    return std::max(moment + 1, frame_clock::frame_time()) - 1;
}

/// Says how many of the recording's frames repeat the picture before, and why, in one line.
void log_repeats(const Intake::Counts& counts, const PictureFeed::Late& late, const char* why_missing)
{
    const int64_t repeated = late.pictures + counts.repeated;
    if (!repeated)
        return;
    std::string why;
    if (late.pictures)
        why = std::to_string(late.pictures) + " as " + late.why;
    if (counts.repeated)
        why += (why.empty() ? "" : ", ") + std::to_string(counts.repeated) + " " + why_missing;
    blog(LOG_INFO, "[deskmedia] %lld of %lld frames %s the picture before: %s", static_cast<long long>(repeated),
         static_cast<long long>(counts.pictures), repeated == 1 ? "repeats" : "repeat", why.c_str());
}

FramePtr copy_sound(const audio_data& sound, int first, int count)
{
    FramePtr frame(av_frame_alloc());
    if (!frame || count <= 0)
        return {};
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = count;
    av_channel_layout_default(&frame->ch_layout, AudioEncoder::channels);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    av_samples_copy(frame->data, sound.data, 0, first, count, AudioEncoder::channels, AV_SAMPLE_FMT_FLTP);
    return frame;
}

} // namespace

Intake::Intake(const Format& format, PictureFeed* pictures)
    : m_format(format)
    , m_pictures(pictures)
    , m_frame_interval(format.width ? video_output_get_frame_time(obs_get_video()) : 1)
    , m_sample_rate(audio_output_get_sample_rate(obs_get_audio()))
    , m_timeline(os_gettime_ns(), {obs_get_video_frame_time(), m_frame_interval})
{
    audio_convert_info sound = {};
    sound.samples_per_sec = m_sample_rate;
    sound.format = AUDIO_FORMAT_FLOAT_PLANAR;
    sound.speakers = SPEAKERS_STEREO;
    audio_output_connect(obs_get_audio(), format.mix, &sound, callback<&Intake::receive_sound>, this);
    if (format.width)
        m_pictures->start([this](uint64_t time, const auto& make_picture) { receive_picture(time, make_picture); });
}

Intake::~Intake()
{
    close();
}

void Intake::set_paused(bool paused)
{
    const std::lock_guard lock(m_mutex);
    const uint64_t now = os_gettime_ns();
    if (paused) {
        m_timeline.pause(now);
        m_pause_to_mark = now;
        mark_pause_when_complete();
    } else {
        // A pause this short is not worth a mark: the pictures go on.
        m_timeline.resume(now);
        m_pause_to_mark.reset();
    }
}

void Intake::mark_pause_when_complete()
{
    if (!m_pause_to_mark || m_sound_time < *m_pause_to_mark || (m_format.width && m_picture_time < *m_pause_to_mark))
        return;
    m_pause_to_mark.reset();
    if (FramePtr mark{av_frame_alloc()})
        m_queue.push_back(std::move(mark));
    m_changed.notify_all();
}

void Intake::finish(std::optional<uint64_t> moment)
{
    const Deadline deadline = std::chrono::steady_clock::now() + max_delivery_delay;
    const uint64_t asked = moment.value_or(os_gettime_ns());
    // The screen is read a little before each frame, so the frame after the next is the first whose picture is surely
    // read after that moment.
    const uint64_t end =
        m_format.width ? just_before_next_capture(just_before_next_capture(asked, deadline) + 1, deadline) : asked;
    {
        std::unique_lock lock(m_mutex);
        m_timeline.stop(end);
        m_changed.wait_until(lock, deadline, [this] { return m_closed || has_everything(); });
    }
    close();
}

void Intake::abandon()
{
    close();
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
}

size_t Intake::queued_pictures()
{
    const std::lock_guard lock(m_mutex);
    return m_queued_pictures;
}

FramePtr Intake::take()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || !m_queue.empty(); });
    if (m_queue.empty())
        return {};
    FramePtr frame = std::move(m_queue.front());
    m_queue.pop_front();
    if (is_picture(*frame))
        --m_queued_pictures;
    return frame;
}

void Intake::receive_picture(uint64_t time, const std::function<FramePtr()>& make_picture)
{
    const auto numbers = claim_frame_number(time);
    FramePtr frame = numbers ? make_picture() : nullptr;

    const std::lock_guard lock(m_mutex);
    if (frame) {
        // libobs's clock goes on while its tick is held up, and the frames that it skipped would be holes in the
        // file: the picture before takes their place, so that the file has a constant rate.
        const auto [number, last] = *numbers;
        for (int64_t skipped = last + 1; m_last_picture && skipped < number; ++skipped) {
            if (FramePtr repeat{av_frame_clone(m_last_picture.get())}) {
                repeat->pts = skipped;
                m_queue.push_back(std::move(repeat));
                ++m_queued_pictures;
                ++m_pictures_queued;
                ++m_repeated_pictures;
            }
        }
        frame->pts = number;
        m_last_picture.reset(av_frame_clone(frame.get()));
        m_queue.push_back(std::move(frame));
        ++m_queued_pictures;
        ++m_pictures_queued;
    }
    m_picture_time = time + m_frame_interval;
    mark_pause_when_complete();
    m_changed.notify_all();
}

std::optional<std::pair<int64_t, int64_t>> Intake::claim_frame_number(uint64_t time)
{
    const std::lock_guard lock(m_mutex);
    // However late the first picture comes, the recording opens with it.
    if (m_last_frame_number < 0 && time >= m_timeline.begin())
        return std::pair<int64_t, int64_t>(m_last_frame_number = 0, 0);

    const std::vector<Timeline::Span> spans = m_timeline.recorded(time, time + 1);
    if (spans.empty())
        return {};
    const auto number = int64_t(spans.front().position / m_frame_interval);
    if (number <= m_last_frame_number)
        return {};
    if (m_queued_pictures * m_format.width * m_format.height * 3 / 2 > picture_budget_bytes) {
        ++m_dropped_pictures;
        return {};
    }
    return std::pair(number, std::exchange(m_last_frame_number, number));
}

Intake::Counts Intake::counts() const
{
    const std::lock_guard lock(m_mutex);
    return {m_pictures_queued, m_repeated_pictures, m_dropped_pictures};
}

void Intake::receive_sound(size_t, audio_data* sound)
{
    const std::lock_guard lock(m_mutex);
    m_sound_time = sound->timestamp + audio_frames_to_ns(m_sample_rate, sound->frames);
    for (const Timeline::Span& span : m_timeline.recorded(sound->timestamp, m_sound_time)) {
        if (m_queue.size() - m_queued_pictures >= max_queued_blocks)
            break;
        const int64_t first = samples_in(span.begin - sound->timestamp, m_sample_rate);
        const int64_t last = std::min<int64_t>(samples_in(span.end - sound->timestamp, m_sample_rate), sound->frames);
        if (FramePtr frame = copy_sound(*sound, int(first), int(last - first))) {
            frame->pts = samples_in(span.position, m_sample_rate);
            m_queue.push_back(std::move(frame));
        }
    }
    mark_pause_when_complete();
    m_changed.notify_all();
}

bool Intake::has_everything() const
{
    const uint64_t end = m_timeline.end().value();
    return m_sound_time >= end && (!m_format.width || m_picture_time >= end);
}

void Intake::close()
{
    // libobs calls us with its own locks held, so ours must be free here.
    std::call_once(m_disconnected, [this] {
        audio_output_disconnect(obs_get_audio(), m_format.mix, callback<&Intake::receive_sound>, this);
        if (m_format.width)
            m_pictures->stop();
        const Counts counts = this->counts();
        if (counts.dropped)
            blog(LOG_WARNING, "[deskmedia] the encoder fell behind: %lld frames were dropped",
                 static_cast<long long>(counts.dropped));
        if (m_format.width)
            log_repeats(counts, m_pictures->late_pictures(), m_pictures->why_frames_go_missing());
    });
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

} // namespace deskmedia
