/*
 * Reads from a log which way the recording took its pictures, and which way to expect with the
 * OpenGL renderer that the log names, so that a test can compare the two.
 */
#include "tests/support/picture_path.h"

#include "platform/deskmedia/output/picture_feed.h"

#include <QRegularExpression>

namespace support {

QString latest_picture_path(const QString& log)
{
    // A log can hold several of these lines; the last one counts.
    const int at = log.lastIndexOf("the recording takes");
    if (at < 0)
        return {};
    const QString line = log.mid(at);
    if (line.startsWith("the recording takes the screen's pixels straight"))
        return screen_straight;
    if (line.startsWith("the recording takes the windows' pixels straight"))
        return windows_straight;
    if (line.startsWith("the recording takes the camera's frames straight"))
        return camera_straight;
    return through_canvas;
}

QString picture_path_for(const QString& log, const char* straight)
{
    // Only a software renderer leads to `straight`; a log that names no renderer gives the canvas.
    const QRegularExpressionMatch named = QRegularExpression("OpenGL renderer: ([^\n]*)").match(log);
    return named.hasMatch() && deskmedia::is_software_renderer(named.captured(1).toStdString()) ? straight
                                                                                                : through_canvas;
}

QString screen_picture_path(const QString& log)
{
    return picture_path_for(log, screen_straight);
}

} // namespace support
