#include "utils/video_quality.h"

#include <array>

namespace {

struct quality_level {
    const char* name;
    QSize least_screen;
};

// A level's index is its code.
constexpr std::array<quality_level, 6> levels{{
    {"4K", {3840, 2160}},
    {"2K", {2560, 1440}},
    {"1080P", {1920, 1080}},
    {"720P", {1280, 720}},
    {"480P", {852, 480}},
    {"360P", {640, 360}},
}};
constexpr int default_code = 2;

} // namespace

int quality_code(const QString& quality)
{
    for (size_t code = 0; code < levels.size(); ++code) {
        if (quality == levels[code].name)
            return int(code);
    }
    return default_code;
}

QStringList quality_names()
{
    QStringList names;
    for (const quality_level& level : levels)
        names.append(level.name);
    return names;
}

QStringList legacy_quality_names()
{
    return {"High", "Standard", "Original"};
}

bool is_legacy_quality(const QString& quality)
{
    return legacy_quality_names().contains(quality);
}

QString best_quality_for_screen(const QSize& screen)
{
    for (const quality_level& level : levels) {
        if (screen.width() >= level.least_screen.width() && screen.height() >= level.least_screen.height())
            return level.name;
    }
    return levels[default_code].name;
}
