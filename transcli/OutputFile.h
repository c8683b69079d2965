#pragma once

#include "transcli/OutputStream.h"

namespace transcli {

struct OptionsContext;
struct Run;

/// One output of the command line.
struct OutputFile {
    OutputFile(Run& owner, int position) : run(owner), index(position) {}

    Run& run;
    const int index;

    IoContext io; ///< null when the muxer writes by itself
    Muxer ctx;
    Dictionary opts; ///< for the muxer
    std::vector<std::unique_ptr<OutputStream>> streams;

    int64_t start_time = AV_NOPTS_VALUE;
    int64_t recording_time = unlimited;
    uint64_t limit_filesize = UINT64_MAX;
    bool shortest = false;
    bool header_written = false;

    bool format_is(std::string_view name) const { return ctx->oformat->name == name; }
    bool format_has(int flag) const { return ctx->oformat->flags & flag; }
};

/// Creates an output with its streams and metadata, opens it for writing and adds it to the run.
void open_output_file(OptionsContext& options, const std::string& filename);

} // namespace transcli
