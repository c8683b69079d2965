#include "utils/json_utils.h"

#include <QJsonDocument>

QJsonObject json_object_from_string(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString json_object_to_string(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString json_object_to_text(const QJsonObject& object)
{
    return json_object_to_string(object);
}
