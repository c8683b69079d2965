#pragma once

#include <QString>

namespace support {

/// The ways that a recording's pictures take, as the log names them.
inline constexpr char screen_straight[] = "straight";
inline constexpr char windows_straight[] = "windows";
inline constexpr char camera_straight[] = "camera";
inline constexpr char through_canvas[] = "canvas";

/// The way of the latest recording in a log; empty when none is logged.
QString latest_picture_path(const QString& log);

/// The way that a recording of the screen alone takes, by the OpenGL renderer that the log names.
QString screen_picture_path(const QString& log);

/// The way that a recording takes which the processor can make without the canvas (`straight` names the way), by the
/// OpenGL renderer that the log names.
QString picture_path_for(const QString& log, const char* straight);

} // namespace support
