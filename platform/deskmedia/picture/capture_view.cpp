#include "platform/deskmedia/picture/capture_view.h"

namespace deskmedia {
namespace {

constexpr uint32_t bytes_per_pixel = 4;

/// Draws a part of a texture at its own offset from the current origin.
void draw(gs_texture_t* texture, obs_base_effect effect_type, const Rect& part)
{
    gs_effect_t* effect = obs_get_base_effect(effect_type);
    gs_effect_set_texture(gs_effect_get_param_by_name(effect, "image"), texture);
    gs_matrix_push();
    gs_matrix_translate3f(float(part.x), float(part.y), 0);
    while (gs_effect_loop(effect, "Draw"))
        gs_draw_sprite_subregion(texture, 0, part.x, part.y, part.width, part.height);
    gs_matrix_pop();
}

} // namespace

bool CaptureView::refresh(const PictureReader& reader, uint64_t frame_time, bool with_pointer)
{
    std::shared_ptr<const PictureReader::Shot> shot = reader.latest();
    if (!shot)
        return false;
    // A view that begins while there is nothing to show, as a window minimised or closed when a recording begins,
    // takes the last picture that there was.
    if (!m_shot && shot->place.empty()) {
        if (std::shared_ptr<const PictureReader::Shot> shown = reader.latest_shown())
            shot = std::move(shown);
    }
    // The shot that this view took for the frame before means that nothing was read for this one, as when the reader,
    // pressed for time, read that one early for this frame. A late reader may have finished the picture of the frame
    // before since, which is late but new to this view.
    const bool again = m_pixels && shot == m_shot;
    m_late = m_pixels && (shot->frame_time < frame_time || again);
    if (shot->place.empty()) {
        // Nothing to show now: the last picture stays, without a pointer.
        if (!m_pointer_place.empty())
            ++m_pointer_serial;
        m_pointer_place = {};
        return false;
    }
    if (!m_shot || shot->serial != m_shot->serial) {
        // Without an image the reader has read nothing at a new size yet, and the pixels of the old one went with it.
        // What was uploaded stays.
        m_pixels = shot->image ? shot->image->pixels() : nullptr;
        m_opaque = shot->opaque;
        m_moves = shot->moves;
        ++m_serial;
        m_picture_uploaded = false;
        m_width = shot->place.width;
        m_height = shot->place.height;
    }
    if (shot->pointer != m_pointer_pixels) {
        m_pointer_pixels = shot->pointer;
        m_pointer_size = shot->pointer_size;
        m_pointer_uploaded = false;
        ++m_pointer_serial;
    }
    // A picture read before the pointer was turned off may still have it.
    if (const Rect place = with_pointer && shot->pointer ? shot->pointer_place : Rect(); !(place == m_pointer_place)) {
        m_pointer_place = place;
        ++m_pointer_serial;
    }
    m_shot = shot;
    return again;
}

ScreenPicture CaptureView::picture() const
{
    ScreenPicture picture;
    picture.pixels = m_pixels;
    picture.width = int(width());
    picture.height = int(height());
    picture.serial = m_serial;
    picture.late = m_late;
    if (!m_pointer_place.empty() && m_pointer_pixels) {
        picture.pointer = m_pointer_pixels->data();
        picture.pointer_place = m_pointer_place;
    }
    picture.pointer_serial = m_pointer_serial;
    return picture;
}

void CaptureView::render()
{
    if (m_pixels && !m_picture_uploaded) {
        upload(m_picture, {0, 0, int(width()), int(height())}, m_pixels);
        m_picture_uploaded = true;
    }
    if (m_pointer_pixels && !m_pointer_uploaded) {
        upload(m_pointer, m_pointer_size, reinterpret_cast<const uint8_t*>(m_pointer_pixels->data()));
        m_pointer_uploaded = true;
    }
    if (!m_picture)
        return;
    const Rect all = {0, 0, int(width()), int(height())};

    // The pixels go through as they are, without a detour over linear light. Their alpha is premultiplied.
    const bool was_srgb = gs_framebuffer_srgb_enabled();
    gs_enable_framebuffer_srgb(false);
    gs_blend_state_push();
    gs_blend_function(GS_BLEND_ONE, GS_BLEND_INVSRCALPHA);
    const bool blend = m_alpha == Alpha::blend && !m_opaque;
    gs_enable_blending(blend);
    draw(m_picture.get(), blend ? OBS_EFFECT_DEFAULT : OBS_EFFECT_OPAQUE, all);

    const Rect visible = m_pointer_place.intersected(all);
    if (m_pointer && !visible.empty()) {
        gs_enable_blending(true);
        gs_matrix_push();
        gs_matrix_translate3f(float(m_pointer_place.x), float(m_pointer_place.y), 0);
        draw(m_pointer.get(), OBS_EFFECT_DEFAULT, visible.moved(-m_pointer_place.x, -m_pointer_place.y));
        gs_matrix_pop();
    }
    gs_blend_state_pop();
    gs_enable_framebuffer_srgb(was_srgb);
}

void CaptureView::reset(const Rect& size)
{
    m_picture.reset();
    m_pointer.reset();
    m_shot.reset();
    m_pixels = nullptr;
    ++m_serial;
    m_pointer_pixels.reset();
    m_pointer_place = {};
    m_late = false;
    m_width = size.width;
    m_height = size.height;
}

void CaptureView::upload(Texture& texture, const Rect& size, const uint8_t* pixels)
{
    const auto width = uint32_t(size.width);
    const auto height = uint32_t(size.height);
    obs_enter_graphics();
    if (!texture || gs_texture_get_width(texture.get()) != width || gs_texture_get_height(texture.get()) != height)
        texture.reset(gs_texture_create(width, height, GS_BGRA_UNORM, 1, nullptr, GS_DYNAMIC));
    if (texture)
        gs_texture_set_image(texture.get(), pixels, width * bytes_per_pixel, false);
    obs_leave_graphics();
}

void CaptureView::destroy_texture(gs_texture_t* texture)
{
    obs_enter_graphics();
    gs_texture_destroy(texture);
    obs_leave_graphics();
}

} // namespace deskmedia
