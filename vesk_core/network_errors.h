#pragma once

#include "vesk_core/export.h"

#include <QString>

/// The English name of a libcurl, download or HTTP error code, or "UNKNOWN".
VESK_CORE_EXPORT QString getNetworkErrorCodeMessage(int code);
