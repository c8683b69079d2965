// Help on the options, and on single codecs, formats, filters and protocols.
#pragma once

#include "transcli/OptionDef.h"

namespace transcli {

void show_usage();
/// The handler of -h, whose value is a topic such as "long" or "encoder=aac".
void show_help(const OptionCall& call);

} // namespace transcli
