/*
 * Joins libobs, its scene, the sources, both sound channels and the recording behind one object.
 * init() starts libobs and builds a parts object around it, shutdown() takes that down again, and
 * a null m_parts is the sign that libobs is not running. Calls that add, remove or rearrange
 * sources get their parts from scene_to_change(), which also refuses while the picture is
 * recorded; calls that may go on during a recording use m_parts directly. The callbacks for camera
 * frames and sound levels belong to the engine and not to the parts, so they can be set before
 * init() and outlast shutdown().
 */
#include "record_sdk/obs_manage.h"

#include "platform/desktop/cameras.h"
#include "record_sdk/audio_channel.h"
#include "record_sdk/camera_feed.h"
#include "record_sdk/device_config.h"
#include "record_sdk/hw_encoders.h"
#include "record_sdk/monitor_feed.h"
#include "record_sdk/obs_core.h"
#include "record_sdk/obs_screenshot.h"
#include "record_sdk/record_session.h"
#include "record_sdk/window_feeds.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

#include <QCoreApplication>
#include <QStorageInfo>

namespace {

// libobs draws what its output channels hold into the canvas; the scene takes the first one.
constexpr uint32_t scene_channel = 0;

// The automatic gain. System sound gets less when it has to leave room for a voice.
constexpr int microphone_gain_db = 6;
// In amplitude, 4 dB is a factor of about 1.58 and 3 dB about 1.41, against about 2 for the
// microphone's 6 dB.
constexpr int speaker_gain_db = 4;
constexpr int speaker_gain_beside_microphone_db = 3;

} // namespace

// Everything that needs a running libobs. Destroyed from the bottom up: the recording first, libobs last.
struct obs_manage::parts {
    // Members are built in the order of their declaration, so libobs is held and the scene exists
    // before a feed is given that scene. The camera gets a reference to the engine's callback and
    // the channels capture the engine, so a callback that is replaced later takes effect without
    // opening a device again. This relies on the engine outliving its parts.
    parts(std::unique_ptr<obs_core> running_core, obs_manage& engine)
        : core(std::move(running_core))
        , camera(scene, std::cref(engine.m_camera_frame_callback))
        , speaker(audio_channel::speaker,
                  [&engine](float db) {
                      engine.m_speaker_level_callback(db);
                      emit engine.sig_speaker_volume(db);
                  })
        , microphone(audio_channel::microphone, [&engine](float db) {
            engine.m_mic_level_callback(db);
            emit engine.sig_microphone_volume(db);
        })
    {
        // The scene's source is only borrowed here and needs no release; the channel takes a
        // reference of its own.
        obs_set_output_source(scene_channel, obs_scene_get_source(scene));
    }

    window_feeds& windows(bool single) { return single ? single_windows : multi_windows; }
    audio_channel& channel(bool mic) { return mic ? microphone : speaker; }

    std::unique_ptr<obs_core> core;
    OBSSceneAutoRelease scene = obs_scene_create("test_scene");
    monitor_feed monitor{scene};
    // Both sets put their items into the same scene, but each keeps its own sources. A window
    // added to one set has to be addressed with the same `single` afterwards.
    window_feeds single_windows{scene};
    window_feeds multi_windows{scene};
    camera_feed camera;
    audio_channel speaker;
    audio_channel microphone;
    QObject screenshots; // the parent of those under way
    record_session recording;
};

obs_manage::obs_manage() = default;
obs_manage::~obs_manage() = default;

obs_manage* obs_manage::instance()
{
    static obs_manage engine;
    return &engine;
}

