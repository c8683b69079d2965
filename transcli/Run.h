#pragma once

#include "transcli/FilterGraph.h"
#include "transcli/HWDevice.h"
#include "transcli/InputFile.h"
#include "transcli/OutputFile.h"
#include "transcli/lifecycle.h"

#include <list>
#include <set>

namespace transcli {

/// Everything that one command line has opened, and what its transcode counts.
struct Run {
    explicit Run(InputMode mode) : input_mode(mode) {}

    const InputMode input_mode;

    std::list<HWDevice> hw_devices;
    const HWDevice* filter_hw_device = nullptr;
    std::vector<std::unique_ptr<InputFile>> input_files;
    std::vector<std::unique_ptr<OutputFile>> output_files;
    /// The complex graphs first, then one simple graph for each other filtered stream.
    std::vector<std::unique_ptr<FilterGraph>> filtergraphs;
    /// The streams of all files, file after file; the files own them.
    std::vector<InputStream*> input_streams;
    std::vector<OutputStream*> output_streams;

    /// The exit code of a run that reaches its end.
    int main_return_code = 0;
    struct {
        uint64_t decoded = 0;
        uint64_t failed = 0;
    } decode_error_stat;
    int nb_frames_dup = 0;
    int nb_frames_drop = 0;
    int64_t dup_warning = 1000;  ///< more duplicated frames than this get the next warning
    size_t nb_output_dumped = 0; ///< outputs whose header is written
    int64_t copy_ts_first_pts = AV_NOPTS_VALUE;

    std::optional<std::string> vstats_filename;
    StdFile vstats_file;
    std::set<std::string> pass_log_names; ///< the two-pass statistics files that streams have taken
    std::vector<uint8_t> subtitle_out;

    bool has_input_file(int index) const { return index >= 0 && size_t(index) < input_files.size(); }
};

} // namespace transcli
