// A new stream of an output file, with its encoder and the options that select it.
#pragma once

#include "transcli/av.h"

namespace transcli {

struct InputStream;
struct OptionsContext;
struct OutputFile;
struct OutputFilter;
struct OutputStream;

/// `source` may be null. Streams other than video, audio and subtitles are always copied.
OutputStream& new_output_stream(const OptionsContext& options, OutputFile& file, AVMediaType type, InputStream* source);
/// Binds an output of a complex graph to a new stream.
void init_output_filter(OutputFilter& pad, const OptionsContext& options, OutputFile& file);

} // namespace transcli
