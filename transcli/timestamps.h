// Putting the packets of an input on one unbroken time line.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct InputStream;

/// Undoes wrap-around, applies the file's offset, the stream's scale and the length of earlier loop passes, closes
/// jumps and removes timestamps that cannot be right.
void correct_timestamps(InputStream& ist, AVPacket& packet);

} // namespace transcli
