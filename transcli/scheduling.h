// Which output is served next, and which input is read for it.
#pragma once

namespace transcli {

struct Run;

/// Whether any output stream still wants data.
bool need_output(Run& run);
/// Moves the output stream that lags most one step forward. False when there is none left. Throws AvError.
bool transcode_step(Run& run);

} // namespace transcli
