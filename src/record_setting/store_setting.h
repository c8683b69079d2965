#pragma once

#include "utils/global_settings.h"

/// Writes one setting and saves at once; the dialog has no OK. A value that is already there saves nothing.
template <class Field, class Value>
void store_setting(Field global_settings::*field, const Value& value)
{
    global_settings* settings = global_settings::instance();
    if (settings->*field == value)
        return;
    settings->*field = value;
    settings->save();
}
