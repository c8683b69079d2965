#include "record_sdk/rgba_converter.h"

#include <cstring>

namespace {

constexpr int bytes_per_pixel = 4;

// libswscale converts whole blocks of pixels, and leaves out a row's last block unless the row has room for it.
constexpr int block_pixels = 16;

} // namespace

uint8_t* rgba_converter::convert(const AVFrame& picture)
{
    // Not sws_getCachedContext(): it makes a new scaler for every picture of a Motion JPEG camera.
    if (const std::tuple layout(picture.width, picture.height, picture.format); layout != m_layout) {
        m_layout = layout;
        m_sws_ctx.reset(sws_getContext(picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                                       picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    }
    if (!m_sws_ctx)
        return nullptr;

    const size_t rows = picture.height;
    const int row_bytes = picture.width * bytes_per_pixel;
    const int pitch = FFALIGN(picture.width, block_pixels) * bytes_per_pixel;
    m_rgba.resize(rows * pitch);
    uint8_t* const planes[4] = {m_rgba.data()};
    const int pitches[4] = {pitch};
    sws_scale(m_sws_ctx.get(), picture.data, picture.linesize, 0, picture.height, planes, pitches);

    if (pitch != row_bytes) {
        for (size_t row = 1; row < rows; ++row)
            std::memmove(&m_rgba[row * row_bytes], &m_rgba[row * pitch], row_bytes);
    }
    return m_rgba.data();
}
