#pragma once

#include <QString>

namespace support {

/// The ways that a recording's pictures take, as the log names them.
inline constexpr char screen_straight[] = "straight";
inline constexpr char through_canvas[] = "canvas";

/// The way of the latest recording in a log; empty when none is logged.
QString latest_picture_path(const QString& log);

/// The way that a recording of the screen alone takes, by the OpenGL renderer that the log names.
QString screen_picture_path(const QString& log);

} // namespace support
