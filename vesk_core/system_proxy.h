#pragma once

#include "vesk_core/export.h"

#include <QString>

/// The proxy that the environment names for web requests: `server` as "host", "host:port" or "socks5h://host:port",
/// `credentials` as "user:password" or empty. Without a proxy both are emptied and the answer is false.
VESK_CORE_EXPORT bool system_proxy_server(QString& server, QString& credentials);

/// Makes that proxy the one of all Qt networking in this process; false when there is none.
VESK_CORE_EXPORT bool use_system_proxy_server();
