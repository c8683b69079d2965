#pragma once

#include <QString>

/// What a deployment supplies to the account library. Both values are secrets: never log them.
namespace user_settings {

/// The password given to the connection of user.db, which the SQLite driver does not use.
QString database_password();

/// The key by which the account service knows this client, sent with every sign-in.
QString client_key();

} // namespace user_settings
