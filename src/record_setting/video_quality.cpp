/*
 * Looks a quality up by name in a table of smallest screens and requires both width and height to
 * reach the entry.
 */
#include "record_setting/video_quality.h"

namespace {

constexpr std::pair<const char*, QSize> smallest_screens[] = {
    {"360P", {0, 0}},        {"480P", {852, 480}}, {"720P", {1280, 720}},
    {"1080P", {1920, 1080}}, {"2K", {2560, 1440}}, {"4K", {3840, 2160}},
};

} // namespace

bool screen_meets_quality(QSize screen, const QString& quality)
{
    for (const auto& [name, smallest] : smallest_screens) {
        if (quality == name)
            return screen.width() >= smallest.width() && screen.height() >= smallest.height();
    }
    // A name missing from the table is refused.
    return false;
}
