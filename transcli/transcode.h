// The transcode itself: preparing the streams, the main loop, and finishing the files.
#pragma once

namespace transcli {

struct Run;

/// A failure that leaves the outputs worth finishing goes into Run::main_return_code; any other ends the run.
void transcode(Run& run);

} // namespace transcli
