/*
 * Keeps the sound of a microphone or of the system flowing into a libobs source, from a thread
 * that the source owns. The settings reach update(), which starts a SoundCapture for the chosen
 * device. Its thread connects to the sound server, opens a SoundStream and then loops over
 * handle_events(), in which the stream hands its sound to libobs. Of what both threads use, only
 * m_stopped changes while the capture runs; the server's waits watch it too, which keeps the
 * destructor's join() short.
 */
#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/distinct_names.h"
#include "platform/deskmedia/module.h"
#include "platform/deskmedia/sound/sound_stream.h"

#include <chrono>
#include <thread>
#include <utility>

namespace deskmedia {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto retry_interval = 500ms;
constexpr char default_device_name[] = "Default";

/// A thread that keeps a device's sound flowing into a source. It outlasts the device and the sound server: the source
/// is silent while they are away, and goes on when they return.
class SoundCapture
{
public:
    SoundCapture(obs_source_t* source, SoundKind kind, std::string device_id)
        : m_source(source)
        , m_kind(kind)
        , m_device_id(std::move(device_id))
        , m_thread(&SoundCapture::run, this)
    {
    }

    ~SoundCapture()
    {
        m_stopped = true;
        m_thread.join();
    }

    const std::string& device_id() const { return m_device_id; }

private:
    void run()
    {
        while (!m_stopped) {
            if (SoundServer server(&m_stopped); server.is_connected())
                capture_from(server);
            // Waits in steps of 50 ms rather than 500 ms at once, so that the destructor is not
            // held up by a whole retry interval.
            for (const auto retry = Clock::now() + retry_interval; !m_stopped && Clock::now() < retry;)
                std::this_thread::sleep_for(retry_interval / 10);
        }
    }

    void capture_from(SoundServer& server)
    {
        server.watch_devices();
        std::optional<SoundStream> stream;
        // Starts at the clock's epoch, so the first pass of the loop opens a stream without
        // waiting. After that a missing or failed stream is tried again every 500 ms at most,
        // while a change of devices is followed at once.
        Clock::time_point next_retry;
        while (!m_stopped && server.is_connected()) {
            const bool needs_stream = !stream || stream->has_failed();
            if (server.take_device_change() || (needs_stream && Clock::now() >= next_retry)) {
                follow_device(server, stream);
                next_retry = Clock::now() + retry_interval;
            }
            server.handle_events();
        }
        if (!m_stopped)
            blog(LOG_WARNING, "[deskmedia] the sound server has gone; waiting for it to return");
    }

    void follow_device(SoundServer& server, std::optional<SoundStream>& stream)
    {
        const auto device = choose_device(server.devices(m_kind), m_kind, m_device_id);
        const std::string wanted = device ? device->source : "";
        // A cancelled wait may have cut the device list short, so nothing is concluded from it
        // once the thread is to stop. A working stream that already records the wanted source is
        // left alone, as reopening it would break the sound.
        if (m_stopped || (stream && !stream->has_failed() && stream->device_source() == wanted))
            return;
        // The old stream is closed before the new one opens, so that two never feed the source
        // together.
        stream.reset();
        if (device)
            stream.emplace(server, wanted, m_source);
        // Holds no value at first, which differs even from an empty name: a device that is missing
        // from the start is logged once as "nothing", and the retries that follow stay quiet.
        if (std::exchange(m_reported_device, wanted) != wanted)
            blog(LOG_INFO, "[deskmedia] \"%s\" records %s", m_device_id.c_str(), device ? wanted.c_str() : "nothing");
    }

    obs_source_t* const m_source;
    const SoundKind m_kind;
    const std::string m_device_id;
    std::optional<std::string> m_reported_device;
    std::atomic<bool> m_stopped = false;
    // Must stay the last member: the thread starts in the constructor and uses the others at once.
    std::thread m_thread;
};

/// The libobs source of a microphone or of the system sound.
template <SoundKind Kind>
class SoundSource
{
public:
    static constexpr const char* display_name = Kind == SoundKind::microphone ? "Microphone" : "System sound";

    explicit SoundSource(obs_source_t* source) : m_source(source) {}

    void update(obs_data_t* settings)
    {
        const std::string chosen = obs_data_get_string(settings, key::device_id);
        const std::string device_id = chosen.empty() ? default_device : chosen;
        // A change of settings that leaves the device as it was does not interrupt the sound.
        // Otherwise emplace() destroys the old capture first, which joins its thread, before the
        // new one starts.
        if (!m_capture || m_capture->device_id() != device_id)
            m_capture.emplace(m_source, Kind, device_id);
    }

    /// Without any device the list is empty: there is no default to offer.
    static obs_properties_t* properties(void*)
    {
        obs_properties_t* properties = obs_properties_create();
        obs_property_t* list =
            obs_properties_add_list(properties, key::device_id, "Device", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_STRING);
        const std::vector<SoundDevice> devices = SoundServer().devices(Kind);
        DistinctNames names;
        if (!devices.empty())
            obs_property_list_add_string(list, names.add(default_device_name).c_str(), default_device);
        for (const SoundDevice& device : devices)
            obs_property_list_add_string(list, names.add(device.description).c_str(), device.id.c_str());
        return properties;
    }

private:
    obs_source_t* const m_source;
    std::optional<SoundCapture> m_capture;
};

template <SoundKind Kind>
void register_capture(const char* id)
{
    obs_source_info info =
        describe_source<SoundSource<Kind>>(id, OBS_SOURCE_TYPE_INPUT, OBS_SOURCE_AUDIO | OBS_SOURCE_DO_NOT_DUPLICATE);
    info.get_defaults = [](obs_data_t* settings) {
        obs_data_set_default_string(settings, key::device_id, default_device);
    };
    info.get_properties = SoundSource<Kind>::properties;
    obs_register_source(&info);
}

} // namespace

void register_sound_sources()
{
    register_capture<SoundKind::microphone>(id::input_capture);
    register_capture<SoundKind::system_sound>(id::output_capture);
}

} // namespace deskmedia
