#pragma once

#include "platform/deskmedia/av_handles.h"

#include <tuple>
#include <vector>

/// Converts pictures to RGBA rows of width * 4 bytes, following changes of their size and format.
class rgba_converter
{
public:
    /// Null when the picture cannot be converted; valid until the next call.
    uint8_t* convert(const AVFrame& picture);

private:
    std::tuple<int, int, int> m_layout; ///< The width, height and format that the scaler takes.
    deskmedia::ScalerPtr m_sws_ctx;
    std::vector<uint8_t> m_rgba;
};
