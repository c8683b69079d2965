/*
 * Hands the mouse settings to the one shared mouse_shape and switches its circle and ripples on or
 * off.
 */
#include "record_control_bar/mouse_effects.h"

#include "record_control_bar/mouse_shape.h"
#include "utils/global_settings.h"

void start_mouse_effects()
{
    const global_settings* settings = global_settings::instance();
    if (!settings->mouse_is_show)
        return;

    mouse_shape* shape = mouse_shape::instance();
    shape->set_area_color(settings->mouse_area_color);
    shape->set_area_size(settings->mouse_area_size);
    shape->set_click_colors(settings->mouse_click_left_animation_color, settings->mouse_click_right_animation_color);
    shape->set_click_size(settings->mouse_area_size);
    // Must come before connect_mouse_history(), which follows the pointer only if the circle has
    // been made visible by then.
    shape->set_shape_visible(settings->mouse_is_show_area);
    shape->connect_mouse_history();
}

void stop_mouse_effects()
{
    mouse_shape* shape = mouse_shape::instance();
    shape->set_shape_visible(false);
    shape->disconnect_mouse_history();
}
