#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

namespace platform {

/// One way in which a camera delivers pictures.
struct camera_mode {
    QSize size;
    int fps = 0;    ///< Truncated: 29.97 is 29.
    QString coding; ///< libavformat's name for it, such as "mjpeg"; empty leaves the choice to libavformat.
};

struct camera {
    QString name;         ///< Distinct among the cameras.
    QString input_format; ///< The libavformat input device that reads it.
    QString address;      ///< What that device opens. May hold the placeholders {size} and {rate}.
    QList<camera_mode> modes;
};

/// The cameras that are plugged in, followed by those that deployment.ini declares.
QList<camera> cameras();

/// What to give avformat_open_input().
struct camera_input {
    QString format;
    QString address;
    QMap<QString, QString> options;
};

/// How to open a camera at a size such as "640x480" and a rate. An empty size or a rate of 0 is the camera's own.
camera_input input_for(const camera& device, const QString& size, int fps);

/// "640x480"
QString size_text(QSize size);

} // namespace platform