void obs_manage::init()
{
    // A second call while libobs runs changes nothing. After a failed start m_parts is still null,
    // so init() can be tried again.
    if (m_parts)
        return;
    std::unique_ptr<obs_core> core = obs_core::start();
    if (!core)
        return;
    m_parts = std::make_unique<parts>(std::move(core), *this);

    const record_session* recording = &m_parts->recording;
    // These connections end with the record_session, which is new after each successful init(), so
    // they are made anew each time.
    connect(recording, &record_session::sig_failed, this, &obs_manage::sig_record_failed);
    connect(recording, &record_session::sig_stopped, this, &obs_manage::sig_record_stopped);
    connect(recording, &record_session::sig_record_file_size, this, &obs_manage::sig_record_file_size);

    // This connection joins two objects that outlast the parts, so a second init() after a
    // shutdown() would double it without Qt::UniqueConnection. The post routine may well run after
    // aboutToQuit has done the work; shutdown() then finds no parts and returns.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &obs_manage::shutdown, Qt::UniqueConnection);
    // For an application that ends without having run its event loop.
    qAddPostRoutine([] { instance()->shutdown(); });
}

void obs_manage::shutdown()
{
    if (!m_parts)
        return;
    // The order matters. The recording closes its file while everything it draws on still exists;
    // then listeners release their libobs objects while libobs still runs, which takes a direct
    // connection, as a queued one would be served too late; only then do the parts go.
    m_parts->recording.finish();
    emit sig_about_to_shut_down();
    m_parts.reset();
}

bool obs_manage::is_running() const
{
    return m_parts != nullptr;
}

int obs_manage::reset_video(int output_width, int output_height, int base_width, int base_height)
{
    // scene_to_change() answers null both without libobs and during a recording of the picture.
    // Testing m_parts first keeps the two apart, so that the caller gets a different code for
    // each.
    if (!m_parts)
        return OBS_VIDEO_FAIL;
    if (!scene_to_change())
        return OBS_VIDEO_CURRENTLY_ACTIVE;
    return obs_core::reset_video({output_width, output_height}, {base_width, base_height});
}

int obs_manage::reset_audio()
{
    return m_parts && obs_core::reset_audio() ? 0 : -1;
}

void obs_manage::get_video_info(obs_video_info* info) const
{
    // Without libobs the caller's struct is left as it was, so it should be initialised before the
    // call.
    if (m_parts)
        obs_get_video_info(info);
}

void obs_manage::get_source_size(obs_source_t* source, int* width, int* height) const
{
    // Both results are written in every case, with 0 for a null source or without libobs, so
    // neither pointer may be null.
    const bool usable = m_parts && source;
    *width = usable ? static_cast<int>(obs_source_get_width(source)) : 0;
    *height = usable ? static_cast<int>(obs_source_get_height(source)) : 0;
}

void obs_manage::set_raw_video_callback(frame_callback callback, int width, int height)
{
    m_raw_video_callback = std::move(callback);
    // I420 stores its colour planes at half the width and height, so odd sizes are cut to even
    // ones: 1281x721 becomes 1280x720. A size of 0x0 stays empty and ends the conversion.
    if (m_parts)
        m_parts->core->request_raw_video({width - width % 2, height - height % 2});
}

obs_scene_t* obs_manage::scene() const
{
    // The pointer is borrowed: the parts release the scene in shutdown(), so a caller that keeps
    // it must let go by sig_about_to_shut_down().
    return m_parts ? m_parts->scene.Get() : nullptr;
}

bool obs_manage::start_record(int quality, int audio_bitrate_kbps, const QString& path)
{
    return m_parts && m_parts->recording.start_video(quality, audio_bitrate_kbps, path);
}

bool obs_manage::start_audio_record(const QString& path, int sample_rate, int audio_bitrate_kbps)
{
    return m_parts && m_parts->recording.start_audio(path, sample_rate, audio_bitrate_kbps);
}

bool obs_manage::is_recording() const
{
    return m_parts && m_parts->recording.is_recording();
}

bool obs_manage::is_scene_fixed() const
{
    return m_parts && m_parts->recording.records_picture();
}

obs_manage::parts* obs_manage::scene_to_change()
{
    // is_scene_fixed() is also false without parts, so this return hands out null then, and
    // without a log line. Callers need just one null test for both reasons.
    if (!is_scene_fixed())
        return m_parts.get();
    LOG(INFO) << "the scene stays as the recording has it";
    return nullptr;
}

