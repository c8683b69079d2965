/*
 * Looks up a camera's sizes and picks one to open it with. Both choosers end in format_at(), which
 * adds the highest frame rate listed for the size.
 */
#include "camera_formats.h"

#include "record_sdk/video_devices.h"

#include <algorithm>

namespace {

constexpr int widest_preview = 1280;

int width_of(const QString& resolution)
{
    return resolution.section('x', 0, 0).toInt();
}

} // namespace

QSize camera_format::size() const
{
    return {width_of(resolution), resolution.section('x', 1).toInt()};
}

camera_formats formats_of_camera(const QString& name)
{
    for (const video_device_info& device : enum_video_devices()) {
        if (device.name == name)
            return device.formats;
    }
    return {};
}

camera_format format_at(const camera_formats& formats, const QString& resolution)
{
    // The rate stays at the struct's 30 when the size is unknown or lists no rates.
    camera_format format{resolution};
    if (const QList<int> rates = formats.value(resolution); !rates.isEmpty())
        format.fps = *std::max_element(rates.begin(), rates.end());
    return format;
}

camera_format choose_preview_format(const camera_formats& formats)
{
    // The keys come in text order, where "1280x720" precedes "640x480", so they are sorted by
    // width as a number.
    QStringList sizes = formats.keys();
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const QString& a, const QString& b) { return width_of(a) < width_of(b); });
    const auto fitting = std::find_if(sizes.crbegin(), sizes.crend(),
                                      [](const QString& size) { return width_of(size) <= widest_preview; });
    // With 640, 1280 and 1920 the search from the wide end stops at 1280. If all are wider, the
    // first and narrowest is taken; with no sizes, value(0) gives an empty resolution.
    return format_at(formats, fitting == sizes.crend() ? sizes.value(0) : *fitting);
}

camera_format choose_recording_format(const camera_formats& formats)
{
    // lastKey() may not be called on an empty map, hence the test.
    return formats.isEmpty() ? camera_format() : format_at(formats, formats.lastKey());
}
