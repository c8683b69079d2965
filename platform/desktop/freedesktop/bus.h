#pragma once

#include <QDBusMessage>

namespace platform::freedesktop {

/// An object on D-Bus whose methods we call.
struct bus_object {
    const char* service;
    const char* path;
    const char* interface;

    QDBusMessage call(const char* method, const QVariantList& arguments) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return message;
    }
};

} // namespace platform::freedesktop
