// The tags, chapters and programs of an output file.
#pragma once

namespace transcli {

struct OptionsContext;
struct OutputFile;

/// Applies -map_metadata, copies chapters and the tags that no map has taken over, then applies -program and -metadata.
void apply_metadata(OptionsContext& options, OutputFile& file);

} // namespace transcli
