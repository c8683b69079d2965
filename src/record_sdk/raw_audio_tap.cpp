/*
 * Connects an audio_record to libobs's main mix on construction and disconnects it on destruction;
 * in between, on_audio() passes each block on unless paused.
 */
#include "record_sdk/raw_audio_tap.h"

#include <obs.h>

namespace {
constexpr size_t main_mix = 0;
}

raw_audio_tap::raw_audio_tap(const QString& path, int sample_rate, int bitrate_kbps)
{
    if (!m_audio_record.open(path.toStdString(), sample_rate, bitrate_kbps))
        return;
    // libobs converts to this layout before calling on_audio().
    audio_convert_info conversion{};
    conversion.samples_per_sec = static_cast<uint32_t>(sample_rate);
    conversion.format = AUDIO_FORMAT_FLOAT_PLANAR;
    conversion.speakers = SPEAKERS_STEREO;
    audio_output_connect(obs_get_audio(), main_mix, &conversion, on_audio, this);
}

raw_audio_tap::~raw_audio_tap()
{
    // Waits for a callback in progress, so the recorder needs no lock against its own destruction.
    audio_output_disconnect(obs_get_audio(), main_mix, on_audio, this);
}

void raw_audio_tap::on_audio(void* self, size_t, audio_data* data)
{
    auto* tap = static_cast<raw_audio_tap*>(self);
    // Blocks that arrive during a pause are dropped, not replaced by silence.
    if (!tap->m_raw_audio_paused)
        tap->m_audio_record.push_audio(data);
}
