/*
 * Feeds single-coloured frames from memory to sources of the type "pushmedia" and checks the
 * pixels that the scene then shows. One test covers how the type is registered; the other pushes
 * to two sources at once, which must keep their frames apart. A frame has to be pushed before a
 * source has any size.
 */
#include "tests/platform/deskmedia/studio.h"

#include <util/platform.h>

namespace {

using pushmedia = support::studio;

// The frame only points at the image's pixels, so the image has to live until the output call
// returns.
void push(obs_source_t* source, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(colour);
    obs_source_frame2 frame = {};
    frame.data[0] = image.bits();
    frame.linesize[0] = image.bytesPerLine();
    frame.width = size.width();
    frame.height = size.height();
    frame.format = VIDEO_FORMAT_RGBA;
    frame.range = VIDEO_RANGE_FULL;
    frame.timestamp = os_gettime_ns();
    obs_source_output_video2(source, &frame);
}

} // namespace

TEST_F(pushmedia, is_one_input_type_without_properties)
{
    QStringList types;
    const char* type = nullptr;
    for (size_t i = 0; obs_enum_input_types(i, &type); ++i)
        types << type;
    EXPECT_EQ(types.count("pushmedia"), 1);
    EXPECT_STREQ(obs_source_get_display_name("pushmedia"), "pushmedia");
    EXPECT_EQ(obs_get_source_output_flags("pushmedia"), 0x87U);
    EXPECT_STREQ(obs_get_module_description(obs_get_module("pushmedia")), "pushmedia source");

    obs_properties_t* properties = obs_get_source_properties("pushmedia");
    ASSERT_TRUE(properties);
    EXPECT_FALSE(obs_properties_first(properties));
    obs_properties_destroy(properties);
}

TEST_F(pushmedia, each_source_shows_its_latest_frame)
{
    obs_source_t* large = add("pushmedia");
    obs_source_t* small = add("pushmedia");
    EXPECT_EQ(obs_source_get_width(large), 0U);
    EXPECT_TRUE(shows({10, 10}, Qt::black));

    push(large, {640, 480}, Qt::red);
    push(small, {100, 100}, Qt::green);
    EXPECT_TRUE(shows({639, 479}, Qt::red));
    EXPECT_TRUE(shows({10, 10}, Qt::green));
    EXPECT_EQ(QSize(obs_source_get_width(large), obs_source_get_height(large)), QSize(640, 480));

    // The small source covers this corner. Removing it uncovers the large one, whose new blue
    // frame must have replaced the red.
    obs_sceneitem_remove(obs_scene_sceneitem_from_source(scene, small));
    push(large, {640, 480}, Qt::blue);
    EXPECT_TRUE(shows({10, 10}, Qt::blue));
}
