#pragma once

#include <QJsonObject>
#include <QString>

/// What every account request and reply shares.
namespace account_request {

/// The sign-in body: indented, members in name order, with the client key. It holds the password: never log it.
QString sign_in_body(const QString& email, const QString& password);

/// Whether a reply's envelope says that the service took the request: "code" is the number 200.
bool accepted(const QJsonObject& reply);

/// The string "token" of the reply's "data"; empty when there is none.
QString token(const QJsonObject& reply);

} // namespace account_request
