// The keys that steer a running transcode.
#pragma once

#include <cstdint>

namespace transcli {

struct Run;

/// Acts on a waiting key, at most ten times a second. False when the transcode is to end.
bool check_keyboard_interaction(Run& run, int64_t now);

} // namespace transcli
