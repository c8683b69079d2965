#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

/// A camera's sizes, such as "640x480", each with its frame rates.
using camera_formats = QMap<QString, QList<int>>;

/// What a camera is opened with.
struct camera_format {
    QString resolution; ///< Empty when the camera lists none.
    int fps = 30;

    QSize size() const;
};

/// Empty when there is no such camera.
camera_formats formats_of_camera(const QString& name);

/// That size at its highest rate.
camera_format format_at(const camera_formats& formats, const QString& resolution);

/// For the floating preview: the widest size up to 1280 px, else the narrowest.
camera_format choose_preview_format(const camera_formats& formats);

/// For a recording of the camera alone: the last size in text order.
camera_format choose_recording_format(const camera_formats& formats);
