#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

/// A camera and what it can deliver.
struct video_device_info {
    QString name;
    /// Size such as "640x480" -> its whole frame rates. Ordered as text, so "1280x720" comes first.
    QMap<QString, QList<int>> formats;
};

/// The cameras, under the names that obs_manage::get_cameras gives and camera_capture opens.
QList<video_device_info> enum_video_devices();

/// Their names alone.
QStringList camera_names();
