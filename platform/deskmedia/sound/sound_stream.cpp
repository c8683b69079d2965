/*
 * Records a PulseAudio source and hands its sound to libobs, stamped with the time at which the
 * device captured it. The callbacks run while the server's main loop handles events: read() takes
 * the waiting blocks and asks for fresh timing now and then, note_timing() turns the answer into
 * an anchor that ties a stream position to a clock time, and deliver() counts frames from that
 * anchor. Blocks that come too late for libobs's mix pass through is_left_out(), which may open a
 * gap. No sound is delivered before the first anchor is known.
 */
#include "platform/deskmedia/sound/sound_stream.h"

#include "platform/deskmedia/deskmedia.h"

#include <util/platform.h>

#include <algorithm>

namespace deskmedia {
namespace {

constexpr pa_sample_spec sample_format = {PA_SAMPLE_FLOAT32NE, ClockFollower::sample_rate, ClockFollower::channels};
constexpr int64_t bytes_per_frame = sizeof(float) * ClockFollower::channels;
constexpr int64_t ns_per_us = 1000;

constexpr pa_usec_t block_length_us = 15'000;
constexpr int64_t timing_interval_ns = 100'000'000;

/// Longer than the jumps in a source's time that libobs smooths over, 70 ms.
constexpr int64_t shortest_gap_ns = 80'000'000;
/// A device whose sound comes late for this long does not catch up by a gap.
constexpr int64_t longest_gap_ns = 1'000'000'000;
constexpr int64_t ns_per_ms = 1'000'000;

int64_t now()
{
    return int64_t(os_gettime_ns());
}

// A block of 1024 frames at 48000 Hz lasts about 21.3 ms. Without a running mix the stream's own
// rate stands in, which also keeps a rate of 0 out of the division.
int64_t mix_held_back_ns()
{
    const audio_t* mix = obs_get_audio();
    const uint32_t rate = mix ? audio_output_get_sample_rate(mix) : 0;
    return av_rescale(mix_held_back_blocks * AUDIO_OUTPUT_FRAMES, 1'000'000'000, rate ? rate : sample_format.rate);
}

} // namespace

SoundStream::SoundStream(SoundServer& server, const std::string& device_source, obs_source_t* source)
    : m_device_source(device_source)
    , m_source(source)
    , m_mix_held_back_ns(mix_held_back_ns())
    , m_stream(pa_stream_new(server.context(), obs_source_get_name(source), &sample_format, nullptr))
{
    // The object then stays without a stream, and has_failed() tells the caller to try again. The
    // same holds when connecting fails below.
    if (!m_stream)
        return;
    pa_stream_set_read_callback(
        m_stream.get(), [](pa_stream*, size_t, void* self) { static_cast<SoundStream*>(self)->read(); }, this);

    constexpr auto server_default = uint32_t(-1);
    const pa_buffer_attr buffering = {server_default, server_default, server_default, server_default,
                                      uint32_t(pa_usec_to_bytes(block_length_us, &sample_format))};
    // When a device goes, the server would move the stream to any other: from an output to a microphone, too.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    // This only begins to connect. A refusal by the server shows later, in the stream's state that
    // has_failed() reads.
    if (pa_stream_connect_record(m_stream.get(), device_source.c_str(), &buffering, flags) < 0)
        m_stream.reset();
}

void SoundStream::close(pa_stream* stream)
{
    // The callbacks hold a bare pointer to the SoundStream, and the library may keep its own
    // reference to the stream for a while. They are taken away first, so that none can reach an
    // object that is gone.
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

bool SoundStream::has_failed() const
{
    return !m_stream || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream.get()));
}

void SoundStream::read()
{
    if (now() >= m_next_timing_request)
        request_timing();
    const void* data = nullptr;
    size_t bytes = 0;
    // A block with a size but no data is a hole in the recording; it is dropped like any other, or
    // the loop would meet it again. A size of 0 means that the buffer is empty, when there is
    // nothing to drop.
    while (pa_stream_peek(m_stream.get(), &data, &bytes) == 0 && bytes > 0) {
        // Sound whose time is not known yet is left out: libobs would hold on to a wrong first time.
        if (data && m_anchor)
            deliver(data, bytes);
        pa_stream_drop(m_stream.get());
    }
}

void SoundStream::request_timing()
{
    m_next_timing_request = now() + timing_interval_ns;
    pa_stream_set_latency_update_callback(
        m_stream.get(), [](pa_stream*, void* self) { static_cast<SoundStream*>(self)->note_timing(); }, this);
    // The answer comes through the callback in a later round of events, so nothing waits here.
    // Giving up the reference does not cancel the request.
    if (pa_operation* operation = pa_stream_update_timing_info(m_stream.get(), nullptr, nullptr))
        pa_operation_unref(operation);
}

void SoundStream::note_timing()
{
    const pa_timing_info* timing = pa_stream_get_timing_info(m_stream.get());
    if (!timing || timing->write_index_corrupt)
        return;
    // A microphone hands over what it heard a while ago; an output's monitor, what is still to be played.
    const int64_t age_us =
        int64_t(pa_timeval_age(&timing->timestamp)) + int64_t(timing->source_usec) - int64_t(timing->sink_usec);
    // If the timing is 2 ms old and a microphone's delay is 10 ms, the byte at write_index was
    // captured 12 ms ago. For a monitor with 30 ms still to be played, the age is 2 - 30 = -28 ms,
    // and the time lies 28 ms ahead.
    m_anchor = Anchor{timing->write_index, now() - age_us * ns_per_us};
}

void SoundStream::deliver(const void* data, size_t bytes)
{
    const pa_timing_info* timing = pa_stream_get_timing_info(m_stream.get());
    if (!timing)
        return;
    // read_index moves on only with pa_stream_drop(), so here it is still the position of this
    // block's first byte. The block may lie before the anchor: -480 frames at 48000 Hz give a time
    // 10 ms earlier than the anchor's.
    const int64_t frames_since_anchor = (timing->read_index - m_anchor->position) / bytes_per_frame;
    const int64_t captured = m_anchor->time + av_rescale(frames_since_anchor, 1'000'000'000, sample_format.rate);
    const auto block = m_clock.follow(static_cast<const float*>(data), int(bytes / bytes_per_frame), captured);
    if (block.frames == 0 || is_left_out(block.time))
        return;

    // libobs mixes in planes; handed over so, it needs no converter of its own for every block.
    obs_source_audio audio = {};
    for (int channel = 0; channel < ClockFollower::channels; ++channel) {
        std::vector<float>& plane = m_planes[size_t(channel)];
        plane.resize(size_t(block.frames));
        for (int frame = 0; frame < block.frames; ++frame)
            plane[size_t(frame)] = block.samples[frame * ClockFollower::channels + channel];
        audio.data[channel] = reinterpret_cast<const uint8_t*>(plane.data());
    }
    audio.frames = uint32_t(block.frames);
    audio.speakers = SPEAKERS_STEREO;
    audio.format = AUDIO_FORMAT_FLOAT_PLANAR;
    audio.samples_per_sec = sample_format.rate;
    audio.timestamp = uint64_t(block.time);
    obs_source_output_audio(m_source, &audio);
}

// Say the mix is held back by 60 ms. A block that is 70 ms late opens a gap at its time T. One at
// T + 20 ms that is only 50 ms late is left out too, since libobs would smooth over so short a
// gap; one at T + 80 ms that is in time ends it.
bool SoundStream::is_left_out(int64_t block_time)
{
    const int64_t late_by = now() - block_time;
    const bool late = late_by > m_mix_held_back_ns;
    if (!m_left_out_from) {
        // Set when a gap has reached its longest without the sound catching up. Late blocks then
        // pass as they are, until one that is in time clears this and a later delay may open a gap
        // again.
        m_late_throughout = m_late_throughout && late;
        if (!late || m_late_throughout)
            return false;
        m_left_out_from = block_time;
        m_latest = late_by;
        return true;
    }
    const int64_t left_out = block_time - *m_left_out_from;
    if (late && left_out < longest_gap_ns) {
        m_latest = std::max(m_latest, late_by);
        return true;
    }
    if (!late && left_out < shortest_gap_ns)
        return true;
    m_left_out_from.reset();
    m_late_throughout = late;
    if (late)
        blog(LOG_WARNING, "[deskmedia] the sound of %s comes more than %lld ms late: it may be heard after its picture",
             m_device_source.c_str(), static_cast<long long>(m_mix_held_back_ns / ns_per_ms));
    else
        blog(LOG_INFO,
             "[deskmedia] the sound of %s came up to %lld ms late: %lld ms of it are left out, so that what "
             "follows keeps its place",
             m_device_source.c_str(), static_cast<long long>(m_latest / ns_per_ms),
             static_cast<long long>(left_out / ns_per_ms));
    return false;
}

} // namespace deskmedia
