#include "http_client/chat_bot.h"

#include "http_client/http_helper.h"
#include "platform/base/deployment.h"

#include <QTimeZone>
#include <QUrl>

namespace {

constexpr int notice_timeout_ms = 10000;
constexpr int shanghai_offset_s = 8 * 3600;

QString webhook_address()
{
    const QString address = platform::deployment::address("crash_webhook_url");
    if (address.isEmpty() || !QUrl(address).path().isEmpty())
        return address;
    return address + "/open-apis/bot/v2/hook/" +
           platform::deployment::value("crash_webhook_token", "3a7f0b6e-94d2-4e1c-a8b5-6c0d2f9e1b73");
}

} // namespace

QDateTime chat_bot_time()
{
    const QTimeZone zone("Asia/Shanghai");
    return QDateTime::currentDateTimeUtc().toTimeZone(zone.isValid() ? zone : QTimeZone(shanghai_offset_s));
}

QString current_time_line(const QDateTime& time)
{
    return "current time: " + QLocale::c().toString(time, "yyyy-MM-dd hh:mm:ss") + '\n';
}

void post_to_chat_bot(const QString& text)
{
    const QString address = webhook_address();
    if (address.isEmpty())
        return;
    const QJsonObject message{{"msg_type", "text"}, {"content", QJsonObject{{"text", text}}}};
    http_helper::instance()->postJson(address, message, notice_timeout_ms);
}

void send_webhook_text()
{
    post_to_chat_bot(current_time_line(chat_bot_time()));
}
