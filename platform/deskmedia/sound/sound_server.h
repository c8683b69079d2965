#pragma once

#include "platform/deskmedia/handle.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace deskmedia {

enum class SoundKind { microphone, system_sound };

struct SoundDevice {
    std::string id;
    std::string description;
    std::string source; ///< What to record from: the microphone itself, or an output's monitor.
    bool is_default = false;
};

/// A connection to PulseAudio or PipeWire for one thread. No call waits for more than a few seconds.
class SoundServer
{
public:
    /// Every wait ends soon after `cancelled` is set.
    explicit SoundServer(const std::atomic<bool>* cancelled = nullptr);

    bool is_connected() const;
    pa_context* context() const { return m_context.get(); }

    /// Empty when the server does not answer.
    std::vector<SoundDevice> devices(SoundKind kind);

    /// Handles what the server sends, waiting a short while for it.
    void handle_events();

    /// Asks to be told when devices come or go or the default changes; take_device_change() tells.
    void watch_devices();
    bool take_device_change();

private:
    static void close(pa_context* context);
    bool wait_until(const std::function<bool()>& condition);
    bool complete(pa_operation* started);

    const std::atomic<bool>* const m_cancelled;
    Handle<pa_mainloop, pa_mainloop_free> m_loop;
    Handle<pa_context, close> m_context;
    bool m_devices_changed = false;
};

/// The device to record for a chosen id. An output that is gone gives way to the default, where its sound now plays;
/// a microphone that is gone gives none, since another one must not listen in its place.
std::optional<SoundDevice> choose_device(const std::vector<SoundDevice>& devices, SoundKind kind,
                                         const std::string& id);

} // namespace deskmedia
