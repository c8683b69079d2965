/*
 * Feeds camera pictures into an asynchronous libobs source and shows it in the scene while a
 * camera is open. The source lives as long as the object, whereas the capture, the scene item and
 * the canvas hold come with open and go with close. Pictures arrive on the camera's thread, where
 * push_frame hands them to the source and then to the observer.
 */
#include "record_sdk/camera_feed.h"

#include "plugins/pushmedia/frame_sink.h"
#include "record_sdk/obs_core.h"

#include <QStringList>

#include <glog/logging.h>
#include <util/platform.h>

camera_feed::camera_feed(obs_scene_t* scene, frame_callback observer)
    : m_scene(scene)
    , m_observer(std::move(observer))
    , m_camera_source(obs_source_create("pushmedia", "camera-test", nullptr, nullptr))
{
    // Always show the newest picture: buffering would let it trail the voice.
    obs_source_set_async_unbuffered(m_camera_source, true);
}

bool camera_feed::open(const QString& device_name, const QString& resolution, int fps)
{
    const QStringList sides = resolution.split('x');
    // "1280x720" splits into two sides; "1280" gives one and is refused before close(), so a
    // running camera stays open.
    if (sides.size() < 2) {
        LOG(INFO) << "resolution is error:" << qUtf8Printable(resolution);
        return false;
    }
    close();
    obs_core::reset_video({sides[0].toInt(), sides[1].toInt()}, {default_canvas_width, default_canvas_height});
    m_canvas.emplace();

    m_camera_capture = std::make_unique<camera_capture>();
    m_camera_capture->set_frame_callback(
        [this](uchar* rgba, int width, int height) { push_frame(rgba, width, height); });
    if (!m_camera_capture->open_webcam(device_name, resolution, fps)) {
        // The scene item is not added yet, so only the canvas hold has to be given back.
        m_canvas.reset();
        return false;
    }

    m_camera_item.reset(obs_scene_add(m_scene, m_camera_source));
    place_on_canvas(m_camera_item.get(), OBS_BOUNDS_STRETCH);
    return true;
}

void camera_feed::close()
{
    // Goes first: this joins the camera's thread, so no picture can follow the clearing below.
    m_camera_capture.reset();
    m_camera_item.reset();
    m_canvas.reset();
    // The next camera must not start with this one's last picture.
    obs_source_output_video2(m_camera_source, nullptr);
}

void camera_feed::push_frame(uchar* rgba, int width, int height)
{
    obs_source_frame2 frame{};
    frame.data[0] = rgba;
    frame.width = static_cast<uint32_t>(width);
    frame.height = static_cast<uint32_t>(height);
    // Four bytes a pixel without padding: a width of 1280 gives 5120.
    frame.linesize[0] = frame.width * 4;
    frame.timestamp = os_gettime_ns();
    frame.format = VIDEO_FORMAT_RGBA;
    frame.range = VIDEO_RANGE_FULL;
    pushmedia::push_frame(m_camera_source, &frame);
    m_observer(rgba, width, height);
}
