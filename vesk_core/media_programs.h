#pragma once

#include "vesk_core/export.h"

#include <QString>

/// The absolute path of vesk_transcode, which converts, cuts and checks media files.
VESK_CORE_EXPORT QString transcode_program();

/// The absolute path of vesk_probe, which describes a media file as JSON.
VESK_CORE_EXPORT QString probe_program();
