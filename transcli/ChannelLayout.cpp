/*
 * Copies, lists and names FFmpeg channel layouts, so that each object owns its layout and can
 * release it by itself.
 */
#include "transcli/ChannelLayout.h"

#include "transcli/text.h"

namespace transcli {

ChannelLayout& ChannelLayout::operator=(const AVChannelLayout& layout)
{
    // The copy first releases what m_layout held.
    if (av_channel_layout_copy(&m_layout, &layout) < 0)
        throw std::bad_alloc();
    return *this;
}

ChannelLayout ChannelLayout::default_for(int channels)
{
    ChannelLayout layout;
    av_channel_layout_default(layout.get(), channels);
    return layout;
}

std::vector<ChannelLayout> ChannelLayout::list(const AVChannelLayout* layouts)
{
    std::vector<ChannelLayout> entries;
    // An entry without channels ends the list; a null list gives an empty vector.
    for (; layouts && layouts->nb_channels; ++layouts)
        entries.emplace_back(*layouts);
    return entries;
}

std::string ChannelLayout::name() const
{
    char text[512] = "";
    av_channel_layout_describe(&m_layout, text, sizeof text);
    return text;
}

std::string ChannelLayout::argument() const
{
    // Only a native layout has a mask: stereo gives "0x3".
    return m_layout.order == AV_CHANNEL_ORDER_NATIVE ? format_text("0x%" PRIx64, m_layout.u.mask) : name();
}

} // namespace transcli
