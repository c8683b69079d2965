/*
 * Reads a picture back from the graphics card in steps driven by libobs's ticks: draw into a
 * texture, copy that to a staging surface, map the surface into an image. m_stage says which step
 * the next tick takes. A step that fails leaves m_image null and the sequence still ends. The end
 * queues hand_over() to the object's own thread, where the receiver gets the picture and the
 * object deletes itself. save_screenshot() then stores and shows such a picture.
 */
#include "record_sdk/obs_screenshot.h"

#include "platform/deskmedia/deskmedia.h"

#include "record_sdk/obs_utils.h"
#include "record_sdk/output_settings.h"
#include "record_sdk/screenshot_thumbnail.h"
#include "utils/media_row.h"
#include "vesk_core/GAnalytics.h"

#include <QSaveFile>

#include <glog/logging.h>

namespace {

// QSaveFile writes to a temporary file until commit(), so a failed encode leaves a file already at
// path as it was. The suffix names the format: "shot.PNG" is written as "png".
bool save_image(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, qPrintable(lower_suffix(path))) && file.commit();
}

/// The source reads in its own tick, which follows ours in the same frame; one more leaves room for a slow first read.
constexpr int first_picture_ticks = 3;

} // namespace

obs_screenshot::obs_screenshot(obs_source_t* source, receiver done, QObject* parent)
    : QObject(parent)
    , m_done(std::move(done))
    , m_weak_source(obs_source_get_weak_source(source))
{
    obs_add_tick_callback(on_tick, this);
}

obs_screenshot* obs_screenshot::of_monitor(int monitor, receiver done, QObject* parent)
{
    const OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_int(settings, deskmedia::key::monitor, monitor);
    obs_data_set_bool(settings, deskmedia::key::capture_cursor, false);
    OBSSourceAutoRelease source =
        obs_source_create_private(deskmedia::id::monitor_capture, "screenshot-monitor", settings);
    auto* shot = new obs_screenshot(source, std::move(done), parent);
    if (source) {
        // Nothing else shows this private source. The destructor takes the count back through
        // m_own_source.
        obs_source_inc_showing(source);
        shot->m_own_source = std::move(source);
        shot->m_ticks_to_wait = first_picture_ticks;
        shot->m_stage = stage::wait;
    }
    return shot;
}

obs_screenshot::~obs_screenshot()
{
    // Waits for a tick in progress.
    obs_remove_tick_callback(on_tick, this);
    // A step may have ended early, so either object can still be null here.
    obs_enter_graphics();
    gs_stagesurface_destroy(m_stagesurf);
    gs_texrender_destroy(m_texrender);
    obs_leave_graphics();
    if (m_own_source)
        obs_source_dec_showing(m_own_source);
}

void obs_screenshot::on_tick(void* self, float)
{
    auto* shot = static_cast<obs_screenshot*>(self);
    // Ticks keep coming until the destructor removes the callback; without this return each would
    // queue another hand_over().
    if (shot->m_stage == stage::finished)
        return;
    obs_enter_graphics();
    shot->m_stage = shot->advance();
    obs_leave_graphics();
    // Queued, as this is the graphics thread. No later tick touches m_image, so hand_over() reads
    // it without a lock.
    if (shot->m_stage == stage::finished)
        QMetaObject::invokeMethod(shot, &obs_screenshot::hand_over, Qt::QueuedConnection);
}

// One step a tick, so that reading the picture back never stalls the recording.
obs_screenshot::stage obs_screenshot::advance()
{
    switch (m_stage) {
    case stage::wait:
        // From 3, two ticks count down to 2 and 1 and stay here; the third reaches 0, and the
        // fourth renders.
        return --m_ticks_to_wait > 0 ? stage::wait : stage::render;
    case stage::render:
        return render() ? stage::download : stage::finished;
    case stage::download:
        // Only starts the copy on the card; mapping in the same tick would have to wait for it.
        gs_stage_texture(m_stagesurf, gs_texrender_get_texture(m_texrender));
        return stage::copy;
    case stage::copy:
        copy_pixels();
        break;
    case stage::finished:
        break;
    }
    return stage::finished;
}

bool obs_screenshot::render()
{
    // Null also when the source has been destroyed since the request; the main output is drawn
    // then.
    const OBSSourceAutoRelease source = obs_weak_source_get_source(m_weak_source);
    // A scene is as large as libobs's canvas, which may exceed the scene that was asked for.
    const bool scene = !source || obs_scene_from_source(source);
    m_cx = scene ? static_cast<uint32_t>(canvas_size().width()) : obs_source_get_base_width(source);
    m_cy = scene ? static_cast<uint32_t>(canvas_size().height()) : obs_source_get_base_height(source);
    if (m_cx == 0 || m_cy == 0) {
        blog(LOG_WARNING, "Cannot screenshot, invalid target size");
        return false;
    }

    m_texrender = gs_texrender_create(GS_RGBA, GS_ZS_NONE);
    m_stagesurf = gs_stagesurface_create(m_cx, m_cy, GS_RGBA);
    if (!m_stagesurf || !gs_texrender_begin(m_texrender, m_cx, m_cy))
        return false;

    vec4 transparent;
    vec4_zero(&transparent);
    gs_clear(GS_CLEAR_COLOR, &transparent, 0, 0);
    // One unit is one pixel, so whatever the canvas has beyond m_cx and m_cy is cut off at the
    // right and bottom.
    gs_ortho(0, static_cast<float>(m_cx), 0, static_cast<float>(m_cy), -100, 100);
    gs_blend_state_push();
    // Copies colour and alpha as they are drawn instead of mixing them with the cleared target.
    gs_blend_function(GS_BLEND_ONE, GS_BLEND_ZERO);
    if (source) {
        obs_source_inc_showing(source);
        obs_source_video_render(source);
        obs_source_dec_showing(source);
    } else {
        obs_render_main_texture();
    }
    gs_blend_state_pop();
    gs_texrender_end(m_texrender);
    return true;
}

void obs_screenshot::copy_pixels()
{
    uint8_t* pixels = nullptr;
    uint32_t line_size = 0;
    if (!gs_stagesurface_map(m_stagesurf, &pixels, &line_size))
        return;
    // The image only wraps the mapped memory, so copy() must come before the unmap. Rows may be
    // padded: 1366 pixels take 5464 bytes, while line_size may be 5632.
    m_image = QImage(pixels, static_cast<int>(m_cx), static_cast<int>(m_cy), static_cast<int>(line_size),
                     QImage::Format_RGBX8888)
                  .copy();
    gs_stagesurface_unmap(m_stagesurf);
}

void obs_screenshot::hand_over()
{
    // Takes effect back in the event loop, so m_done still runs on a living object.
    deleteLater();
    // Drops the fourth byte, which is 0 wherever the scene is empty: the recording shows black there.
    m_done(m_image.isNull() ? QImage() : m_image.convertToFormat(QImage::Format_RGB888));
}

void save_screenshot(const QImage& picture, const QString& path)
{
    GAnalytics::instance()->sendEvent("recording_action_bar");
    if (picture.isNull()) {
        LOG(INFO) << "screenshot not taken:" << qUtf8Printable(path);
        return;
    }
    if (!save_image(picture, path)) {
        LOG(INFO) << "screenshot not saved:" << qUtf8Printable(path);
        return;
    }
    register_media(path, media_picture);
    show_screenshot_thumbnail(picture);
}
