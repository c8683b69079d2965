#pragma once

#include "vesk_core/export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

/// Answers 0 and fills `out` when the text is a JSON object; otherwise -1, with `out` untouched.
VESK_CORE_EXPORT int parse_json(const QString& text, QJsonObject* out);

/// The same for a JSON array.
VESK_CORE_EXPORT int parse_json_array(const QString& text, QJsonArray* out);
