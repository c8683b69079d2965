// Bitmap subtitles as video: a transparent canvas that a filter graph can lay over the picture.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct InputFilter;
struct InputStream;

/// Gives the stream a canvas, and the graph input its size and format.
void sub2video_prepare(InputStream& ist, InputFilter& input);
/// Shows a subtitle, or clears the canvas when there is none.
void sub2video_update(InputStream& ist, int64_t heartbeat_pts, const AVSubtitle* subtitle);
/// Shows the subtitles that were decoded before there was a canvas.
void sub2video_show_queued(InputStream& ist);
/// Tells the canvases of the stream's file that time has reached `pts`, so that no graph waits for the next subtitle.
void sub2video_heartbeat(const InputStream& ist, int64_t pts);
/// Clears the canvas and ends its graph inputs.
void sub2video_flush(InputStream& ist);

} // namespace transcli
