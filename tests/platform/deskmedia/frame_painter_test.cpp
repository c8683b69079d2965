// A picture painted into a frame at any place, of any size, gets the pixels and colour samples that converting the
// whole laid-out frame at once gives.

#include "platform/deskmedia/output/frame_painter.h"

#include <libyuv/convert_from_argb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

using namespace deskmedia;

namespace {

constexpr int frame_width = 40;
constexpr int frame_height = 30;
constexpr int bytes_per_pixel = 4;

/// Opaque pixels of random colours.
std::vector<uint8_t> random_pixels(int width, int height, std::mt19937& random)
{
    std::vector<uint8_t> pixels(size_t(width) * height * bytes_per_pixel);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % bytes_per_pixel == 3 ? 255 : uint8_t(random());
    return pixels;
}

/// The largest difference between two planes of that size.
int largest_difference(const uint8_t* a, int a_stride, const uint8_t* b, int b_stride, int width, int height)
{
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            largest = std::max(largest, std::abs(a[y * a_stride + x] - b[y * b_stride + x]));
    }
    return largest;
}

} // namespace

TEST(frame_painter, a_picture_at_an_odd_place_or_of_an_odd_size_has_the_colour_samples_of_the_frame_converted_at_once)
{
    struct painted {
        Rect target;
        int part_x = 0; ///< Where the part begins in the source, which is two pixels larger than it each way.
        int part_y = 0;
    };
    const painted cases[] = {
        {{4, 6, 20, 10}},       {{5, 6, 20, 10}},       {{4, 7, 20, 10}}, {{5, 7, 19, 11}},
        {{7, 9, 1, 1}},         {{7, 9, 2, 2}},         {{6, 8, 1, 3}},   {{3, 3, 3, 1}},
        {{5, 7, 19, 11}, 1, 1}, {{5, 7, 20, 10}, 2, 1}, {{0, 0, 40, 30}}, {{1, 1, 39, 29}, 1, 0},
    };
    std::mt19937 random(7);
    for (const painted& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << " " << c.target.width << "x"
                                        << c.target.height << " from " << c.part_x << "," << c.part_y);
        const int source_width = c.target.width + 2;
        const int source_height = c.target.height + 2;
        const std::vector<uint8_t> source = random_pixels(source_width, source_height, random);
        const int source_row = source_width * bytes_per_pixel;
        // A ground of one colour: where a colour sample is shared with it, the picture's part of it is known.
        std::vector<uint8_t> laid_out(size_t(frame_width) * frame_height * bytes_per_pixel);
        for (size_t i = 0; i < laid_out.size(); i += bytes_per_pixel) {
            laid_out[i] = 200;
            laid_out[i + 1] = 60;
            laid_out[i + 2] = 30;
            laid_out[i + 3] = 255;
        }
        OwnPlanes ours;
        const Planes& frame = ours.sized(frame_width, frame_height);
        frame.convert(laid_out.data(), frame_width * bytes_per_pixel, frame_width, frame_height);

        const Rect& t = c.target;
        for (int y = 0; y < t.height; ++y) {
            std::copy_n(source.data() + size_t(c.part_y + y) * source_row + size_t(c.part_x) * bytes_per_pixel,
                        t.width * bytes_per_pixel,
                        laid_out.data() + (size_t(t.y + y) * frame_width + t.x) * bytes_per_pixel);
        }
        OwnPlanes expected_planes;
        const Planes& expected = expected_planes.sized(frame_width, frame_height);
        expected.convert(laid_out.data(), frame_width * bytes_per_pixel, frame_width, frame_height);

        FramePainter painter;
        const Placement placement = {{c.part_x, c.part_y, t.width, t.height}, t, source_width, source_height};
        painter.paint(frame, placement, [&](const Planes& target, const Rect& part) {
            target.convert(source.data() + size_t(part.y) * source_row + size_t(part.x) * bytes_per_pixel, source_row,
                           part.width, part.height);
        });

        EXPECT_EQ(largest_difference(frame.y, frame.y_stride, expected.y, expected.y_stride, frame_width, frame_height),
                  0);
        // Mixed with the ground, a sample may round once more.
        const int chroma_width = frame_width / 2;
        const int chroma_height = frame_height / 2;
        EXPECT_LE(
            largest_difference(frame.u, frame.u_stride, expected.u, expected.u_stride, chroma_width, chroma_height), 1);
        EXPECT_LE(
            largest_difference(frame.v, frame.v_stride, expected.v, expected.v_stride, chroma_width, chroma_height), 1);
    }
}
