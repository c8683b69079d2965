#pragma once

#include "record_sdk/audio_record.h"

#include <atomic>

/// Feeds the engine's sound mix to an audio_record for as long as it lives.
class raw_audio_tap
{
public:
    raw_audio_tap(const QString& path, int sample_rate, int bitrate_kbps);
    ~raw_audio_tap();

    const audio_record& recorder() const { return m_audio_record; }
    void set_paused(bool paused) { m_raw_audio_paused = paused; }

private:
    static void on_audio(void* self, size_t mix, audio_data* data);

    audio_record m_audio_record;
    std::atomic_bool m_raw_audio_paused = false;
};
