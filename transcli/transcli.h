// A command-line transcoder as a library. One run exists at a time, and what its global options set
// stays in force for later runs. See docs/transcoder.md.
#pragma once

#include <stdint.h>

#define TRANSCLI_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/// Starts a run on a worker thread. The text is split in place at every blank (there is no quoting), and its first
/// word is the program's name. Returns the run's handle, or the value 1 when no run could be started.
TRANSCLI_EXPORT void* ffmpeg_start(char* command_line);

/// Asks the run to finish its outputs, waits for it and returns its exit code.
/// Call it once for every handle, and never from a callback.
TRANSCLI_EXPORT int ffmpeg_end(void* handle);

/// The callback gets the exit code of every run, on the worker thread, while the outputs are still open.
TRANSCLI_EXPORT void ffmpeg_register_exit_callback(void (*callback)(int code));

/// The callback supplies the bytes of every input, in order; `opaque` is the text that followed its -i.
/// It returns the number of bytes stored, 0 at the end, or a negative FFmpeg error code.
/// Calls for different inputs can come from different threads at the same time.
TRANSCLI_EXPORT void ffmpeg_register_read_packet(int (*callback)(void* opaque, uint8_t* buffer, int size));

#ifdef __cplusplus
}
#endif
