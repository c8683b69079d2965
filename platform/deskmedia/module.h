#pragma once

#include <obs.h>

namespace deskmedia {

void register_picture_sources();
void register_sound_sources();
void register_crop_filter();
void register_sound_filters();
void register_file_output();

/// Turns a member function into a libobs callback, whose first argument is the object.
template <auto Member>
struct Callback;

template <typename Class, typename Result, typename... Arguments, Result (Class::*Member)(Arguments...)>
struct Callback<Member> {
    static Result call(void* object, Arguments... arguments)
    {
        return (static_cast<Class*>(object)->*Member)(arguments...);
    }
};

template <auto Member>
inline constexpr auto callback = &Callback<Member>::call;

/// Describes a source type whose instances are objects of `Source`, which has a constructor from the libobs source, a
/// `display_name` and an update().
template <typename Source>
obs_source_info describe_source(const char* id, obs_source_type type, uint32_t flags)
{
    obs_source_info info = {};
    info.id = id;
    info.type = type;
    info.output_flags = flags;
    info.get_name = [](void*) -> const char* { return Source::display_name; };
    info.create = [](obs_data_t* settings, obs_source_t* source) -> void* {
        auto* object = new Source(source);
        object->update(settings);
        return object;
    };
    info.destroy = [](void* object) { delete static_cast<Source*>(object); };
    info.update = [](void* object, obs_data_t* settings) { static_cast<Source*>(object)->update(settings); };
    return info;
}

} // namespace deskmedia
