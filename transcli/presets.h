// Bundles of options: the built-in ones of -target, and preset files.
#pragma once

#include "transcli/OptionDef.h"

namespace transcli {

struct OutputStream;

void opt_target(const OptionCall& call);
/// -fpre, -apre, -vpre and -spre: applies an .ffpreset file to the output.
void opt_preset(const OptionCall& call);
/// -pre: adds the lines of an .avpreset file to the stream's encoder options, where those say nothing else.
void apply_avpreset(OutputStream& ost, const std::string& preset);

} // namespace transcli