quint64 obs_manage::get_record_size_bytes() const
{
    return m_parts ? m_parts->recording.size_bytes() : 0;
}

qint64 obs_manage::get_recorded_ms() const
{
    return m_parts ? m_parts->recording.recorded_ms() : 0;
}

int obs_manage::get_free_space_mb(const QString& path) const
{
    constexpr qint64 mebibyte = 1024 * 1024;
    // The division rounds down, so 1,572,864 free bytes count as 1. QStorageInfo answers -1 for a
    // volume that is not valid, which becomes 0 here.
    return static_cast<int>(QStorageInfo(path).bytesAvailable() / mebibyte);
}

int obs_manage::get_hw_encoder_type() const
{
    return probe_hw_encoder();
}

QStringList obs_manage::get_hw_encoders() const
{
    return list_working_encoders();
}

void obs_manage::stop_record()
{
    if (m_parts)
        m_parts->recording.stop();
}

void obs_manage::finish_record()
{
    if (m_parts)
        m_parts->recording.finish();
}

void obs_manage::pause_record(bool pause)
{
    if (m_parts)
        m_parts->recording.pause(pause);
}

void obs_manage::take_screenshot(const QString& path)
{
    // The picture arrives after this call has returned, so the lambda keeps its own copy of the
    // path. The parent deletes a screenshot that is still under way when the parts go, while
    // libobs is still running.
    if (m_parts)
        new obs_screenshot(
            obs_scene_get_source(scene()), [path](const QImage& picture) { save_screenshot(picture, path); },
            &m_parts->screenshots);
}

// Without libobs `done` is called before this returns, with a null picture, so a caller that waits
// for an answer gets one. It must therefore be ready for the call at once.
void obs_manage::grab_monitor(int monitor, std::function<void(const QImage&)> done)
{
    if (m_parts)
        obs_screenshot::of_monitor(monitor, std::move(done), &m_parts->screenshots);
    else
        done({});
}

obs_source_t* obs_manage::monitor_source() const
{
    return m_parts ? m_parts->monitor.source() : nullptr;
}

void obs_manage::get_monitors(QMap<QString, int>* out) const
{
    if (m_parts)
        m_parts->monitor.list_monitors(out);
}

void obs_manage::set_monitor_source(int monitor, int method, const QRect& rect)
{
    if (parts* changing = scene_to_change())
        changing->monitor.show(monitor, method, rect);
}

// This asks for m_parts and not for scene_to_change(), since the recorded area may move during a
// recording. The same holds for the four methods after it, which keep area, windows and monitor
// together.
void obs_manage::set_monitor_pos(int x, int y)
{
    if (m_parts)
        m_parts->monitor.move_to({x, y});
}

void obs_manage::move_monitor_area_with_windows(QPoint desktop_point, WId shown)
{
    if (m_parts)
        m_parts->monitor.move_with_windows(desktop_point, shown);
}

void obs_manage::follow_monitor_with_windows(WId shown)
{
    if (m_parts)
        m_parts->monitor.follow_with_windows(shown);
}

void obs_manage::hold_monitor_picture()
{
    if (m_parts)
        m_parts->monitor.hold_picture();
}

void obs_manage::follow_monitor_move(QPoint by, WId shown)
{
    if (m_parts)
        m_parts->monitor.follow_move(by, shown);
}

void obs_manage::remove_monitor_item()
{
    if (parts* changing = scene_to_change())
        changing->monitor.remove();
}

void obs_manage::add_monitor_crop(int left, int top, int right, int bottom)
{
    if (parts* changing = scene_to_change())
        changing->monitor.add_crop({left, top, right, bottom});
}

void obs_manage::get_windows(obs_window_list* out) const
{
    if (m_parts)
        window_feeds::list_windows(out);
}

obs_window_sources obs_manage::single_window_sources() const
{
    return m_parts ? m_parts->single_windows.sources() : obs_window_sources();
}

