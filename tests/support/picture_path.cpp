#include "tests/support/picture_path.h"

#include "platform/deskmedia/output/picture_feed.h"

#include <QRegularExpression>

namespace support {

QString latest_picture_path(const QString& log)
{
    const int at = log.lastIndexOf("the recording takes");
    if (at < 0)
        return {};
    return log.mid(at).startsWith("the recording takes the screen's pixels straight") ? screen_straight
                                                                                      : through_canvas;
}

QString screen_picture_path(const QString& log)
{
    const QRegularExpressionMatch named = QRegularExpression("OpenGL renderer: ([^\n]*)").match(log);
    return named.hasMatch() && deskmedia::is_software_renderer(named.captured(1).toStdString()) ? screen_straight
                                                                                                : through_canvas;
}

} // namespace support
