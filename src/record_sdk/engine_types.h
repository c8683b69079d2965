#pragma once

#include <QMap>
#include <QString>
#include <qwindowdefs.h>

#include <functional>

/// The libobs types that the engine's interface names, so that pages need no libobs header.
using obs_scene_t = struct obs_scene;
using obs_sceneitem_t = struct obs_scene_item;
using obs_source_t = struct obs_source;
struct obs_video_info;

/// Receives RGBA rows of width * 4 bytes, which are valid only during the call.
using frame_callback = std::function<void(uchar* rgba, int width, int height)>;
/// Receives a peak level in dBFS.
using level_callback = std::function<void(float db)>;

inline constexpr char microphone_source_id[] = "wasapi_input_capture";
inline constexpr char speaker_source_id[] = "wasapi_output_capture";
/// The device id of either side that follows the system's default device.
inline constexpr char default_sound_device[] = "default";

/// The top of the volume scale.
inline constexpr int full_volume = 4096;

/// The canvas at start-up and for camera recordings.
inline constexpr int default_canvas_width = 1920;
inline constexpr int default_canvas_height = 1080;

enum hw_encoder_type { hw_encoder_none = 0, hw_encoder_qsv = 1, hw_encoder_nvenc = 2, hw_encoder_amf = 3 };

enum window_move { window_move_up = 0, window_move_down = 1, window_move_top = 2, window_move_bottom = 3 };

/// One captured window. The engine owns both objects until the window is removed.
struct obs_window_source {
    obs_source_t* source = nullptr;
    obs_sceneitem_t* item = nullptr;
};
using obs_window_sources = QMap<QString, obs_window_source>;

/// The windows that can be captured and the capture methods, each by display name.
struct obs_window_list {
    QMap<QString, QString> windows;
    QMap<QString, WId> hwnds;
    QMap<QString, int> methods;
};

/// One camera. Pages show `name` and open the camera by it.
struct camera_entry {
    QString name;
    QString id;
    QString extra;
};
