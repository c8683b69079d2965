#pragma once

#include <QString>

#include <functional>
#include <ostream>

/// Lets GoogleTest show a QString in a failure message.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace support {

/// Handles events until `condition` holds; false when it still doesn't after `timeout_ms`.
[[nodiscard]] bool wait_until(const std::function<bool()>& condition, int timeout_ms = 30000);

/// Handles events until `condition` has held for `held_ms` on end, as a picture that a compositing manager may still
/// take away once it has shown it; false when it does not within `timeout_ms`.
[[nodiscard]] bool wait_until_held(const std::function<bool()>& condition, int held_ms, int timeout_ms = 30000);

/// Handles events for a while: for recording a length of time, or for showing that something does not happen.
void run_events_for(int milliseconds);

} // namespace support
