#pragma once

#include "record_sdk/engine_types.h"
#include "record_sdk/obs_utils.h"

/// One of the two sounds in the mix: a device with its fader, level meter and filters.
/// Without a device, volume and filter operations do nothing.
class audio_channel
{
public:
    struct kind {
        const char* source_id;
        const char* source_name;
        uint32_t output_channel;
    };
    static constexpr kind speaker{speaker_source_id, "speaker_output", 1};
    static constexpr kind microphone{microphone_source_id, "mic-input", 3};

    /// `on_level` is called on the device's thread.
    audio_channel(const kind& which, level_callback on_level);
    ~audio_channel();

    /// Adds display name -> device id for the devices of a source type.
    static void list_devices(const QString& source_id, QMap<QString, QString>* out);
    static bool has_devices(const char* source_id);

    /// Replaces the device, at full volume and without filters. False, and no change, when the system has none.
    bool open(const QString& device_id);
    void close();
    bool is_open() const { return m_source != nullptr; }

    void set_volume(float value);
    float volume_multiplier() const;
    void set_muted(bool muted);
    bool is_muted() const;

    void add_noise_suppression();
    void remove_noise_suppression();
    void add_gain(int db);
    void remove_gain();
    void set_gain(int db);
    void remove_filters();

private:
    static void report_level(void* self, const float* magnitude, const float* peak, const float* input_peak);
    void add_filter(OBSSourceAutoRelease& slot, const char* type, const char* name, obs_data_t* settings);
    void remove_filter(OBSSourceAutoRelease& slot);

    const kind m_kind;
    const level_callback m_on_level;
    OBSSourceAutoRelease m_source;
    OBSSourceAutoRelease m_noise_filter;
    OBSSourceAutoRelease m_gain_filter;
    obs_fader_ptr m_fader;
    obs_volmeter_ptr m_volmeter;
};
