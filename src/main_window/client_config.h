#pragma once

#include <QJsonObject>

/// Asks the account service for the client configuration and decrypts it, handling events for at most 3 s meanwhile.
/// Empty when there is none, whatever the reason.
QJsonObject fetch_client_config();
