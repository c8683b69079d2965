// The libobs module "pushmedia": a source that shows the frames which its host pushes into it, and does nothing else.

#pragma GCC visibility push(default)
#include <obs-module.h>

// pushmedia.map narrows the exports to the seven that libobs asks for.
OBS_DECLARE_MODULE()
OBS_MODULE_USE_DEFAULT_LOCALE("pushmedia", "en-US")
#pragma GCC visibility pop

namespace {

constexpr char source_id[] = "pushmedia";

/// Has no content, but must exist: libobs takes null private data for a failed creation.
struct PushSource {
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
    info.output_flags = OBS_SOURCE_ASYNC_VIDEO | OBS_SOURCE_AUDIO | OBS_SOURCE_DO_NOT_DUPLICATE;
    info.get_name = [](void*) { return source_id; };
    info.create = [](obs_data_t*, obs_source_t*) -> void* { return new PushSource; };
    info.destroy = [](void* source) { delete static_cast<PushSource*>(source); };
    info.get_defaults = [](obs_data_t*) {};
    info.get_properties = [](void*) { return obs_properties_create(); };
    info.update = [](void*, obs_data_t*) {};
    info.show = [](void*) {};
    info.hide = [](void*) {};
    info.icon_type = OBS_ICON_TYPE_CUSTOM;
    obs_register_source(&info);
    return true;
}
