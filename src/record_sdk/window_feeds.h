#pragma once

#include "record_sdk/engine_types.h"
#include "record_sdk/obs_core.h"
#include "record_sdk/obs_utils.h"

#include <map>

/// A set of captured windows in the scene, by window text. Operations on a window that is not in it do nothing.
class window_feeds
{
public:
    explicit window_feeds(obs_scene_t* scene);

    /// What can be captured at the moment.
    static void list_windows(obs_window_list* out);

    obs_window_sources sources() const;
    void add(const QString& window, int method, bool capture_cursor);
    void remove(const QString& window);
    bool set_visible(const QString& window, bool visible);
    /// Fits or stretches the window over the canvas.
    void bound_by_canvas(const QString& window, obs_bounds_type bounds);
    void reset_transform(const QString& window);
    void reorder(const QString& window, int move);
    QString first_selected() const;

private:
    struct feed {
        canvas_hold canvas;
        OBSSourceAutoRelease source;
        scene_item_ptr item;
    };

    obs_sceneitem_t* item_of(const QString& window) const;

    obs_scene_t* m_scene;
    std::map<QString, feed> m_feeds;
};
