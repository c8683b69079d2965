/*
 * Turns the options for stream maps, channel maps and stream ids into entries of the output file's
 * OptionsContext, without creating any streams. Maps are checked against the inputs in `call.run`,
 * so those must be open by then. The order of options counts, because a negative map affects only
 * the entries that earlier maps have added. Malformed values end the run, while a trailing '?'
 * lets a map that finds nothing usable pass.
 */
#include "transcli/stream_maps.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/command_line.h"
#include "transcli/errors.h"

namespace transcli {
namespace {

// The longest valid text, "1023:2147483647", has exactly 15 characters. Anything beyond that is
// cut off before parsing.
constexpr size_t max_streamid_length = 15;
// Also bounds the memory an option can claim, as opt_streamid() grows its vector to index + 1.
constexpr int max_streamid_index = 1023;

bool selects(const std::string& specifier, const InputStream& ist)
{
    // Only a positive answer is a match, so zero and negative error codes both mean no.
    return check_stream_specifier(ist.file.ctx.get(), ist.st, specifier) > 0;
}

InputStream* find_sync_stream(const Run& run, const std::string& text, const std::string& map)
{
    const auto [file_index, rest] = leading_number(text);
    if (!run.has_input_file(file_index))
        fatal("Invalid sync file index: %d.\n", file_index);
    for (const auto& ist : run.input_files[file_index]->streams) {
        // The rest still starts with its separator: "0:a:1" leaves ":a:1", and the specifier is
        // "a:1". The test for empty is needed because substr(1) throws on an empty string.
        if (!selects(rest.empty() ? rest : rest.substr(1), *ist))
            continue;
        // The first match decides: if it is disabled the run ends, even if a later stream would
        // match too.
        if (ist->disabled_by_user())
            fatal("Sync stream specification in map %s matches a disabled input stream.\n", map.c_str());
        return ist.get();
    }
    fatal("Sync stream specification in map %s does not match any streams.\n", map.c_str());
}

StreamMap label_map(const std::string& text)
{
    // Starts behind the bracket, so "[out]" gives "out". The null stream in the result is what
    // tells select_streams() that the entry names a graph output.
    const char* position = text.c_str() + 1;
    const AvMemory<char> label(av_get_token(&position, "]"));
    if (!label)
        give_up("Invalid output link label: %s.\n", text.c_str());
    return {nullptr, nullptr, label.get()};
}

/// What a map has come across in its input.
enum class Found { nothing, disabled_streams, something };

Found take_back_maps(std::vector<StreamMap>& maps, const InputFile& file, const std::string& specifier)
{
    // Entries are marked, not erased, so the list stays non-empty and automatic selection stays
    // off even if every map is taken back. Maps of labels have no stream and are passed over.
    for (StreamMap& map : maps) {
        if (map.stream && &map.stream->file == &file && selects(specifier, *map.stream))
            map.disabled = true;
    }
    return maps.empty() ? Found::nothing : Found::something;
}

Found add_maps(std::vector<StreamMap>& maps, const InputFile& file, const std::string& specifier, InputStream* sync)
{
    Found found = Found::nothing;
    for (const auto& ist : file.streams) {
        if (!selects(specifier, *ist))
            continue;
        // Without a sync stream of its own, a stream is synchronised to itself, so `sync_stream`
        // is never null in these entries.
        if (!ist->disabled_by_user())
            maps.push_back({ist.get(), sync ? sync : ist.get(), {}});
        // Relies on the order of the enumerators: one usable stream among several disabled ones
        // still gives `something`.
        found = std::max(found, ist->disabled_by_user() ? Found::disabled_streams : Found::something);
    }
    return found;
}

/// Whether the channel exists and may be used. A file or stream that does not exist ends the run.
bool is_usable_channel(const Run& run, const AudioChannelMap& map)
{
    if (!run.has_input_file(map.file_idx))
        fatal("mapchan: invalid input file index: %d\n", map.file_idx);
    const auto& streams = run.input_files[map.file_idx]->streams;
    if (map.stream_idx < 0 || size_t(map.stream_idx) >= streams.size())
        fatal("mapchan: invalid input file stream index #%d.%d\n", map.file_idx, map.stream_idx);
    const InputStream& ist = *streams[map.stream_idx];
    if (ist.type() != AVMEDIA_TYPE_AUDIO)
        fatal("mapchan: stream #%d.%d is not an audio stream.\n", map.file_idx, map.stream_idx);
    // These cases return false instead of ending the run, so that a '?' can forgive them. Channels
    // count from 0: a stereo stream accepts 0 and 1.
    return map.channel_idx >= 0 && map.channel_idx < ist.st->codecpar->ch_layout.nb_channels && !ist.disabled_by_user();
}

} // namespace

void opt_map(const OptionCall& call)
{
    std::vector<StreamMap>& maps = call.file->stream_maps;
    // Peels the text from the outside in. "0:a:1?,0:v" splits into "0:a:1?" and the sync part
    // "0:v"; then the '?' is cut off, and "0:a:1" becomes file 0 with specifier "a:1". A leading
    // '-' is removed before any of this.
    std::string text = call.value;
    const bool negative = strip_prefix(text, "-");
    const auto [source, sync_text] = cut_at(text, ',');
    InputStream* sync = sync_text ? find_sync_stream(call.run, *sync_text, text) : nullptr;
    if (starts_with(source, "[")) {
        maps.push_back(label_map(source));
        return;
    }

    const auto [streams, after_question_mark] = cut_at(source, '?');
    auto [file_index, specifier] = leading_number(streams);
    if (!call.run.has_input_file(file_index))
        fatal("Invalid input file index: %d.\n", file_index);
    strip_prefix(specifier, ":");
    const InputFile& file = *call.run.input_files[file_index];
    const Found found = negative ? take_back_maps(maps, file, specifier) : add_maps(maps, file, specifier, sync);
    if (found == Found::something)
        return;
    // Only the presence of the '?' counts; text behind it is not read.
    if (!after_question_mark) {
        fatal("Stream map '%s' matches %s streams.\nTo ignore this, add a trailing '?' to the map.\n", text.c_str(),
              found == Found::disabled_streams ? "disabled" : "no");
    }
    av_log(nullptr, AV_LOG_VERBOSE, "Stream map '%s' matches no streams; ignoring.\n", text.c_str());
}

void opt_map_channel(const OptionCall& call)
{
    AudioChannelMap muted;
    int count = std::sscanf(call.value, "%d:%d.%d", &muted.channel_idx, &muted.ofile_idx, &muted.ostream_idx);
    // The full form "0.1.0" also yields one number here, so the -1 is what tells a muted channel
    // apart. "-1:0" yields two, fails the second pattern as well and ends as a syntax error.
    if ((count == 1 || count == 3) && muted.channel_idx == -1) {
        call.file->audio_channel_maps.push_back(muted);
        return;
    }

    AudioChannelMap map;
    count = std::sscanf(call.value, "%d.%d.%d:%d.%d", &map.file_idx, &map.stream_idx, &map.channel_idx, &map.ofile_idx,
                        &map.ostream_idx);
    // The target is given whole or not at all: "0.0.1" and "0.0.1:0.1" pass, "0.0.1:0" does not.
    if (count != 3 && count != 5)
        fatal("Syntax error, mapchan usage: [file.stream.channel|-1][:syncfile:syncstream]\n");
    if (is_usable_channel(call.run, map)) {
        call.file->audio_channel_maps.push_back(map);
        return;
    }
    const std::string complaint =
        format_text("mapchan: invalid audio channel #%d.%d.%d\n", map.file_idx, map.stream_idx, map.channel_idx);
    // The scan above stops at the '?', so "0.0.5?" has been read as three numbers and the mark is
    // looked for separately.
    if (!cut_at(call.value, '?').tail)
        fatal("%sTo ignore this, add a trailing '?' to the map_channel.\n", complaint.c_str());
    av_log(nullptr, AV_LOG_VERBOSE, "%s", complaint.c_str());
}

void opt_streamid(const OptionCall& call)
{
    const auto [index_text, id_text] = cut_at(std::string_view(call.value).substr(0, max_streamid_length), ':');
    if (!id_text)
        fatal("Invalid value '%s' for option '%s', required syntax is 'index:value'\n", call.value, call.key.c_str());
    const auto index = size_t(parse_number_or_die(call.key, index_text, OPT_INT, 0, max_streamid_index));
    std::vector<int>& ids = call.file->streamid_map;
    // Grows but never shrinks, and new gaps are filled with 0: "2:256" on an empty map gives 0, 0,
    // 256. A repeated index replaces the earlier id.
    ids.resize(std::max(ids.size(), index + 1));
    ids[index] = int(parse_number_or_die(call.key, *id_text, OPT_INT, 0, INT_MAX));
}

} // namespace transcli
