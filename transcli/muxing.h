// The last stretch of every packet: bitstream filters, the wait for the file's header, and the muxer.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct InputStream;
struct OutputFile;
struct OutputStream;

/// Copies a packet to the output if it lies in the wanted stretch of time. Null is the end of the stream.
void streamcopy_packet(InputStream& ist, OutputStream& ost, const AVPacket* packet);
/// Takes a packet in the stream's muxing time base and leaves it blank. Null drains the bitstream filters.
void output_packet(OutputStream& ost, AVPacket* packet);
/// Writes the header, and what has waited for it, once every stream of the file is initialised. Throws AvError.
void check_init_output_file(OutputFile& file);
/// A failure makes the run's exit code exit_failed.
void write_trailer(OutputFile& file);

} // namespace transcli
