#pragma once

#include "vesk_core/export.h"

#include <QString>

/// The English name of a libcurl, download or HTTP error code, or "UNKNOWN": for reports and logs.
VESK_CORE_EXPORT QString getNetworkErrorCodeMessage(int code);

/// The same name in the language of the interface: for what the user reads.
VESK_CORE_EXPORT QString translatedNetworkErrorCodeMessage(int code);
