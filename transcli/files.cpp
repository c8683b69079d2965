/*
 * Opens, reads and closes files through the library's I/O layer, and decides whether an output may
 * replace what is there. check_file_overwrite() first settles contradictory options, then asks
 * about an existing file, and last compares the name with the inputs. A refusal ends the run by an
 * exception, so a normal return means consent.
 */
#include "transcli/files.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/console.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <filesystem>

namespace transcli {
namespace {

void ask_to_overwrite(const std::string& name)
{
    // With nobody to ask, or with -n, an existing file ends the run.
    if (!settings.stdin_interaction || settings.no_file_overwrite)
        fatal("File '%s' already exists. Exiting.\n", name.c_str());
    std::fprintf(stderr, "File '%s' already exists. Overwrite? [y/N] ", name.c_str());
    std::fflush(stderr);
    // The answer is read between term_exit() and term_init(), outside the console mode that the
    // run uses for its keys.
    term_exit();
    if (!read_yesno())
        fatal("Not overwriting - exiting\n");
    term_init();
}

/// True also for two spellings of one path, and for links.
bool is_same_file(std::string first, std::string second)
{
    strip_prefix(first, "file:");
    strip_prefix(second, "file:");
    std::error_code missing;
    // With an error code to fill, equivalent() does not throw; a path that cannot be looked up
    // simply counts as different. Without the prefixes, "file:a.mkv" and "a.mkv" are equal at
    // once.
    return first == second || std::filesystem::equivalent(first, second, missing);
}

} // namespace

int open_io(IoContext& io, const std::string& name, int flags, AVDictionary** options)
{
    // Whatever was open is closed before the pointer is overwritten.
    io.reset();
    return avio_open2(Out(io), name.c_str(), flags, &interrupt_callback, options);
}

int close_io(IoContext& io)
{
    return avio_closep(Out(io));
}

void close_log_file(StdFile& file, const char* what)
{
    // release() gives up ownership first, so that the file is not closed a second time.
    if (file && std::fclose(file.release()) != 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error closing %s, loss of information possible: %s\n", what,
               error_text(AVERROR(errno)).c_str());
    }
}

std::string read_all(AVIOContext* io)
{
    std::string content;
    unsigned char block[1024];
    // A read error ends the loop just like the end of the file, and what came before it is
    // returned.
    for (int count; (count = avio_read(io, block, sizeof block)) > 0;)
        content.append(block, block + count);
    return content;
}

std::optional<std::string> read_file(const std::string& name)
{
    IoContext io;
    if (open_io(io, name, AVIO_FLAG_READ) < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error opening file %s.\n", name.c_str());
        return std::nullopt;
    }
    return read_all(io.get());
}

void check_file_overwrite(const Run& run, const std::string& name)
{
    if (settings.file_overwrite && settings.no_file_overwrite) {
        std::fputs("Error, both -y and -n supplied. Exiting.\n", stderr);
        exit_program(exit_failed);
    }
    // Other protocols have no local file to protect, so both checks below are skipped.
    if (std::string_view(text_or(avio_find_protocol_name(name.c_str()), "")) != "file")
        return;
    if (!settings.file_overwrite && avio_check(name.c_str(), 0) == 0)
        ask_to_overwrite(name);

    for (const auto& input : run.input_files) {
        // Inputs whose format uses no file have no path to compare.
        if ((input->ctx->iformat->flags & AVFMT_NOFILE) || !is_same_file(name, input->ctx->url))
            continue;
        av_log(nullptr, AV_LOG_FATAL, "Output %s same as Input #%d - exiting\n", name.c_str(), input->index);
        av_log(nullptr, AV_LOG_WARNING, "%s cannot edit existing files in-place.\n", program_name);
        exit_program(exit_failed);
    }
}

} // namespace transcli
