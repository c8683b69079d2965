// Which codec and which of a file's codec options belong to a stream.
#pragma once

#include "transcli/Dictionary.h"

namespace transcli {

/// Positive when the specifier selects the stream, 0 when not; negative, and logged, when it is invalid.
int check_stream_specifier(AVFormatContext* context, AVStream* stream, const std::string& specifier);
/// Whether the specifier selects the stream. An invalid one ends the run.
bool stream_matches(AVFormatContext* context, AVStream* stream, const std::string& specifier);

enum class Coding { decoder, encoder };

/// The decoder or encoder that has this name, or the default one of the codec that has it.
const AVCodec* find_codec_or_die(const std::string& name, AVMediaType type, Coding side);
/// The value of -tag: a number, or four letters.
uint32_t parse_codec_tag(const std::string& text);

/// Those of a file's codec options that apply to one stream. Without `codec`, the default one for `id` counts.
Dictionary filter_codec_opts(const Dictionary& options, AVCodecID id, AVFormatContext* context, AVStream* stream,
                             const AVCodec* codec);
/// The same entries with the stream specifiers cut off their keys.
Dictionary strip_specifiers(const Dictionary& options);
void remove_avoptions(Dictionary& options, const Dictionary& keys);
/// Ends the run when an option is left that no library has taken.
void assert_avoptions(const Dictionary& options);
/// Warns of codec options that no stream of a file has used, and ends the run at one meant for the other direction.
void report_unused_codec_options(const Dictionary& unused, Coding side, int file_index, const std::string& filename);

} // namespace transcli
