#pragma once

#include <QJsonObject>
#include <QString>

/// The object in a JSON text; empty when the text does not parse or holds something else.
QJsonObject json_object_from_string(const QString& text);

/// The indented text, keys in ascending order: the one form in which objects are stored and posted.
QString json_object_to_string(const QJsonObject& object);

/// The same text as json_object_to_string().
QString json_object_to_text(const QJsonObject& object);
