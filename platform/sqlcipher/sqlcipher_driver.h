#pragma once

namespace platform {

/// The name under which QSqlDatabase finds the driver for password-protected SQLite files.
inline constexpr char sqlcipher_driver_name[] = "SQLITECIPHER";

/// Makes the driver known to QSqlDatabase. Calling it again does nothing.
void register_sqlcipher_driver();

} // namespace platform
