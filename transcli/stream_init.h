// Completing an output stream as late as possible: an encoder is opened once its graph tells what it will deliver.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct OutputStream;

/// Does nothing for a stream that is initialised. `frame` is the first picture, if there is one.
/// Logs a failure and throws AvError.
void init_output_stream_wrapper(OutputStream& ost, AVFrame* frame);
/// The same, but a failure ends the run.
void init_output_stream_or_die(OutputStream& ost, AVFrame* frame);

} // namespace transcli
