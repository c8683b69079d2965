#pragma once

#include <QByteArray>
#include <QString>

/// Keys that only the signed-in user can reach.
namespace platform {

/// A random key of `size` bytes for `purpose`, made on first use and the same at every later call of this user. It is
/// kept in the desktop's secret store when one is running and unlocked, else in a file that only this user may read.
/// Never prompts. Empty when neither can be used.
QByteArray user_key(const QString& purpose, int size);

} // namespace platform