obs_window_sources obs_manage::multi_window_sources() const
{
    return m_parts ? m_parts->multi_windows.sources() : obs_window_sources();
}

void obs_manage::add_window_source(const QString& window, bool single, int method, bool capture_cursor)
{
    if (parts* changing = scene_to_change())
        changing->windows(single).add(window, method, capture_cursor);
}

void obs_manage::remove_window_source(const QString& window, bool single)
{
    if (parts* changing = scene_to_change())
        changing->windows(single).remove(window);
}

// False can mean that libobs is not running, that a recording fixes the scene, or that the window
// set itself answered so.
bool obs_manage::set_window_source_visible(const QString& window, bool visible, bool single)
{
    parts* changing = scene_to_change();
    return changing && changing->windows(single).set_visible(window, visible);
}

void obs_manage::fit_item_to_screen(const QString& window, bool single)
{
    // Scaling to the inner bounds keeps the proportions: in bounds of 1920x1080 an 800x600 window
    // becomes 1440x1080. OBS_BOUNDS_STRETCH, used below, would fill all of 1920x1080 and distort
    // it.
    if (parts* changing = scene_to_change())
        changing->windows(single).bound_by_canvas(window, OBS_BOUNDS_SCALE_INNER);
}

void obs_manage::stretch_item_to_screen(const QString& window, bool single)
{
    if (parts* changing = scene_to_change())
        changing->windows(single).bound_by_canvas(window, OBS_BOUNDS_STRETCH);
}

void obs_manage::reset_item_transform(const QString& window, bool single)
{
    if (parts* changing = scene_to_change())
        changing->windows(single).reset_transform(window);
}

// Selection and order concern the multi-window set alone, which is why neither this nor
// set_window_source_order() takes a `single`.
QString obs_manage::get_selected_window_source() const
{
    return m_parts ? m_parts->multi_windows.first_selected() : QString();
}

void obs_manage::set_window_source_order(const QString& window, int move)
{
    if (parts* changing = scene_to_change())
        changing->multi_windows.reorder(window, move);
}

void obs_manage::get_cameras(QList<camera_entry>* out) const
{
    // The list comes from the platform layer, so it is available without a running libobs. Entries
    // are appended: a caller that refreshes its list has to clear it first. In the log, "camera
    // name" is the address and "camera description" the name.
    for (const platform::camera& camera : platform::cameras()) {
        LOG(INFO) << std::string(38, '-');
        LOG(INFO) << "camera name:" << camera.address;
        LOG(INFO) << "camera description:" << camera.name;
        out->append({camera.name, camera.address, {}});
    }
}

bool obs_manage::open_camera(const QString& device_name, const QString& resolution, int fps)
{
    parts* changing = scene_to_change();
    return changing && changing->camera.open(device_name, resolution, fps);
}

void obs_manage::close_camera()
{
    if (parts* changing = scene_to_change())
        changing->camera.close();
}

void obs_manage::set_camera_frame_callback(frame_callback callback)
{
    // The camera feed refers to this same object, so the new callback also serves a camera that is
    // already open.
    m_camera_frame_callback.set(std::move(callback));
}

void obs_manage::get_audio_devices(const QString& source_id, QMap<QString, QString>* out) const
{
    if (m_parts)
        audio_channel::list_devices(source_id, out);
}

bool obs_manage::has_audio_devices(const char* source_id) const
{
    return m_parts && audio_channel::has_devices(source_id);
}

void obs_manage::set_speaker_device(const QString& device_id, bool save)
{
    // The order of the conditions matters: the device is opened first, and its id is stored only
    // if that worked. A device that fails to open never replaces the saved choice.
    if (m_parts && m_parts->speaker.open(device_id) && save)
        device_config::instance()->speaker_id = device_id;
}

void obs_manage::set_microphone_device(const QString& device_id, bool save)
{
    if (m_parts && m_parts->microphone.open(device_id) && save)
        device_config::instance()->mic_id = device_id;
}

