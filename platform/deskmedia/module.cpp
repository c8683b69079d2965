/*
 * Registers the module's source, filter and output types when libobs loads it; libobs later
 * creates their instances through the registered callbacks.
 */
#include "platform/deskmedia/module.h"
#include "platform/deskmedia/output/picture_feed.h"

#pragma GCC visibility push(default)
#include <obs-module.h>

// libobs looks up the module's entry points by name, so they need default visibility; those
// defined below take it from their declarations in the header.
OBS_DECLARE_MODULE()
#pragma GCC visibility pop

const char* obs_module_description()
{
    return "Screen, window and sound capture, filters and the file output";
}

bool obs_module_load()
{
    deskmedia::note_renderer();
    deskmedia::register_picture_sources();
    deskmedia::register_sound_sources();
    deskmedia::register_crop_filter();
    deskmedia::register_sound_filters();
    deskmedia::register_file_output();
    return true;
}
