// vesk_transcode: the transcoder as a program that works on ordinary files. See docs/transcoder.md.

#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/lifecycle.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace transcli;
    // A calling program leaves standard input open and silent: a question would never be answered.
    settings.stdin_interaction = isatty(STDIN_FILENO);
    ffmpeg_run_handle* run = start_run({argv, argv + argc}, InputMode::file);
    return run ? wait_run(run) : exit_failed;
}
