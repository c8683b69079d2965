// An encoder's parameters, from its graph's output, its source and its options.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct OutputStream;

/// Fills the encoder context before it is opened. `frame` is the first picture, if there is one. Throws AvError.
void init_output_stream_encode(OutputStream& ost, AVFrame* frame);

} // namespace transcli
