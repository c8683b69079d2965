#pragma once

#include <QNetworkInterface>

using network_address = QPair<QNetworkAddressEntry, QNetworkInterface>;

/// The IPv4 addresses of the running broadcast interfaces; `skip_vm` leaves out those whose name begins with "vm".
QList<network_address> network_interfaces(bool skip_vm);

/// The first of network_interfaces(), or empty values.
network_address first_network_interface(bool skip_vm);
QNetworkAddressEntry first_network_address();

QString local_host_name();

/// Whether a TCP connection comes about in time. Blocks.
bool is_host_reachable(const QString& host, quint16 port, int timeout_ms);
