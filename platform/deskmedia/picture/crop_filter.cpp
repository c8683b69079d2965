/*
 * A libobs video filter that draws its target into a texture of the cropped size and then draws
 * that texture in the target's place. update() turns the four settings into an offset and a total
 * cut for each axis, from which the reported size and the projection both follow.
 */
#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/handle.h"
#include "platform/deskmedia/module.h"

#include <graphics/vec4.h>

#include <algorithm>
#include <atomic>

namespace deskmedia {
namespace {

// Destroying graphics objects needs the graphics context, which whoever drops the handle may not
// have entered.
void destroy_renderer(gs_texrender_t* renderer)
{
    obs_enter_graphics();
    gs_texrender_destroy(renderer);
    obs_leave_graphics();
}

/// Cuts pixels off the four sides of a source.
class CropFilter
{
public:
    static constexpr char display_name[] = "Crop";

    explicit CropFilter(obs_source_t* filter) : m_filter(filter) {}

    // Negative settings count as 0. With left 10 and right 20, m_cut_width is 30.
    void update(obs_data_t* settings)
    {
        const auto side = [&](const char* name) { return std::max(0, int(obs_data_get_int(settings, name))); };
        m_left = side(key::left);
        m_top = side(key::top);
        m_cut_width = m_left + side(key::right);
        m_cut_height = m_top + side(key::bottom);
    }

    // Subtracts as signed numbers, so a cut wider than the source gives 0 rather than wrapping:
    // 100 - 120 is -20, then 0.
    uint32_t width() { return std::max(0, int(obs_source_get_base_width(target())) - m_cut_width); }
    uint32_t height() { return std::max(0, int(obs_source_get_base_height(target())) - m_cut_height); }

    void render(gs_effect_t*)
    {
        if (!m_renderer)
            m_renderer.reset(gs_texrender_create(GS_RGBA, GS_ZS_NONE));
        // Without the reset, gs_texrender_begin() would refuse to draw again after the first
        // frame.
        gs_texrender_reset(m_renderer.get());
        if (!gs_texrender_begin(m_renderer.get(), width(), height()))
            return;
        const vec4 transparent = {};
        gs_clear(GS_CLEAR_COLOR, &transparent, 0, 0);
        // The projection does the cropping: with left 10 and a width of 70, source columns 10 to
        // 80 fill the texture and the rest falls outside.
        gs_ortho(float(m_left), float(m_left + width()), float(m_top), float(m_top + height()), -1, 1);
        obs_source_skip_video_filter(m_filter);
        gs_texrender_end(m_renderer.get());

        gs_effect_t* effect = obs_get_base_effect(OBS_EFFECT_DEFAULT);
        while (gs_effect_loop(effect, "Draw"))
            obs_source_draw(gs_texrender_get_texture(m_renderer.get()), 0, 0, 0, 0, false);
    }

private:
    obs_source_t* target() const { return obs_filter_get_target(m_filter); }

    obs_source_t* const m_filter;
    Handle<gs_texrender_t, destroy_renderer> m_renderer;
    int m_left = 0;
    int m_top = 0;
    std::atomic<int> m_cut_width = 0;
    std::atomic<int> m_cut_height = 0;
};

} // namespace

void register_crop_filter()
{
    obs_source_info info =
        describe_source<CropFilter>(id::crop_filter, OBS_SOURCE_TYPE_FILTER, OBS_SOURCE_VIDEO | OBS_SOURCE_SRGB);
    info.get_width = callback<&CropFilter::width>;
    info.get_height = callback<&CropFilter::height>;
    info.video_render = callback<&CropFilter::render>;
    obs_register_source(&info);
}

} // namespace deskmedia
