// From the graphs' outputs, and from decoded subtitles, to encoded packets.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct OutputStream;
struct Run;

/// Encodes every frame that a graph has ready. With `flush`, a video stream whose graph has ended gets its last frames.
void reap_filters(Run& run, bool flush);
void output_subtitle(OutputStream& ost, const AVSubtitle& subtitle);
/// Drains every encoder, opening first those that never got a frame.
void flush_encoders(Run& run);

} // namespace transcli
