#pragma once

#include "vesk_core/export.h"

#include <QString>

/// The region of the system locale in lower case, such as "us".
VESK_CORE_EXPORT QString country_code();

/// Every known region, as the text "country: ['ad', 'ae', ...]".
VESK_CORE_EXPORT QString country_all_code();
