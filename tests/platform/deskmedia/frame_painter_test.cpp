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

// Both sides are even, so the colour planes are exactly half, 20 by 15, with no partial sample at
// the frame's own edge.
constexpr int frame_width = 40;
constexpr int frame_height = 30;
constexpr int bytes_per_pixel = 4;

/// Opaque pixels of random colours.
std::vector<uint8_t> random_pixels(int width, int height, std::mt19937& random)
{
    // The cast comes first so that the whole product is computed as size_t.
    std::vector<uint8_t> pixels(size_t(width) * height * bytes_per_pixel);
    // Every fourth byte is the alpha, set to 255. The others take the low eight bits of a random
    // number.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % bytes_per_pixel == 3 ? 255 : uint8_t(random());
    return pixels;
}

/// The largest difference between two planes of that size.
int largest_difference(const uint8_t* a, int a_stride, const uint8_t* b, int b_stride, int width, int height)
{
    // Each plane has its own stride, since rows may be padded differently. Only the visible width
    // is compared, so padding cannot cause a difference.
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            largest = std::max(largest, std::abs(a[y * a_stride + x] - b[y * b_stride + x]));
    }
    return largest;
}

/// Whether two frames of the test's size have the same pixels and colour samples.
void expect_same_frame(const Planes& frame, const Planes& expected)
{
    EXPECT_EQ(largest_difference(frame.y, frame.y_stride, expected.y, expected.y_stride, frame_width, frame_height), 0);
    EXPECT_EQ(
        largest_difference(frame.u, frame.u_stride, expected.u, expected.u_stride, frame_width / 2, frame_height / 2),
        0);
    EXPECT_EQ(
        largest_difference(frame.v, frame.v_stride, expected.v, expected.v_stride, frame_width / 2, frame_height / 2),
        0);
}

} // namespace

TEST(frame_painter, a_picture_at_an_odd_place_or_of_an_odd_size_has_the_colour_samples_of_the_frame_converted_at_once)
{
    struct painted {
        Rect target;
        int part_x = 0; ///< Where the part begins in the source, which is two pixels larger than it each way.
        int part_y = 0;
    };
    // Colour samples cover two by two pixels, so odd edges share them with the ground. The place
    // {5, 7, 19, 11} covers columns 5 to 23 and rows 7 to 17: its left and top edges cut through
    // samples, its right and bottom ones do not. The single pixel at (7, 9) makes up a quarter of
    // sample (3, 4).
    const painted cases[] = {
        {{4, 6, 20, 10}},       {{5, 6, 20, 10}},       {{4, 7, 20, 10}}, {{5, 7, 19, 11}},
        {{7, 9, 1, 1}},         {{7, 9, 2, 2}},         {{6, 8, 1, 3}},   {{3, 3, 3, 1}},
        {{5, 7, 19, 11}, 1, 1}, {{5, 7, 20, 10}, 2, 1}, {{0, 0, 40, 30}}, {{1, 1, 39, 29}, 1, 0},
    };
    // The fixed seed gives the same pixels in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const painted& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << " " << c.target.width << "x"
                                        << c.target.height << " from " << c.part_x << "," << c.part_y);
        // The margin of two pixels lets a part begin at 1 or 2 and still lie inside the source.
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
        // The frame gets the bare ground, before the picture is copied into the layout. The
        // painter then has to mix its edge samples with what the frame already holds.
        frame.convert(laid_out.data(), frame_width * bytes_per_pixel, frame_width, frame_height);

        const Rect& t = c.target;
        // Copies the part row by row to its place in the layout. For the target (5, 7) the first
        // row lands at byte (7 * 40 + 5) * 4 = 1140.
        for (int y = 0; y < t.height; ++y) {
            std::copy_n(source.data() + size_t(c.part_y + y) * source_row + size_t(c.part_x) * bytes_per_pixel,
                        t.width * bytes_per_pixel,
                        laid_out.data() + (size_t(t.y + y) * frame_width + t.x) * bytes_per_pixel);
        }
        OwnPlanes expected_planes;
        const Planes& expected = expected_planes.sized(frame_width, frame_height);
        // The reference: the ground and the picture together, converted in one go.
        expected.convert(laid_out.data(), frame_width * bytes_per_pixel, frame_width, frame_height);

        FramePainter painter;
        // The part and the target have the same size here, so no scaling takes part in the
        // comparison.
        const Placement placement = {{c.part_x, c.part_y, t.width, t.height}, t, source_width, source_height};
        // The painter chooses which part it wants converted and into which planes, so the callback
        // must go by the given rectangle, in source coordinates, and not by the placement.
        painter.paint(frame, placement, [&](const Planes& target, const Rect& part) {
            target.convert(source.data() + size_t(part.y) * source_row + size_t(part.x) * bytes_per_pixel, source_row,
                           part.width, part.height);
        });

        // Brightness has one value for each pixel and nothing to share with the ground, so it must
        // match exactly.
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

