#pragma once

#include "transcli/InputStream.h"
#include "transcli/InputThread.h"

namespace transcli {

struct OptionsContext;
struct Run;

void free_host_io(AVIOContext* io);

/// One -i of the command line. The members are ordered so that each is freed before what it reads from.
struct InputFile {
    InputFile(Run& owner, int position) : run(owner), index(position) {}

    Run& run;
    const int index;

    std::string read_opaque; ///< the input's name, which the host's read callback gets
    std::unique_ptr<AVIOContext, Release<free_host_io>> host_io; ///< null when the demuxer reads by itself
    Demuxer ctx;
    std::vector<std::unique_ptr<InputStream>> streams; ///< those that were known after probing
    int ist_index = 0;                                 ///< of the first one in Run::input_streams
    std::unique_ptr<InputThread> thread;               ///< null while packets are read directly
    int thread_queue_size = -1;
    Packet pkt = new_packet();

    int64_t start_time = AV_NOPTS_VALUE;
    int64_t recording_time = unlimited;
    int64_t input_ts_offset = 0;
    int64_t ts_offset = 0; ///< added to every timestamp
    int64_t last_ts = AV_NOPTS_VALUE;
    bool accurate_seek = true;
    bool rate_emu = false;

    int loop = 0;         ///< passes still to come, -1 for ever
    int64_t duration = 0; ///< of the passes so far, in time_base
    AVRational time_base{1, 1};

    bool eof_reached = false;
    bool eagain = false;
    int nb_streams_warn = 0; ///< late streams below this index have been reported

    /// The time that the start of the wanted part (-ss) has once the timestamps are shifted.
    int64_t shifted_start_time() const;
};

/// Opens and probes an input, seeks to its -ss and adds it to the run.
void open_input_file(OptionsContext& options, const std::string& filename);

} // namespace transcli
