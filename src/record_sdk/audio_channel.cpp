/*
 * Puts one audio device into a fixed libobs output channel, with a fader, a level meter and up to
 * two filters attached. open builds this chain and close takes it down in reverse dependency
 * order. Level readings come back through a static callback that gets the object as its opaque
 * pointer. Both filters share one pair of helpers, which work on whichever slot they are handed.
 */
#include "record_sdk/audio_channel.h"

#include <glog/logging.h>

namespace {

constexpr int noise_suppress_level_db = -30;

size_t device_count(obs_properties_t* properties)
{
    return obs_property_list_item_count(obs_properties_get(properties, deskmedia::key::device_id));
}

OBSDataAutoRelease gain_settings(int db)
{
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_double(settings, deskmedia::key::db, db);
    return settings;
}

} // namespace

audio_channel::audio_channel(const kind& which, level_callback on_level)
    : m_kind(which)
    , m_on_level(std::move(on_level))
{
}

audio_channel::~audio_channel()
{
    close();
}

// The map is keyed by display name, so of two devices with the same name the one listed later
// remains.
void audio_channel::list_devices(const QString& source_id, QMap<QString, QString>* out)
{
    const obs_properties_ptr properties(obs_get_source_properties(qUtf8Printable(source_id)));
    LOG(INFO) << (source_id == microphone_source_id ? "microphone count:" : "speaker count:")
              << device_count(properties.get());
    for_each_list_item(properties.get(), deskmedia::key::device_id, [out](obs_property_t* list, size_t index) {
        const char* id = obs_property_list_item_string(list, index);
        QString name = obs_property_list_item_name(list, index);
        if (name == "Default" || name == "default")
            name = QStringLiteral("Default Device");
        out->insert(name, id);
        LOG(INFO) << "dev_name:" << qUtf8Printable(name) << "id:" << id;
    });
    LOG(INFO) << std::string(32, '-');
}

bool audio_channel::has_devices(const char* source_id)
{
    // The temporary owner lives until the end of the full expression, so the properties are freed
    // only after the count was read.
    return device_count(obs_properties_ptr(obs_get_source_properties(source_id)).get()) > 0;
}

bool audio_channel::open(const QString& device_id)
{
    // Has to come before close(), so that a refusal leaves the current device running.
    if (!has_devices(m_kind.source_id))
        return false;
    close();

    const OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, deskmedia::key::device_id, qUtf8Printable(device_id));
    m_source = obs_source_create(m_kind.source_id, m_kind.source_name, settings, nullptr);
    obs_set_output_source(m_kind.output_channel, m_source);

    m_fader.reset(obs_fader_create(OBS_FADER_LOG));
    obs_fader_attach_source(m_fader.get(), m_source);
    m_volmeter.reset(obs_volmeter_create(OBS_FADER_LOG));
    // The meter keeps the bare this pointer until it is destroyed, so the object must stay at its
    // address while the device is open.
    obs_volmeter_add_callback(m_volmeter.get(), report_level, this);
    obs_volmeter_attach_source(m_volmeter.get(), m_source);
    return true;
}

void audio_channel::close()
{
    if (!is_open())
        return;
    // The meter goes first, so that no level reading arrives during the rest. The filters must go
    // before m_source is cleared, because remove_filter detaches them from it.
    m_volmeter.reset();
    m_fader.reset();
    obs_set_output_source(m_kind.output_channel, nullptr);
    remove_filters();
    m_source = nullptr;
}

void audio_channel::set_volume(float value)
{
    // full_volume becomes a deflection of 1.0 and half of it 0.5. The fader is logarithmic, so 0.5
    // does not halve the amplitude; volume_multiplier reads back the linear factor that results.
    if (is_open())
        obs_fader_set_deflection(m_fader.get(), value / full_volume);
}

float audio_channel::volume_multiplier() const
{
    return is_open() ? obs_source_get_volume(m_source) : 0;
}

void audio_channel::set_muted(bool muted)
{
    if (is_open())
        obs_source_set_muted(m_source, muted);
}

bool audio_channel::is_muted() const
{
    return is_open() && obs_source_muted(m_source);
}

void audio_channel::add_noise_suppression()
{
    const OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_int(settings, deskmedia::key::suppress_level, noise_suppress_level_db);
    add_filter(m_noise_filter, deskmedia::id::noise_suppress_filter, "noise_suppress", settings);
}

void audio_channel::remove_noise_suppression()
{
    remove_filter(m_noise_filter);
}

void audio_channel::add_gain(int db)
{
    add_filter(m_gain_filter, deskmedia::id::gain_filter, "gain", gain_settings(db));
}

void audio_channel::remove_gain()
{
    remove_filter(m_gain_filter);
}

void audio_channel::set_gain(int db)
{
    // Changes the filter in place and never creates one; add_gain puts a new filter into the slot
    // instead.
    if (m_gain_filter)
        obs_source_update(m_gain_filter, gain_settings(db));
}

void audio_channel::remove_filters()
{
    remove_noise_suppression();
    remove_gain();
}

void audio_channel::report_level(void* self, const float*, const float* peak, const float*)
{
    // Passes on the peak of the first channel only.
    static_cast<audio_channel*>(self)->m_on_level(peak[0]);
}

void audio_channel::add_filter(OBSSourceAutoRelease& slot, const char* type, const char* name, obs_data_t* settings)
{
    if (!is_open())
        return;
    // Emptying the slot first makes a repeated call replace the filter instead of stacking a
    // second one on the source.
    remove_filter(slot);
    slot = obs_source_create_private(type, name, settings);
    obs_source_filter_add(m_source, slot);
}

void audio_channel::remove_filter(OBSSourceAutoRelease& slot)
{
    // A filled slot implies a live m_source: add_filter fills slots only while open, and close
    // empties them before it drops the source.
    if (slot)
        obs_source_filter_remove(m_source, slot);
    slot = nullptr;
}
