// The libobs module "pushmedia": a source that shows the frames which its host pushes into it, or hands them to a
// sink that takes them as they are.

#pragma GCC visibility push(default)
#include <obs-module.h>

// pushmedia.map narrows the exports to the seven that libobs asks for.
OBS_DECLARE_MODULE()
OBS_MODULE_USE_DEFAULT_LOCALE("pushmedia", "en-US")
#pragma GCC visibility pop

#include "plugins/pushmedia/frame_sink.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char source_id[] = "pushmedia";

/// Hands the frames that its host pushes to the sinks that are added, in place of its own picture.
class PushSource
{
public:
    explicit PushSource(obs_source_t* source) : m_source(source)
    {
        // The procedures are how the host and the sinks reach this object: they know only the
        // obs_source_t. libobs parses each declaration, and its names come from the constants that
        // callers use, as in "void add_frame_sink(in ptr take, in ptr sink)".
        proc_handler_t* procedures = obs_source_get_proc_handler(source);
        const std::string arguments =
            std::string("(in ptr ") + pushmedia::take_argument + ", in ptr " + pushmedia::sink_argument + ")";
        proc_handler_add(procedures, (std::string("void ") + pushmedia::add_sink_procedure + arguments).c_str(),
                         &PushSource::add_sink, this);
        proc_handler_add(procedures, (std::string("void ") + pushmedia::remove_sink_procedure + arguments).c_str(),
                         &PushSource::remove_sink, this);
        proc_handler_add(
            procedures,
            (std::string("void ") + pushmedia::push_procedure + "(in ptr " + pushmedia::frame_argument + ")").c_str(),
            &PushSource::push, this);
    }

private:
    static void push(void* self, calldata_t* arguments)
    {
        auto* source = static_cast<PushSource*>(self);
        const auto* frame = static_cast<const obs_source_frame2*>(calldata_ptr(arguments, pushmedia::frame_argument));
        if (!frame)
            return;
        // Held while the sinks run, so remove_sink() cannot return in the middle of a delivery. A
        // sink must therefore not add or remove sinks from its callback: the mutex is not
        // recursive, and the thread would wait for itself.
        const std::lock_guard lock(source->m_mutex);
        // Checked for each frame, so the source's own picture resumes with the first push after
        // the last sink has gone.
        if (source->m_sinks.empty()) {
            obs_source_output_video2(source->m_source, frame);
            return;
        }
        for (const auto& [take, sink] : source->m_sinks)
            take(sink, frame);
    }

    using Sink = std::pair<pushmedia::TakeFrame, void*>;

    // An argument that the caller left out is read as null.
    static Sink sink_of(calldata_t* arguments)
    {
        return {reinterpret_cast<pushmedia::TakeFrame>(calldata_ptr(arguments, pushmedia::take_argument)),
                calldata_ptr(arguments, pushmedia::sink_argument)};
    }

    static void add_sink(void* self, calldata_t* arguments)
    {
        auto* source = static_cast<PushSource*>(self);
        const Sink sink = sink_of(arguments);
        if (!sink.first)
            return;
        const std::lock_guard lock(source->m_mutex);
        // Nothing is checked for duplicates: a pair added twice gets each frame twice.
        source->m_sinks.push_back(sink);
    }

    static void remove_sink(void* self, calldata_t* arguments)
    {
        auto* source = static_cast<PushSource*>(self);
        const Sink sink = sink_of(arguments);
        const std::lock_guard lock(source->m_mutex);
        // Function and address must both match, so one function can serve several sinks. All equal
        // entries go at once, and a pair that was never added changes nothing.
        source->m_sinks.erase(std::remove(source->m_sinks.begin(), source->m_sinks.end(), sink), source->m_sinks.end());
    }

    obs_source_t* const m_source;
    std::mutex m_mutex;
    std::vector<Sink> m_sinks; ///< Guarded by the mutex.
};

} // namespace

const char* obs_module_description()
{
    return "pushmedia source";
}

bool obs_module_load()
{
    obs_source_info info = {};
    info.id = source_id;
    info.type = OBS_SOURCE_TYPE_INPUT;
    // The asynchronous video flag is what lets obs_source_output_video2() feed this source. With
    // the last flag, libobs shares the source by reference where it would otherwise make a full
    // copy.
    info.output_flags = OBS_SOURCE_ASYNC_VIDEO | OBS_SOURCE_AUDIO | OBS_SOURCE_DO_NOT_DUPLICATE;
    info.get_name = [](void*) { return source_id; };
    info.create = [](obs_data_t*, obs_source_t* source) -> void* { return new PushSource(source); };
    // Receives the pointer that create returned.
    info.destroy = [](void* source) { delete static_cast<PushSource*>(source); };
    info.get_defaults = [](obs_data_t*) {};
    info.get_properties = [](void*) { return obs_properties_create(); };
    info.update = [](void*, obs_data_t*) {};
    info.show = [](void*) {};
    info.hide = [](void*) {};
    info.icon_type = OBS_ICON_TYPE_CUSTOM;
    // libobs copies the structure, so a local one will do; the functions in it must stay valid
    // while the module is loaded.
    obs_register_source(&info);
    return true;
}
