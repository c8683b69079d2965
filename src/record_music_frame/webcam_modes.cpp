/*
 * Orders size strings by their numbers and picks the preselected one from that order.
 */
#include "webcam_modes.h"

#include <algorithm>

namespace webcam_modes {
namespace {

constexpr int widest_default = 1920;

int side(const QString& size, int index)
{
    return size.section('x', index, index).toInt();
}

} // namespace

QStringList sorted(QStringList sizes)
{
    std::stable_sort(sizes.begin(), sizes.end(), [](const QString& a, const QString& b) {
        return std::pair(side(a, 0), side(a, 1)) < std::pair(side(b, 0), side(b, 1));
    });
    return sizes;
}

QString default_size(const QStringList& sorted_sizes)
{
    // Searching from the wide end, 640x480, 1920x1080 and 3840x2160 give 1920x1080. In an empty
    // list, value(-1) yields an empty string.
    const auto fitting = std::find_if(sorted_sizes.crbegin(), sorted_sizes.crend(),
                                      [](const QString& size) { return side(size, 0) <= widest_default; });
    return fitting == sorted_sizes.crend() ? sorted_sizes.value(sorted_sizes.size() - 1) : *fitting;
}

} // namespace webcam_modes
