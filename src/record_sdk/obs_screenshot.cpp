#include "record_sdk/obs_screenshot.h"

#include "record_sdk/obs_utils.h"
#include "record_sdk/output_settings.h"
#include "record_sdk/screenshot_thumbnail.h"
#include "utils/media_row.h"
#include "vesk_core/GAnalytics.h"

#include <QSaveFile>

#include <glog/logging.h>

namespace {

bool save_image(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, qPrintable(lower_suffix(path))) && file.commit();
}

} // namespace

obs_screenshot::obs_screenshot(obs_source_t* source, const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_weak_source(obs_source_get_weak_source(source))
{
    obs_add_tick_callback(on_tick, this);
    GAnalytics::instance()->sendEvent("recording_action_bar");
}

obs_screenshot::~obs_screenshot()
{
    // Waits for a tick in progress.
    obs_remove_tick_callback(on_tick, this);
    obs_enter_graphics();
    gs_stagesurface_destroy(m_stagesurf);
    gs_texrender_destroy(m_texrender);
    obs_leave_graphics();
}

void obs_screenshot::on_tick(void* self, float)
{
    auto* shot = static_cast<obs_screenshot*>(self);
    if (shot->m_stage == stage::finished)
        return;
    obs_enter_graphics();
    shot->m_stage = shot->advance();
    obs_leave_graphics();
    if (shot->m_stage == stage::finished)
        QMetaObject::invokeMethod(shot, &obs_screenshot::Save, Qt::QueuedConnection);
}

// One step a tick, so that reading the picture back never stalls the recording.
obs_screenshot::stage obs_screenshot::advance()
{
    switch (m_stage) {
    case stage::render:
        return render() ? stage::download : stage::finished;
    case stage::download:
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
    const OBSSourceAutoRelease source = obs_weak_source_get_source(m_weak_source);
    m_cx = source ? obs_source_get_base_width(source) : static_cast<uint32_t>(canvas_size().width());
    m_cy = source ? obs_source_get_base_height(source) : static_cast<uint32_t>(canvas_size().height());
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
    gs_ortho(0, static_cast<float>(m_cx), 0, static_cast<float>(m_cy), -100, 100);
    gs_blend_state_push();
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
    m_image = QImage(pixels, static_cast<int>(m_cx), static_cast<int>(m_cy), static_cast<int>(line_size),
                     QImage::Format_RGBX8888)
                  .copy();
    gs_stagesurface_unmap(m_stagesurf);
}

void obs_screenshot::Save()
{
    deleteLater();
    if (m_image.isNull()) {
        LOG(INFO) << "screenshot not taken:" << qUtf8Printable(m_path);
        return;
    }
    // Drops the fourth byte, which is 0 wherever the scene is empty: the recording shows black there.
    const QImage picture = m_image.convertToFormat(QImage::Format_RGB888);
    if (!save_image(picture, m_path)) {
        LOG(INFO) << "screenshot not saved:" << qUtf8Printable(m_path);
        return;
    }
    register_media(m_path, media_picture);
    show_screenshot_thumbnail(picture);
}