void obs_manage::remove_microphone(bool save)
{
    // Without an open microphone the saved id stays too, even if `save` is set.
    if (!m_parts || !m_parts->microphone.is_open())
        return;
    m_parts->microphone.close();
    if (save)
        device_config::instance()->mic_id.clear();
}

bool obs_manage::has_microphone_source() const
{
    return m_parts && m_parts->microphone.is_open();
}

bool obs_manage::has_speaker_source() const
{
    return m_parts && m_parts->speaker.is_open();
}

void obs_manage::set_speaker_volume(float value, bool save)
{
    if (m_parts)
        m_parts->speaker.set_volume(value);
    // The choice is stored even while libobs is not running. The microphone's volume, in contrast,
    // is neither applied nor stored unless a microphone is open.
    if (save)
        device_config::instance()->speaker_volume = value;
}

void obs_manage::set_microphone_volume(float value, bool save)
{
    if (!m_parts || !m_parts->microphone.is_open())
        return;
    m_parts->microphone.set_volume(value);
    if (save)
        device_config::instance()->mic_volume = value;
}

float obs_manage::get_speaker_volume() const
{
    return m_parts ? m_parts->speaker.volume_multiplier() : 0;
}

float obs_manage::get_microphone_volume() const
{
    return m_parts ? m_parts->microphone.volume_multiplier() : 0;
}

void obs_manage::set_speaker_muted(bool muted)
{
    if (m_parts)
        m_parts->speaker.set_muted(muted);
}

void obs_manage::set_microphone_muted(bool muted)
{
    if (m_parts)
        m_parts->microphone.set_muted(muted);
}

bool obs_manage::is_speaker_muted() const
{
    return m_parts && m_parts->speaker.is_muted();
}

bool obs_manage::is_microphone_muted() const
{
    return m_parts && m_parts->microphone.is_muted();
}

void obs_manage::apply_audio_filters(bool mic_on, bool speaker_on)
{
    if (!m_parts)
        return;
    audio_channel& microphone = m_parts->microphone;
    audio_channel& speaker = m_parts->speaker;
    // All filters go first, so that repeated calls do not pile up gain and a setting that was
    // switched off takes its filter along.
    microphone.remove_filters();
    speaker.remove_filters();

    const global_settings* settings = global_settings::instance();
    if (settings->is_open_agc && mic_on)
        microphone.add_gain(microphone_gain_db);
    // With gain switched on and both sides in use, the microphone gets 6 dB and the speaker 3; the
    // speaker alone gets 4. Noise suppression is for the microphone only.
    if (settings->is_open_agc && speaker_on)
        speaker.add_gain(mic_on ? speaker_gain_beside_microphone_db : speaker_gain_db);
    if (settings->is_open_ans && mic_on)
        microphone.add_noise_suppression();
}

void obs_manage::add_noise_suppression(bool mic)
{
    if (m_parts)
        m_parts->channel(mic).add_noise_suppression();
}

void obs_manage::remove_noise_suppression(bool mic)
{
    if (m_parts)
        m_parts->channel(mic).remove_noise_suppression();
}

void obs_manage::add_gain_filter(bool mic, int db)
{
    if (m_parts)
        m_parts->channel(mic).add_gain(db);
}

void obs_manage::remove_gain_filter(bool mic)
{
    if (m_parts)
        m_parts->channel(mic).remove_gain();
}

void obs_manage::set_gain_db(bool mic, double db)
{
    // The cast drops the fraction towards zero: 5.9 becomes 5 and -5.9 becomes -5.
    if (m_parts)
        m_parts->channel(mic).set_gain(static_cast<int>(db));
}

void obs_manage::set_speaker_level_callback(level_callback callback)
{
    m_speaker_level_callback.set(std::move(callback));
}

void obs_manage::set_microphone_level_callback(level_callback callback)
{
    m_mic_level_callback.set(std::move(callback));
}

void obs_manage::set_raw_audio_paused(bool paused)
{
    if (m_parts)
        m_parts->recording.set_raw_audio_paused(paused);
}
