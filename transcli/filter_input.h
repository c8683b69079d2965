// Feeding decoded frames to the graphs, which are built, and rebuilt, to suit them. Both functions throw AvError.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct InputStream;

/// Gives the frame to every graph input of the stream, and leaves it blank.
void send_frame_to_filters(InputStream& ist, AVFrame& frame);
/// Ends every graph input of the stream that has not ended yet.
void send_filter_eof(InputStream& ist);

} // namespace transcli
