#pragma once

#include <QString>
#include <QtGlobal>

namespace support {

/// Keeps every message of Qt's log (qDebug and the like) written in its lifetime, and passes it on as before.
class message_catcher
{
public:
    message_catcher();
    ~message_catcher();
    message_catcher(const message_catcher&) = delete;
    message_catcher& operator=(const message_catcher&) = delete;

    /// All messages so far, one to a line.
    QString text() const;
};

} // namespace support
