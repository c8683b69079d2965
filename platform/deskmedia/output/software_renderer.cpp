/*
 * Answers whether a renderer's name contains, in any letter case, one of four names that stand for
 * drawing on the processor: "Gallium LLVMPIPE" does.
 */
#include "platform/deskmedia/output/picture_feed.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace deskmedia {

bool is_software_renderer(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(software) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace deskmedia
