/*
 * Fills in the tags, chapters and programs of an output from its inputs and the options.
 * apply_metadata sets the order: maps come first because they note which defaults to suppress, and
 * the default copies then leave existing tags alone. Programs are created before the single tags,
 * so that a tag can address one, and single tags come last so that they override what was copied.
 * A textual specifier becomes a MetadataSpecifier, which tags_of and mapped_tags resolve to
 * dictionaries. The output's streams have to exist beforehand.
 */
#include "transcli/metadata.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/errors.h"

#include <algorithm>

namespace transcli {
namespace {

/// Whose tags are meant: the file's (g), some streams' (s), a chapter's (c) or a program's (p).
struct MetadataSpecifier {
    char type = 'g';
    // Counts from 0 and matters for chapters and programs only.
    int index = 0;
    std::string streams;
};

// "s:a:0" gives type 's' with streams "a:0", "c:2" gives type 'c' with index 2, and an empty text
// means the file.
MetadataSpecifier parse_meta_type(const std::string& text)
{
    MetadataSpecifier specifier;
    if (text.empty())
        return specifier;
    specifier.type = text[0];
    std::string rest = text.substr(1);
    const bool has_detail = strip_prefix(rest, ":");
    if (specifier.type == 's') {
        // "s" alone is accepted with an empty stream specifier, but in "sa" the colon is missing.
        if (!has_detail && !rest.empty())
            fatal("Invalid metadata specifier %s.\n", rest.c_str());
        specifier.streams = rest;
    } else if (specifier.type == 'c' || specifier.type == 'p') {
        // Without a colon the first chapter or program is meant.
        specifier.index = has_detail ? leading_number(rest).value : 0;
    } else if (specifier.type != 'g') {
        fatal("Invalid metadata type %c.\n", specifier.type);
    }
    return specifier;
}

/// The tags of the file, or of one of its chapters or programs. `occasion` ends the message about a bad index.
AVDictionary** tags_of(AVFormatContext* context, const MetadataSpecifier& specifier, const char* occasion)
{
    if (specifier.type == 'g')
        return &context->metadata;
    const bool chapter = specifier.type == 'c';
    const int index = specifier.index;
    // The sign is tested first; converted to unsigned, -1 would become a huge index.
    if (index < 0 || unsigned(index) >= (chapter ? context->nb_chapters : context->nb_programs))
        fatal("Invalid %s index %d %s.\n", chapter ? "chapter" : "program", index, occasion);
    return chapter ? &context->chapters[index]->metadata : &context->programs[index]->metadata;
}

/// The tags of everything that the specifier of a metadata map selects.
std::vector<AVDictionary**> mapped_tags(AVFormatContext* context, const MetadataSpecifier& specifier)
{
    if (specifier.type != 's')
        return {tags_of(context, specifier, "while processing metadata maps")};
    // Streams are the one kind that can yield several dictionaries or none; the other kinds yield
    // exactly one.
    std::vector<AVDictionary**> tags;
    for (AVStream* stream : streams_of(context)) {
        if (stream_matches(context, stream, specifier.streams))
            tags.push_back(&stream->metadata);
    }
    return tags;
}

void copy_metadata(OptionsContext& o, OutputFile& file, const std::string& target_text, const std::string& source_text)
{
    const auto [input_index, rest] = leading_number(source_text);
    if (input_index >= int(o.run.input_files.size()))
        fatal("Invalid input file index %d while processing metadata maps\n", input_index);
    // For "0:s:a:0" the index is 0 and `rest` is ":s:a:0"; substr drops the colon before the
    // specifier is parsed.
    const MetadataSpecifier source = parse_meta_type(rest.empty() ? rest : rest.substr(1));
    const MetadataSpecifier target = parse_meta_type(target_text);

    // A negative index copies nothing and serves only to switch off default copying.
    const bool from_nowhere = input_index < 0;
    // With a real input, both ends of the map count: from "0:g" to "s" switches off the defaults
    // for the file and for the streams. With index -1 an empty target switches off all three
    // kinds, and the target "g" just the file's.
    const auto takes_over = [&](char type) {
        return target.type == type || (from_nowhere ? target_text.empty() : source.type == type);
    };
    // Combined with |=, because several maps may apply and a later one must not undo an earlier
    // one.
    o.metadata_global_manual |= takes_over('g');
    o.metadata_streams_manual |= takes_over('s');
    o.metadata_chapters_manual |= takes_over('c');
    if (from_nowhere)
        return;

    const auto sources = mapped_tags(o.run.input_files[input_index]->ctx.get(), source);
    if (sources.empty())
        fatal("Stream specifier %s does not match  any streams.\n", source.streams.c_str());
    // Only the first matching source is used, and every target receives it. Tags already there
    // stay, so an earlier map wins over a later one.
    for (AVDictionary** tags : mapped_tags(file.ctx.get(), target))
        av_dict_copy(tags, *sources.front(), AV_DICT_DONT_OVERWRITE);
}

// Null means that no chapters are copied: either no input has any, or a negative index was given.
const InputFile* chapter_source(const OptionsContext& o)
{
    const auto& inputs = o.run.input_files;
    if (o.chapters_input_file == OptionsContext::first_input_with_chapters) {
        const auto found =
            std::find_if(inputs.begin(), inputs.end(), [](auto& file) { return file->ctx->nb_chapters; });
        return found == inputs.end() ? nullptr : found->get();
    }
    if (o.chapters_input_file >= int(inputs.size()))
        fatal("Invalid input file index %d in chapter mapping.\n", o.chapters_input_file);
    return o.chapters_input_file < 0 ? nullptr : inputs[o.chapters_input_file].get();
}

AVChapter& add_chapter(AVFormatContext& muxer)
{
    void* grown = allocated(av_realloc_array(muxer.chapters, muxer.nb_chapters + 1, sizeof(AVChapter*)));
    // Stored before the next allocation, because the old array may be gone by now. The count goes
    // up last, so it never covers a slot without a chapter.
    muxer.chapters = static_cast<AVChapter**>(grown);
    auto* chapter = static_cast<AVChapter*>(allocated(av_mallocz(sizeof(AVChapter))));
    muxer.chapters[muxer.nb_chapters++] = chapter;
    return *chapter;
}

/// Copies the chapters that reach into the output's stretch of time, moved and cut to fit it.
void copy_chapters(const InputFile& input, OutputFile& output, bool with_metadata)
{
    for (unsigned i = 0; i < input.ctx->nb_chapters; ++i) {
        const AVChapter& source = *input.ctx->chapters[i];
        // The point in the chapter's time base that becomes the output's zero. With a start time
        // of 10 s, no input offset and a time base of 1/1000 it is 10000; a chapter from 8000 to
        // 15000 then becomes 0 to 5000, or 0 to 3000 if recording stops after 3 s.
        const int64_t offset =
            av_rescale_q(or_zero(output.start_time) - input.ts_offset, microseconds, source.time_base);
        const int64_t limit = rescale_timestamp(output.recording_time, microseconds, source.time_base);
        // Saturates instead of overflowing when a chapter has extreme times.
        const int64_t start = av_sat_sub64(source.start, offset);
        if (source.end < offset)
            continue;
        // Ending the loop here relies on the chapters being in order of their start.
        if (start > limit)
            break;
        AVChapter& chapter = add_chapter(*output.ctx);
        chapter.id = source.id;
        chapter.time_base = source.time_base;
        chapter.start = std::max<int64_t>(0, start);
        chapter.end = std::min(limit, av_sat_sub64(source.end, offset));
        if (with_metadata)
            av_dict_copy(&chapter.metadata, source.metadata, 0);
    }
}

void copy_default_metadata(const OptionsContext& o, OutputFile& file)
{
    if (!o.metadata_global_manual && !o.run.input_files.empty()) {
        AVDictionary** tags = &file.ctx->metadata;
        av_dict_copy(tags, o.run.input_files.front()->ctx->metadata, AV_DICT_DONT_OVERWRITE);
        // A limited recording time would make the input's duration tag untrue.
        if (file.recording_time != unlimited)
            av_dict_set(tags, "duration", nullptr, 0);
        // These describe the input file itself. Removing them cannot hurt a value given by the
        // user, which set_tag adds later.
        for (const char* key : {"creation_time", "company_name", "product_name", "product_version"})
            av_dict_set(tags, key, nullptr, 0);
    }
    for (const auto& ost : file.streams) {
        // A stream without a source has no input stream to take tags from.
        if (o.metadata_streams_manual || !ost->source)
            continue;
        av_dict_copy(&ost->st->metadata, ost->source->st->metadata, AV_DICT_DONT_OVERWRITE);
        // After re-encoding, the input's encoder is no longer the one that made the stream.
        if (!ost->stream_copy)
            av_dict_set(&ost->st->metadata, "encoder", nullptr, 0);
    }
}

// "title=News:st=0:st=1" gives three entries. They are kept as a list because "st" may be
// repeated.
std::vector<Dictionary::Entry> parse_program(const std::string& text)
{
    std::vector<Dictionary::Entry> entries;
    for (const char* position = text.c_str(); *position;) {
        // av_get_token honours quotes and backslashes, so a value can contain a ':'.
        const AvMemory<char> token(allocated(av_get_token(&position, ":")));
        if (*position)
            ++position;
        const auto [key, value] = cut_at(token.get(), '=');
        if (!value)
            fatal("No '=' character in program string %s.\n", token.get());
        entries.emplace_back(key, *value);
    }
    return entries;
}

void add_program(AVFormatContext* muxer, const std::string& text, int id)
{
    const auto entries = parse_program(text);
    // A pass of its own, because the number is needed to create the program and may stand anywhere
    // in the text. Without it the id passed in is used.
    for (const auto& [key, value] : entries) {
        if (key == "program_num")
            id = leading_number(value).value;
    }
    // For an id that exists already the library returns that program, so two texts with the same
    // number add to one program.
    AVProgram* program = allocated(av_new_program(muxer, id));
    for (const auto& [key, value] : entries) {
        if (key == "title")
            av_dict_set(&program->metadata, "title", value.c_str(), 0);
        else if (key == "st")
            av_program_add_stream_index(muxer, id, unsigned(leading_number(value).value));
        else if (key != "program_num")
            fatal("Unknown program key %s.\n", key.c_str());
    }
}

void set_tag(OutputFile& file, const std::string& specifier_text, const std::string& text)
{
    const auto [key, value] = cut_at(text, '=');
    if (!value)
        fatal("No '=' character in metadata string %s.\n", text.c_str());
    // Null makes av_dict_set delete the tag, so "title=" removes the title.
    const char* value_or_removal = value->empty() ? nullptr : value->c_str();
    const MetadataSpecifier specifier = parse_meta_type(specifier_text);
    if (specifier.type != 's') {
        av_dict_set(tags_of(file.ctx.get(), specifier, "in metadata specifier"), key.c_str(), value_or_removal, 0);
        return;
    }
    for (const auto& ost : file.streams) {
        if (!stream_matches(file.ctx.get(), ost->st, specifier.streams))
            continue;
        // The rotation is not written as a tag but kept as a number on the stream.
        if (key != "rotate") {
            av_dict_set(&ost->st->metadata, key.c_str(), value_or_removal, 0);
            continue;
        }
        char* rest = nullptr;
        // Accepted only if the whole value is a number: "90" is taken, "90x" is ignored.
        if (const double degrees = av_strtod(value->c_str(), &rest); !*rest)
            ost->rotate_override_value = degrees;
    }
}

} // namespace

void apply_metadata(OptionsContext& o, OutputFile& file)
{
    for (const auto& [target, source] : o.metadata_map.entries())
        copy_metadata(o, file, target, source);
    // When a map has taken over the chapters' tags, the chapters are still copied, but without
    // their own tags.
    if (const InputFile* input = chapter_source(o))
        copy_chapters(*input, file, !o.metadata_chapters_manual);
    copy_default_metadata(o, file);
    int program_id = 0;
    // Programs without a number of their own get 1, 2, 3 by their place among the options.
    for (const auto& entry : o.program.entries())
        add_program(file.ctx.get(), entry.value, ++program_id);
    for (const auto& [specifier, text] : o.metadata.entries())
        set_tag(file, specifier, text);
}

} // namespace transcli
