/*
 * Collects Qt's log messages in one list for the whole process, so only one message_catcher may
 * live at a time.
 */
#include "tests/support/messages.h"

#include <QStringList>

namespace support {
namespace {

QStringList caught;
QtMessageHandler earlier = nullptr;

void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    caught << message;
    if (earlier)
        earlier(type, context, message);
}

} // namespace

message_catcher::message_catcher()
{
    // The list outlives each catcher, so it starts afresh here.
    caught.clear();
    earlier = qInstallMessageHandler(keep);
}

message_catcher::~message_catcher()
{
    qInstallMessageHandler(earlier);
}

QString message_catcher::text() const
{
    return caught.join('\n');
}

} // namespace support
