// The course of one run, from its command line to its clean-up.
#pragma once

#include "transcli/command_line.h"

namespace transcli {

/// Opens what the command line names and transcodes it. Returns the exit code, unless exit_program() comes first.
int ffmpeg_main(Run& run, Words words);
/// Closes and frees whatever the run has opened, however far it got. Returns `code`, or exit_failed in place of
/// exit_ok when an output could not be closed.
int run_cleanup(Run& run, int code);

} // namespace transcli
