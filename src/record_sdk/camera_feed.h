#pragma once

#include "record_sdk/camera_capture.h"
#include "record_sdk/obs_core.h"
#include "record_sdk/obs_utils.h"

#include <optional>

/// A camera's picture, stretched over the scene.
class camera_feed
{
public:
    /// `observer` also gets every picture, on the camera's thread.
    camera_feed(obs_scene_t* scene, frame_callback observer);

    bool open(const QString& device_name, const QString& resolution, int fps);
    void close();

private:
    void push_frame(uchar* rgba, int width, int height);

    obs_scene_t* m_scene;
    frame_callback m_observer;
    OBSSourceAutoRelease m_camera_source;
    scene_item_ptr m_camera_item;
    std::optional<canvas_hold> m_canvas;              ///< while the camera is open
    std::unique_ptr<camera_capture> m_camera_capture; ///< last: its thread uses the members above
};
