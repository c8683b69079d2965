// Taking packets from the inputs: at their natural speed, over and over, or until they end.
#pragma once

namespace transcli {

struct InputFile;
struct Run;

/// Starts the file's reading thread, if it is to have one. Throws AvError.
void init_input_thread(InputFile& file);
void free_input_threads(Run& run);

/// Reads one packet and passes it on, or takes the next step of ending or restarting the input.
/// False when there was nothing to do, for now (InputFile::eagain) or for good. Throws AvError.
bool process_input(InputFile& file);

/// Forgets that inputs had nothing to give.
void reset_eagain(Run& run);

} // namespace transcli
