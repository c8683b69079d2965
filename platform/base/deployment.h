#pragma once

#include <QString>

namespace platform {

/// Reads deployment.ini: service addresses, keys and switches. The system's file in /etc/quelmo overrides the one in
/// the program folder key by key, and the per-user file overrides both. docs/deployment.md lists the keys. Values may
/// be secrets: never log them.
class deployment
{
public:
    /// The value of `key`, or `fallback` when no file has it.
    static QString value(const QString& key, const QString& fallback = {});

    /// A base URL without its trailing slash. Empty means: send nothing.
    static QString address(const QString& key);

    /// A switch; "true", "on", "yes" and "1" turn it on.
    static bool flag(const QString& key);

    /// The path of the per-user file.
    static QString user_file();
    /// The path of the system's file, which the package installs as a configuration file.
    static QString system_file();
};

} // namespace platform
