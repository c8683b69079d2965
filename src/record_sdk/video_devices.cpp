/*
 * Copies names and modes from platform::cameras() into Qt containers, keeping the order of the
 * cameras.
 */
#include "record_sdk/video_devices.h"

#include "platform/desktop/cameras.h"

namespace {

QMap<QString, QList<int>> enum_device_formats(const platform::camera& camera)
{
    QMap<QString, QList<int>> formats;
    for (const platform::camera_mode& mode : camera.modes) {
        // operator[] makes an empty list for a new size. Several modes may share size and rate, so
        // 30, 30, 15 for 640x480 becomes 30, 15.
        QList<int>& rates = formats[platform::size_text(mode.size)];
        if (!rates.contains(mode.fps))
            rates.append(mode.fps);
    }
    return formats;
}

} // namespace

QList<video_device_info> enum_video_devices()
{
    QList<video_device_info> devices;
    for (const platform::camera& camera : platform::cameras())
        devices.append({camera.name, enum_device_formats(camera)});
    return devices;
}

QStringList camera_names()
{
    QStringList names;
    for (const platform::camera& camera : platform::cameras())
        names.append(camera.name);
    return names;
}
