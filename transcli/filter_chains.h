// The filters that the transcoder puts before each input and behind each output of a graph's own description.
// Both functions throw AvError.
#pragma once

#include "transcli/FilterGraph.h"

namespace transcli {

/// From a source that takes decoded frames, through rotation, sync and trimming, to the graph's open pad.
void configure_input_filter(InputFilter& input, const AVFilterInOut& pad);
/// From the graph's open pad, through conversion to what the encoder takes and trimming, to a sink.
void configure_output_filter(OutputFilter& output, const AVFilterInOut& pad);

} // namespace transcli
