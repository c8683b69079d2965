/*
 * Lists the devices that PulseAudio can record from, watches for changes and picks a device by its
 * id. The main loop has no thread of its own here: callbacks run while handle_events() dispatches,
 * on the caller's thread. Calls that need an answer therefore start an operation and hand it to
 * complete(), which keeps the loop turning through wait_until() until the operation ends, the wait
 * is cancelled or time runs out.
 */
#include "platform/deskmedia/sound/sound_server.h"

#include "platform/deskmedia/deskmedia.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace deskmedia {
namespace {

// Counts for each wait, so devices(), which makes two, may take up to about ten seconds.
constexpr std::chrono::seconds answer_timeout(5);
constexpr int poll_timeout_us = 50'000;

struct Listing {
    SoundKind kind;
    std::string default_id;
    std::vector<SoundDevice> devices;

    // default_id must be known by now, as the comparison is made when the device is added. A sink
    // without a monitor has nothing to record from and is left out.
    void add(const char* id, const char* description, const char* source)
    {
        if (id && source)
            devices.push_back({id, description ? description : id, source, default_id == id});
    }
};

void note_default(pa_context*, const pa_server_info* server, void* data)
{
    auto& listing = *static_cast<Listing*>(data);
    if (!server)
        return;
    const char* id = listing.kind == SoundKind::microphone ? server->default_source_name : server->default_sink_name;
    listing.default_id = id ? id : "";
}

void note_microphone(pa_context*, const pa_source_info* source, int, void* data)
{
    if (source && source->monitor_of_sink == PA_INVALID_INDEX)
        static_cast<Listing*>(data)->add(source->name, source->description, source->name);
}

void note_output(pa_context*, const pa_sink_info* sink, int, void* data)
{
    if (sink)
        static_cast<Listing*>(data)->add(sink->name, sink->description, sink->monitor_source_name);
}

} // namespace

SoundServer::SoundServer(const std::atomic<bool>* cancelled) : m_cancelled(cancelled), m_loop(pa_mainloop_new())
{
    if (m_loop)
        m_context.reset(pa_context_new(pa_mainloop_get_api(m_loop.get()), "Quelmo"));
    // A successful return only means that connecting has begun, so the constructor waits for the
    // ready state; without it, is_connected() is false and devices() gives an empty list.
    if (m_context && pa_context_connect(context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0)
        wait_until([this] { return is_connected(); });
}

void SoundServer::close(pa_context* context)
{
    pa_context_disconnect(context);
    pa_context_unref(context);
}

bool SoundServer::is_connected() const
{
    return m_context && pa_context_get_state(context()) == PA_CONTEXT_READY;
}

std::vector<SoundDevice> SoundServer::devices(SoundKind kind)
{
    Listing listing = {kind, {}, {}};
    // The server's defaults are asked for first because add() marks the default device. A failure
    // in either step drops the partial list.
    const bool answered =
        is_connected() && complete(pa_context_get_server_info(context(), note_default, &listing)) &&
        complete(kind == SoundKind::microphone ? pa_context_get_source_info_list(context(), note_microphone, &listing)
                                               : pa_context_get_sink_info_list(context(), note_output, &listing));
    return answered ? listing.devices : std::vector<SoundDevice>();
}

void SoundServer::handle_events()
{
    if (pa_mainloop_prepare(m_loop.get(), poll_timeout_us) >= 0 && pa_mainloop_poll(m_loop.get()) >= 0)
        pa_mainloop_dispatch(m_loop.get());
}

void SoundServer::watch_devices()
{
    // A new default device arrives as a change event of the server, so it is let through; a new
    // volume is a change event of the source and is ignored.
    const auto note_change = [](pa_context*, pa_subscription_event_type_t event, uint32_t, void* changed) {
        // A device that merely changes (its volume, say) is of no interest.
        if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER ||
            (event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_CHANGE)
            *static_cast<bool*>(changed) = true;
    };
    pa_context_set_subscribe_callback(context(), note_change, &m_devices_changed);
    const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SOURCE);
    complete(pa_context_subscribe(context(), mask, nullptr, nullptr));
}

bool SoundServer::take_device_change()
{
    return std::exchange(m_devices_changed, false);
}

bool SoundServer::wait_until(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + answer_timeout;
    while (!condition()) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context())) || (m_cancelled && *m_cancelled) ||
            std::chrono::steady_clock::now() > deadline)
            return false;
        handle_events();
    }
    return true;
}

bool SoundServer::complete(pa_operation* started)
{
    const Handle<pa_operation, pa_operation_unref> operation(started);
    if (!operation)
        return false;
    // Cancelling keeps the callback from later writing through a data pointer that may be gone,
    // such as the listing local to devices().
    if (!wait_until([&] { return pa_operation_get_state(started) != PA_OPERATION_RUNNING; }))
        pa_operation_cancel(started);
    return pa_operation_get_state(started) == PA_OPERATION_DONE;
}

std::optional<SoundDevice> choose_device(const std::vector<SoundDevice>& devices, SoundKind kind, const std::string& id)
{
    const auto named =
        std::find_if(devices.begin(), devices.end(), [&](const auto& device) { return device.id == id; });
    if (named != devices.end())
        return *named;
    // A named microphone that is gone yields nothing instead of another microphone, while a
    // missing output falls back to the default one, or else to the first.
    if (devices.empty() || (kind == SoundKind::microphone && id != default_device))
        return {};
    // The default input may be an output's monitor, which is no microphone and not in the list.
    const auto usual =
        std::find_if(devices.begin(), devices.end(), [](const auto& device) { return device.is_default; });
    return usual != devices.end() ? *usual : devices.front();
}

} // namespace deskmedia
