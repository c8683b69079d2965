// From an input stream's packets to its graphs, its subtitle encoders and the outputs that copy it.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct InputStream;

/// Opens the decoder of a stream that is decoded. Throws AvError with a text.
void init_input_stream(InputStream& ist);

void process_input_packet(InputStream& ist, const AVPacket& packet);

enum class AfterDraining {
    end,     ///< the graphs and the bitstream filters are told that the stream has ended
    restart, ///< the input loops
};
/// Takes one frame out of the decoder after the last packet. True while there may be more.
bool drain_input_stream(InputStream& ist, AfterDraining next);

/// Warns of a corrupt packet or frame; under -xerror it ends the run.
void report_corruption(const InputStream& ist, const char* what);

} // namespace transcli
