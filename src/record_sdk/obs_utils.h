#pragma once

#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/handle.h"

#include <obs.hpp>

#include <QSize>

/// Owners for the libobs handles that obs.hpp has none for.
using obs_properties_ptr = deskmedia::Handle<obs_properties_t, obs_properties_destroy>;
using obs_fader_ptr = deskmedia::Handle<obs_fader_t, obs_fader_destroy>;
using obs_volmeter_ptr = deskmedia::Handle<obs_volmeter_t, obs_volmeter_destroy>;
/// A source's place in a scene: the item leaves the scene with its owner.
using scene_item_ptr = deskmedia::Handle<obs_sceneitem_t, obs_sceneitem_remove>;

/// Calls visit(list, index) for each item of the named list property; a missing list has no items.
template <typename Visitor>
void for_each_list_item(obs_properties_t* properties, const char* name, Visitor visit)
{
    obs_property_t* list = obs_properties_get(properties, name);
    for (size_t index = 0; index < obs_property_list_item_count(list); ++index)
        visit(list, index);
}

/// The size of the scene, which libobs's canvas may exceed. Works on any thread.
QSize canvas_size();

/// Puts the item at the origin, unscaled, bounded by the canvas in the given way or, with OBS_BOUNDS_NONE, not at all.
void place_on_canvas(obs_sceneitem_t* item, obs_bounds_type bounds);
