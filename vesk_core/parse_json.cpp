#include "vesk_core/parse_json.h"

#include <QJsonDocument>

namespace {

/// The text counts up to its first NUL, as decrypted texts may be padded with them.
QJsonDocument parse(const QString& text)
{
    return QJsonDocument::fromJson(text.left(text.indexOf(QChar(QChar::Null))).toUtf8());
}

} // namespace

int parse_json(const QString& text, QJsonObject* out)
{
    const QJsonDocument document = parse(text);
    if (!document.isObject())
        return -1;
    *out = document.object();
    return 0;
}

int parse_json_array(const QString& text, QJsonArray* out)
{
    const QJsonDocument document = parse(text);
    if (!document.isArray())
        return -1;
    *out = document.array();
    return 0;
}
