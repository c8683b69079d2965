// The options that pick streams and channels of the inputs for an output.
#pragma once

#include "transcli/OptionDef.h"

namespace transcli {

void opt_map(const OptionCall& call);
void opt_map_channel(const OptionCall& call);
void opt_streamid(const OptionCall& call);

} // namespace transcli
