/*
 * Wraps the transcoder in a C interface: starting splits the command line into words for a new
 * run, ending requests a stop and waits, and callbacks are kept in globals.
 */
#include "transcli/transcli.h"

#include "transcli/lifecycle.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

void* const start_failed = reinterpret_cast<void*>(1);

std::vector<std::string> split_words(char* command_line)
{
    std::vector<std::string> words;
    char* position = nullptr;
    // Runs of blanks count as one separator, so no word is empty.
    for (char* word = strtok_r(command_line, " ", &position); word; word = strtok_r(nullptr, " ", &position)) {
        words.emplace_back(word);
        std::printf("str is %s\n", word);
    }
    return words;
}

} // namespace

void* ffmpeg_start(char* command_line)
{
    try {
        void* handle = transcli::start_run(split_words(command_line), transcli::InputMode::host);
        return handle ? handle : start_failed;
    } catch (const std::bad_alloc&) {
        // A C++ exception must not reach a C caller.
        return start_failed;
    }
}

int ffmpeg_end(void* handle)
{
    // Set before waiting, or the wait would last until the run finished by itself.
    transcli::stop_requested = true;
    return transcli::wait_run(static_cast<transcli::ffmpeg_run_handle*>(handle));
}

void ffmpeg_register_exit_callback(void (*callback)(int code))
{
    transcli::host_exit_callback = callback;
}

void ffmpeg_register_read_packet(int (*callback)(void* opaque, uint8_t* buffer, int size))
{
    transcli::host_read_packet = callback;
}