TEST(frame_painter, pictures_painted_over_a_frame_black_only_around_them_give_the_frame_painted_over_black)
{
    // Each picture is scaled where its part and place differ in size. A frame from the pool holds an older picture.
    const std::vector<std::vector<Placement>> layouts = {
        {},
        {{{0, 0, 40, 30}, {0, 0, 40, 30}, 40, 30}},
        {{{0, 0, 20, 10}, {5, 7, 20, 10}, 20, 10}},
        {{{0, 0, 20, 10}, {5, 7, 20, 10}, 20, 10}, {{0, 0, 11, 9}, {25, 7, 11, 9}, 11, 9}},
        {{{0, 0, 20, 10}, {4, 6, 19, 11}, 20, 10}, {{2, 2, 10, 10}, {13, 3, 15, 15}, 14, 14}},
        {{{0, 0, 40, 30}, {0, 0, 21, 30}, 40, 30}, {{0, 0, 19, 30}, {21, 0, 19, 30}, 19, 30}},
        {{{0, 0, 9, 9}, {31, 21, 9, 9}, 9, 9}, {{0, 0, 1, 1}, {0, 0, 1, 1}, 1, 1}, {{0, 0, 3, 2}, {1, 28, 3, 2}, 3, 2}},
    };
    std::mt19937 random(11);
    // The layouts cover an empty frame, a full one, and pictures that stand alone, touch, overlap
    // or fill the frame between them. In the fourth, the first picture ends at column 24 and the
    // second begins at column 25, so both share the colour samples of columns 24 and 25, where
    // neither black nor the older picture may show through.
    for (size_t l = 0; l < layouts.size(); ++l) {
        SCOPED_TRACE(testing::Message() << "layout " << l);
        const std::vector<Placement>& layout = layouts[l];
        std::vector<std::vector<uint8_t>> sources;
        for (const Placement& placement : layout)
            sources.push_back(random_pixels(placement.source_width, placement.source_height, random));
        // Random content stands for the older picture, so a pixel that is neither blackened nor
        // painted over shows up as a difference.
        const std::vector<uint8_t> older = random_pixels(frame_width, frame_height, random);

        OwnPlanes expected_planes;
        OwnPlanes ours;
        const Planes& expected = expected_planes.sized(frame_width, frame_height);
        const Planes& frame = ours.sized(frame_width, frame_height);
        frame.convert(older.data(), frame_width * bytes_per_pixel, frame_width, frame_height);
        expected.fill_black(frame_width, frame_height);
        std::vector<Rect> places;
        for (const Placement& placement : layout)
            places.push_back(placement.target);
        // Only the surroundings of the places are blackened here, while the expected frame is
        // black all over. Colour samples on a place's odd edge still mix with what was there
        // before, so they have to be black already when the painting begins.
        frame.fill_black_around(frame_width, frame_height, places);

        FramePainter painter;
        // Both frames are painted in the same order with the same converter. The order matters
        // where pictures overlap, and any difference left can only come from how the frames were
        // prepared.
        for (size_t i = 0; i < layout.size(); ++i) {
            const int source_row = layout[i].source_width * bytes_per_pixel;
            const auto convert = [&](const Planes& target, const Rect& part) {
                target.convert(sources[i].data() + size_t(part.y) * source_row + size_t(part.x) * bytes_per_pixel,
                               source_row, part.width, part.height);
            };
            painter.paint(expected, layout[i], convert);
            painter.paint(frame, layout[i], convert);
        }
        expect_same_frame(frame, expected);
    }
}

TEST(frame_painter, a_frame_whose_buffer_comes_back_is_black_around_its_places_however_they_were_painted_before)
{
    const std::vector<Placement> two = {{{0, 0, 20, 10}, {5, 7, 20, 10}, 20, 10},
                                        {{2, 2, 10, 10}, {24, 3, 15, 15}, 14, 14}};
    // Moving from the two places to this one uncovers pixels: column 5 belonged to the first
    // picture and lies outside this place, which begins at column 6, so it has to turn black
    // again.
    const std::vector<Placement> moved = {{{0, 0, 20, 10}, {6, 9, 20, 11}, 20, 10}};
    // The same places again and again, other ones, none, and the first again after a frame that was painted anywhere.
    const std::vector<const std::vector<Placement>*> frames = {&two, &two, &two, &moved, &two, nullptr, &two, &two};
    std::mt19937 random(5);
    FramePool pool(frame_width, frame_height, AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG);
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        // Only one frame at a time, so that the pool gives the same buffer back.
        if (!frames[f]) {
            // Filled all over without telling the pool of any places. The next frame has the same
            // places as earlier ones, so a pool that went by the places alone would leave random
            // pixels around them.
            const FramePtr anywhere = pool.make();
            const Planes planes = planes_of(*anywhere);
            const std::vector<uint8_t> pixels = random_pixels(frame_width, frame_height, random);
            planes.convert(pixels.data(), frame_width * bytes_per_pixel, frame_width, frame_height);
            continue;
        }
        const std::vector<Placement>& layout = *frames[f];
        std::vector<Rect> places;
        for (const Placement& placement : layout)
            places.push_back(placement.target);
        // The frame is released at the end of each turn, which gives the buffer back with this
        // turn's picture still in it.
        const FramePtr made = pool.make_black_around(places);
        ASSERT_TRUE(made);
        const Planes frame = planes_of(*made);
        OwnPlanes expected_planes;
        const Planes& expected = expected_planes.sized(frame_width, frame_height);
        expected.fill_black(frame_width, frame_height);
        FramePainter painter;
        for (const Placement& placement : layout) {
            // New random pixels for each frame keep leftovers of an earlier picture from passing
            // as the present one.
            const std::vector<uint8_t> source = random_pixels(placement.source_width, placement.source_height, random);
            const int source_row = placement.source_width * bytes_per_pixel;
            const auto convert = [&](const Planes& target, const Rect& part) {
                target.convert(source.data() + size_t(part.y) * source_row + size_t(part.x) * bytes_per_pixel,
                               source_row, part.width, part.height);
            };
            painter.paint(expected, placement, convert);
            painter.paint(frame, placement, convert);
        }
        // The expected planes are new and fully blackened in each turn, so the comparison owes
        // nothing to earlier frames.
        expect_same_frame(frame, expected);
    }
}
