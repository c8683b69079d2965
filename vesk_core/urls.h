#pragma once

#include "vesk_core/export.h"

#include <QString>

/// Whether the trimmed text is one word that starts like a web address.
VESK_CORE_EXPORT bool is_url(const QString& text);

/// Whether the text starts like a web address; what follows does not matter.
VESK_CORE_EXPORT bool contains_url(const QString& text);

VESK_CORE_EXPORT bool is_instagram_url(const QString& text);

/// Where the site of an address keeps its icon; empty when the text is no address.
VESK_CORE_EXPORT QString favicon_url(const QString& url);
