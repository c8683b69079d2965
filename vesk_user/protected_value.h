#pragma once

#include <QString>

/// Secrets at rest in user.db: enciphered with a key that only this user can reach, and told apart from text written
/// in the clear by a marker.
namespace protected_value {

/// The stored form of `value`; the empty text stays empty. Empty when no key can be had: a secret is never stored in
/// the clear.
QString protect(const QString& value);

/// The plain value of a stored text. A text without the marker is returned as it stands; one that cannot be
/// deciphered (another user's key, damaged data) gives the empty text.
QString reveal(const QString& stored);

} // namespace protected_value
