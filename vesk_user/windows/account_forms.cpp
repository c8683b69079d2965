/*
 * Cleans and checks typed text, writes JSON request bodies and turns replies into plain values,
 * all in free functions that keep nothing from one call to the next. The hints are translated at
 * each call, so they follow a change of language. Of the two reply readers the second builds on
 * the first and only adds a case.
 */
#include "vesk_user/windows/account_forms.h"

#include "vesk_core/parse_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace account_forms {

namespace {

constexpr int shortest_password = 6;
constexpr int longest_password = 18;
constexpr int accepted_code = 200;
const QString accepted_error = "00000";

} // namespace

QString cleaned(const QString& text)
{
    return text.simplified().remove('"');
}

bool is_valid_email(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9\\x{4E00}-\\x{9FA5}._+-]+@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"));
    return pattern.match(text).hasMatch();
}

QString password_problem(const QString& password)
{
    if (password.isEmpty())
        return QCoreApplication::translate("account_forms", "Please enter your password.");
    // Both limits are themselves allowed. size() counts UTF-16 units, so a character beyond the
    // basic plane, such as an emoji, counts as two.
    if (password.size() < shortest_password || password.size() > longest_password)
        return QCoreApplication::translate("account_forms", "Password must be 6-18 characters.");
    return {};
}

QString no_email_hint()
{
    return QCoreApplication::translate("account_forms", "Please enter your email.");
}

QString invalid_email_hint()
{
    return QCoreApplication::translate("account_forms", "Please enter a valid email address.");
}

QString no_name_hint()
{
    return QCoreApplication::translate("account_forms", "Please enter your name.");
}

QString passwords_differ_hint()
{
    return QCoreApplication::translate("account_forms", "The password does not match the previous one.");
}

QString json_line(std::initializer_list<std::pair<QString, QJsonValue>> members)
{
    QStringList parts;
    for (const auto& [key, value] : members) {
        // A one-element array is the writer's way to an escaped scalar; the brackets are cut off again.
        const QByteArray scalar = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // The number 5 is written as [5] and cut to 5. Keys are not escaped, so they must be plain
        // names. The two-argument arg() fills both places in one pass, so a "%1" inside a value
        // stays as it is.
        parts << QString("\"%1\": %2").arg(key, QString::fromUtf8(scalar.mid(1, scalar.size() - 2)));
    }
    return "{" + parts.join(", ") + " }";
}

QString json_indented(const QJsonObject& body)
{
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

QString loggable(const QString& json)
{
    QJsonObject object;
    if (parse_json(json, &object) != 0)
        return QStringLiteral("(%1 characters, not JSON)").arg(json.size());
    // What a person typed and what the service answered stay out of the log; its code says how the request went.
    const QJsonValue code = object.value("code");
    // A missing code, or one sent as text or as an object, gives the length only.
    if (!code.isDouble())
        return QStringLiteral("(%1 characters)").arg(json.size());
    return QStringLiteral("(code %1, %2 characters)").arg(code.toInt()).arg(json.size());
}

reply read_reply(const QString& text)
{
    reply result;
    QJsonObject object;
    if (parse_json(text, &object) != 0)
        return result;
    result.readable = true;
    const QJsonValue code = object.value("code");
    // The type counts too: a code sent as the text "200" does not accept.
    result.accepted = code.isDouble() && code.toDouble() == accepted_code;
    // A missing member or one of another type gives an empty string here and an empty object
    // below.
    result.message = object.value("msg").toString();
    result.data = object.value("data").toObject();
    return result;
}

reply read_either_reply(const QString& text)
{
    reply result = read_reply(text);
    QJsonObject object;
    // The text is parsed again because the first reading does not keep the whole object. Without
    // an object in "code" the first result stands, with an empty error.
    if (!result.readable || parse_json(text, &object) != 0 || !object.value("code").isObject())
        return result;
    const QJsonObject code = object.value("code").toObject();
    result.error = code.value("error").toString();
    result.accepted = result.error == accepted_error;
    result.message = code.value("msg").toString();
    return result;
}

} // namespace account_forms
