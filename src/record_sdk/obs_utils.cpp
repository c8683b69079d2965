#include "record_sdk/obs_utils.h"

#include "record_sdk/obs_core.h"

QSize canvas_size()
{
    // A canvas that is drawn for nobody is kept small for a while: what is placed meanwhile is placed on its size.
    return obs_core::canvas_size();
}

void place_on_canvas(obs_sceneitem_t* item, obs_bounds_type bounds)
{
    obs_transform_info transform{};
    vec2_set(&transform.scale, 1, 1);
    transform.alignment = OBS_ALIGN_LEFT | OBS_ALIGN_TOP;
    transform.bounds_type = bounds;
    transform.bounds_alignment = OBS_ALIGN_CENTER;
    if (bounds != OBS_BOUNDS_NONE) {
        const QSize canvas = canvas_size();
        vec2_set(&transform.bounds, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
    }
    obs_sceneitem_set_info(item, &transform);
}
