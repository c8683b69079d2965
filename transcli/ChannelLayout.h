#pragma once

#include "transcli/av.h"

namespace transcli {

/// An AVChannelLayout as a value; without channels until one is assigned.
class ChannelLayout
{
public:
    ChannelLayout() = default;
    explicit ChannelLayout(const AVChannelLayout& layout) { *this = layout; }
    ChannelLayout(const ChannelLayout& other) : ChannelLayout(other.m_layout) {}
    ChannelLayout& operator=(const ChannelLayout& other) { return this == &other ? *this : *this = other.m_layout; }
    ChannelLayout& operator=(const AVChannelLayout& layout);
    ~ChannelLayout() { av_channel_layout_uninit(&m_layout); }

    /// The usual layout of that many channels.
    static ChannelLayout default_for(int channels);
    /// The entries of a codec's list of layouts, which may be null.
    static std::vector<ChannelLayout> list(const AVChannelLayout* layouts);

    int channels() const { return m_layout.nb_channels; }
    /// False when only the number of channels is known.
    bool has_order() const { return m_layout.order != AV_CHANNEL_ORDER_UNSPEC; }
    bool differs_from(const AVChannelLayout& other) const { return av_channel_layout_compare(&m_layout, &other) != 0; }
    /// The name that people know, such as "stereo".
    std::string name() const;
    /// The form that filter arguments take.
    std::string argument() const;

    AVChannelLayout* get() { return &m_layout; }

private:
    AVChannelLayout m_layout{};
};

} // namespace transcli
