#include "http_client/network_info.h"

#include <QHostInfo>
#include <QTcpSocket>

QList<network_address> network_interfaces(bool skip_vm)
{
    const QNetworkInterface::InterfaceFlags usable = QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                     QNetworkInterface::CanBroadcast | QNetworkInterface::CanMulticast;
    QList<network_address> addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags() != usable || (skip_vm && interface.humanReadableName().startsWith("vm")))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().toIPv4Address() != 0)
                addresses.append({entry, interface});
        }
    }
    return addresses;
}

network_address first_network_interface(bool skip_vm)
{
    return network_interfaces(skip_vm).value(0);
}

QNetworkAddressEntry first_network_address()
{
    return first_network_interface(true).first;
}

QString local_host_name()
{
    return QHostInfo::localHostName();
}

bool is_host_reachable(const QString& host, quint16 port, int timeout_ms)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    return socket.waitForConnected(timeout_ms);
}
