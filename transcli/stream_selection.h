// Which streams an output file gets.
#pragma once

namespace transcli {

struct OptionsContext;
struct OutputFile;

/// Creates the file's streams: the unlabelled outputs of complex graphs, then those of -map or, without any, the
/// best of each type, then those of -attach.
void select_streams(OptionsContext& options, OutputFile& file);

} // namespace transcli
