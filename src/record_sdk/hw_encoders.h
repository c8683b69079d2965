#pragma once

#include "record_sdk/engine_types.h"

#include <QStringList>

/// The first of NVENC, AMF and Quick Sync that really opens on this machine.
hw_encoder_type probe_hw_encoder();

/// "x264", followed by "qsv", "nvenc" and "amd" as far as they work.
QStringList list_working_encoders();

/// libavcodec's name of the H.264 encoder of that kind.
const char* h264_encoder_name(hw_encoder_type type);
