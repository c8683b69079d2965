#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <initializer_list>
#include <utility>

/// What the account windows do with texts, without a widget: cleaning what was typed, judging it, writing request
/// bodies and reading the service's replies.
namespace account_forms {

/// An address or a name as it is sent: outer blanks dropped, inner runs made one, double quotes removed.
QString cleaned(const QString& text);

/// Letters, digits, CJK ideographs, ".", "_", "+" and "-" before the "@"; a domain of at least two labels after it.
bool is_valid_email(const QString& text);

/// What is wrong with a password of this length, or nothing.
QString password_problem(const QString& password);

/// The hints that the windows show below a field, in the user's language.
QString no_email_hint();
QString invalid_email_hint();
QString no_name_hint();
QString passwords_differ_hint();

/// A request body on one line: {"key": value, "key": value }, strings escaped as JSON requires.
QString json_line(std::initializer_list<std::pair<QString, QJsonValue>> members);

/// The same body as the JSON writer indents it, members in the order of their names.
QString json_indented(const QJsonObject& body);

/// The text for a log line about a body or reply: its length and the reply's code, none of its values.
QString loggable(const QString& json);

struct reply {
    bool readable = false; ///< A JSON object at all; otherwise the attempt failed.
    bool accepted = false;
    QString message;  ///< The service's text for a refusal.
    QString error;    ///< The refusal's code, where the service sends one as text.
    QJsonObject data; ///< What an accepted request returns.
};

/// Reads the service's envelope: "code" 200 accepts; "msg" is the message.
reply read_reply(const QString& text);

/// The same, but also takes the older form in which "code" is an object with "error" ("00000" accepts) and "msg".
reply read_either_reply(const QString& text);

} // namespace account_forms
