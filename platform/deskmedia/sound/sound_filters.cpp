/*
 * Changes sound in place as it passes through two libobs filters, one for gain and one for noise.
 * update() reduces a filter's settings to one atomic number, which filter() reads, so the two may
 * run on different threads. The noise filter keeps a separate Speex state for each channel, which
 * carries its history from one call to the next. register_sound_filters() hands both descriptions
 * to libobs.
 */
#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/handle.h"
#include "platform/deskmedia/module.h"

#include <speex/speex_preprocess.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace deskmedia {
namespace {

constexpr int default_suppression_db = -30;

size_t channel_count()
{
    return audio_output_get_channels(obs_get_audio());
}

/// libobs gives filters planar floats.
float* plane(obs_audio_data* audio, size_t channel)
{
    return reinterpret_cast<float*>(audio->data[channel]);
}

/// Makes a source louder or quieter by a number of decibels.
class GainFilter
{
public:
    static constexpr char display_name[] = "Gain";

    explicit GainFilter(obs_source_t*) {}

    // Decibels of amplitude: 20 dB gives 10^(20/20) = 10, -20 dB gives 0.1, and a setting of 0
    // leaves the sound as it is.
    void update(obs_data_t* settings) { m_factor = float(std::pow(10, obs_data_get_double(settings, key::db) / 20)); }

    obs_audio_data* filter(obs_audio_data* audio)
    {
        // Read once, so that a change of the setting in the middle cannot give the channels
        // different gains.
        const float factor = m_factor;
        for (size_t channel = 0; channel < channel_count(); ++channel) {
            if (float* samples = plane(audio, channel))
                std::for_each(samples, samples + audio->frames, [factor](float& sample) { sample *= factor; });
        }
        return audio;
    }

private:
    std::atomic<float> m_factor = 1;
};

/// Suppresses steady noise in one channel. Speex works on blocks of 10 ms, so the sound comes out a block later.
class Denoiser
{
public:
    explicit Denoiser(int sample_rate)
        : m_block(size_t(sample_rate / 100))
        , m_state(speex_preprocess_state_init(int(m_block.size()), sample_rate))
    {
    }

    // Calls need not match the block length, since m_position carries over: at 48000 Hz the block
    // is 480 samples, so a first call with 1024 runs Speex twice and ends at position 64.
    void process(float* samples, size_t count, int level_db)
    {
        constexpr float full_scale = 32767;
        speex_preprocess_ctl(m_state.get(), SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &level_db);
        for (size_t i = 0; i < count; ++i) {
            // Each new sample takes the place of a finished one.
            const auto fresh = spx_int16_t(std::clamp(samples[i], -1.0F, 1.0F) * full_scale);
            samples[i] = float(std::exchange(m_block[m_position], fresh)) / full_scale;
            m_position = (m_position + 1) % m_block.size();
            // The block is denoised only once it is full; the next round then hands out its
            // results while refilling it. What comes out first is the silence that m_block starts
            // with.
            if (m_position == 0)
                speex_preprocess_run(m_state.get(), m_block.data());
        }
    }

private:
    std::vector<spx_int16_t> m_block;
    size_t m_position = 0;
    Handle<SpeexPreprocessState, speex_preprocess_state_destroy> m_state;
};

/// Suppresses steady noise by up to a number of decibels.
class NoiseFilter
{
public:
    static constexpr char display_name[] = "Noise suppression";

    explicit NoiseFilter(obs_source_t*)
    {
        // Speex adapts to the noise it has heard, so channels cannot share a state. The count is
        // fixed here, and filter() goes by it.
        while (m_channels.size() < channel_count())
            m_channels.emplace_back(int(audio_output_get_sample_rate(obs_get_audio())));
    }

    void update(obs_data_t* settings) { m_level_db = int(obs_data_get_int(settings, key::suppress_level)); }

    obs_audio_data* filter(obs_audio_data* audio)
    {
        for (size_t channel = 0; channel < m_channels.size(); ++channel) {
            if (float* samples = plane(audio, channel))
                m_channels[channel].process(samples, audio->frames, m_level_db);
        }
        return audio;
    }

private:
    std::vector<Denoiser> m_channels;
    std::atomic<int> m_level_db = default_suppression_db;
};

template <typename Filter>
obs_source_info describe_filter(const char* id)
{
    obs_source_info info = describe_source<Filter>(id, OBS_SOURCE_TYPE_FILTER, OBS_SOURCE_AUDIO);
    info.filter_audio = callback<&Filter::filter>;
    return info;
}

} // namespace

void register_sound_filters()
{
    const obs_source_info gain = describe_filter<GainFilter>(id::gain_filter);
    obs_register_source(&gain);

    obs_source_info noise = describe_filter<NoiseFilter>(id::noise_suppress_filter);
    noise.get_defaults = [](obs_data_t* settings) {
        obs_data_set_default_int(settings, key::suppress_level, default_suppression_db);
    };
    obs_register_source(&noise);
}

} // namespace deskmedia
