#pragma once

#include "platform/deskmedia/handle.h"
#include "platform/deskmedia/output/picture_feed.h"

#include <obs.h>

#include <memory>
#include <vector>

namespace deskmedia {

using SourceRef = Handle<obs_source_t, obs_source_release>;
using ItemRef = Handle<obs_sceneitem_t, obs_sceneitem_release>;

/// A scene item and its source, held for as long as a recording takes its pictures.
struct HeldItem {
    SourceRef source;
    ItemRef item;
};

/// The canvas's size, which the items are laid out on, and the frame's, which the canvas is scaled to.
struct FrameSizes {
    int canvas_width = 0;
    int canvas_height = 0;
    int width = 0;
    int height = 0;
};

/// Lays out the pictures of window sources on the processor as the canvas shows them: each window's pixels as its
/// reader has them, with the pointer, cut, scaled and placed where its item is, in the items' order, over black.
std::unique_ptr<PictureFeed> make_windows_feed(std::vector<HeldItem> windows, const FrameSizes& sizes);

/// Makes the pictures of a camera source, alone in the scene, on the processor: its frames as the camera plug-in
/// delivers them, cut, scaled and placed where its item is.
std::unique_ptr<PictureFeed> make_camera_feed(HeldItem camera, const FrameSizes& sizes);

} // namespace deskmedia
