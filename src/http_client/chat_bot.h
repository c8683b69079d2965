#pragma once

#include <QDateTime>

/// The present time in the zone of the people who read the chat, whatever the machine's own.
QDateTime chat_bot_time();

/// "current time: ..." and a line feed.
QString current_time_line(const QDateTime& time);

/// Posts a text message to the chat bot's webhook and waits up to 10 s. Without a webhook it sends nothing.
void post_to_chat_bot(const QString& text);

/// Posts the present time.
void send_webhook_text();
