/*
 * Drives camera capture with cameras that are declared to the test support instead of plugged in.
 * The fixture's callback stores a copy of each delivered picture under a lock, and the tests poll
 * those copies while the capture runs. Other tests compare the two camera lists, or ask for the
 * input options of a camera built by hand.
 */
#include "platform/desktop/cameras.h"
#include "record_sdk/camera_capture.h"
#include "record_sdk/obs_manage.h"
#include "record_sdk/video_devices.h"
#include "tests/support/camera.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Keeps a copy of every picture that a camera delivers.
class camera : public testing::Test
{
protected:
    void SetUp() override
    {
        support::remove_cameras();
        capture.set_frame_callback([this](uchar* rgba, int width, int height) {
            const std::lock_guard lock(m_mutex);
            // The QImage only wraps the caller's buffer, so without copy() the stored picture
            // would point at memory that the capture may reuse.
            m_pictures.append(QImage(rgba, width, height, QImage::Format_RGBA8888).copy());
        });
    }

    // Members are destroyed in reverse order, the pictures and the mutex before the capture.
    // Closing here keeps a late callback from touching them.
    void TearDown() override { capture.close_webcam(); }

    QList<QImage> pictures()
    {
        const std::lock_guard lock(m_mutex);
        return m_pictures;
    }

    camera_capture capture;

private:
    std::mutex m_mutex;
    QList<QImage> m_pictures;
};

} // namespace

TEST_F(camera, both_lists_give_the_same_distinct_names)
{
    // Each entry tests one rule of the list: the repeated 640x480@30 counts once, 1280x720 without
    // a rate gets 30, and 320x240@0 is left out altogether.
    support::declare_camera("Twin", "testsrc2", "640x480@30 1280x720 640x480@15 640x480@30 320x240@0");
    support::declare_camera("Other");
    // The second camera takes the first one's name, so the list has to tell them apart by calling
    // it "Twin (2)".
    support::set_deployment("camera2_name", "Twin");

    // Declared cameras follow any that this machine really has.
    const QList<video_device_info> devices = enum_video_devices();
    ASSERT_GE(devices.size(), 2);
    EXPECT_EQ(devices.last().name, "Twin (2)");
    const video_device_info& twin = devices[devices.size() - 2];
    EXPECT_EQ(twin.name, "Twin");
    EXPECT_EQ(twin.formats, (QMap<QString, QList<int>>{{"1280x720", {30}}, {"640x480", {30, 15}}}));

    QList<camera_entry> entries;
    obs_manage::instance()->get_cameras(&entries);
    ASSERT_EQ(entries.size(), devices.size());
    EXPECT_EQ(entries.last().name, devices.last().name);
}

TEST_F(camera, asks_for_a_coding_that_has_the_size_and_rate)
{
    const platform::camera device{"Cam",
                                  "v4l2",
                                  "/dev/video0",
                                  {{{640, 480}, 30, "yuyv422"},
                                   {{1280, 720}, 10, "yuyv422"},
                                   {{640, 480}, 30, "mjpeg"},
                                   {{1280, 720}, 30, "mjpeg"}}};
    const auto coding = [&](const char* size, int fps) {
        return platform::input_for(device, size, fps).options.value("input_format");
    };
    EXPECT_EQ(coding("640x480", 30), "yuyv422");
    EXPECT_EQ(coding("1280x720", 10), "yuyv422");
    EXPECT_EQ(coding("1280x720", 30), "mjpeg");
    // No format offers 24 at this size. The yuyv422 one stops at 10, so the mjpeg one with 30 is
    // taken.
    EXPECT_EQ(coding("1280x720", 24), "mjpeg");
    EXPECT_TRUE(platform::input_for(device, {}, 0).options.isEmpty());
}

TEST_F(camera, delivers_rgba_until_it_is_closed)
{
    support::declare_camera("Red", "color=c=red");
    EXPECT_FALSE(capture.open_webcam("Unknown", "322x242", 30));
    // A row of 322 RGBA pixels is 1288 bytes, which is no multiple of 16 or 32. Rows delivered
    // with padding would slant the picture, and the last pixel would then be a wrong one.
    ASSERT_TRUE(capture.open_webcam("Red", "322x242", 30));
    ASSERT_TRUE(support::wait_until([&] { return pictures().size() > 3; }));
    capture.close_webcam();

    const QList<QImage> delivered = pictures();
    EXPECT_EQ(delivered.last().size(), QSize(322, 242));
    EXPECT_TRUE(support::similar(delivered.last().pixelColor(321, 241), Qt::red));
    // At 30 pictures a second, 200 ms would bring about six more if the capture were still
    // running.
    support::run_events_for(200);
    EXPECT_EQ(pictures().size(), delivered.size());
}

TEST_F(camera, follows_a_change_of_size_and_closes_after_the_pictures_have_ended)
{
    const QTemporaryDir folder;
    QFile stream(folder.filePath("camera.mjpeg"));
    ASSERT_TRUE(stream.open(QIODevice::WriteOnly));
    // The third picture needs 3,686,400 bytes as RGBA where the first two need 12,288, so buffers
    // made for the first size cannot serve to the end.
    for (const QSize size : {QSize(64, 48), QSize(64, 48), QSize(1280, 720)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(&stream, "jpg");
    }
    stream.close();
    support::declare_camera("Growing");
    support::set_deployment("camera1_format", "mjpeg");
    support::set_deployment("camera1_input", stream.fileName());

    ASSERT_TRUE(capture.open_webcam("Growing", {}, 0));
    // The stream holds just three pictures, so the input has already run out when TearDown closes
    // the camera.
    ASSERT_TRUE(support::wait_until([&] { return pictures().size() == 3; }));
    EXPECT_EQ(pictures().first().size(), QSize(64, 48));
    EXPECT_TRUE(support::similar(pictures().last().pixelColor(1279, 719), Qt::blue));
}
