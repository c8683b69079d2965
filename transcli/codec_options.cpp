/*
 * Decides which codec a name means and which codec options reach a stream. Option keys may carry a
 * stream specifier, as in "b:v"; filter_codec_opts() tests it against the stream, checks the bare
 * name against the codec's option classes and returns a new dictionary with bare names. The
 * remaining functions deal with leftovers: used keys are removed, and what is left either ends the
 * run or is reported.
 */
#include "transcli/codec_options.h"

#include "transcli/errors.h"
#include "transcli/text.h"

namespace transcli {
namespace {

/// The flag of a media type's options, and the letter that may precede their names, as in "vb".
std::pair<int, const char*> flag_and_prefix(AVMediaType type)
{
    switch (type) {
    case AVMEDIA_TYPE_VIDEO:
        return {AV_OPT_FLAG_VIDEO_PARAM, "v"};
    case AVMEDIA_TYPE_AUDIO:
        return {AV_OPT_FLAG_AUDIO_PARAM, "a"};
    case AVMEDIA_TYPE_SUBTITLE:
        return {AV_OPT_FLAG_SUBTITLE_PARAM, "s"};
    default:
        // No flag narrows the search for other types, and the null prefix switches off the
        // prefixed spelling in filter_codec_opts().
        return {0, nullptr};
    }
}

const AVCodec* default_codec(AVCodecID id, Coding side)
{
    return side == Coding::encoder ? avcodec_find_encoder(id) : avcodec_find_decoder(id);
}

int direction_flag(Coding side)
{
    return side == Coding::encoder ? AV_OPT_FLAG_ENCODING_PARAM : AV_OPT_FLAG_DECODING_PARAM;
}

const char* role_name(Coding side)
{
    return side == Coding::encoder ? "encoder" : "decoder";
}

} // namespace

int check_stream_specifier(AVFormatContext* context, AVStream* stream, const std::string& specifier)
{
    const int result = avformat_match_stream_specifier(context, stream, specifier.c_str());
    if (result < 0)
        av_log(context, AV_LOG_ERROR, "Invalid stream specifier: %s.\n", specifier.c_str());
    return result;
}

bool stream_matches(AVFormatContext* context, AVStream* stream, const std::string& specifier)
{
    const int result = check_stream_specifier(context, stream, specifier);
    if (result < 0)
        exit_program(exit_failed);
    // Only 0 and positive results get here, as a negative one has ended the run.
    return result > 0;
}

const AVCodec* find_codec_or_die(const std::string& name, AVMediaType type, Coding side)
{
    // The exact coder name comes first. A name that only a codec has, such as "hevc" for an
    // encoder, then leads through its descriptor to the default coder for that codec.
    const AVCodec* codec = side == Coding::encoder ? avcodec_find_encoder_by_name(name.c_str())
                                                   : avcodec_find_decoder_by_name(name.c_str());
    if (!codec) {
        const AVCodecDescriptor* descriptor = avcodec_descriptor_get_by_name(name.c_str());
        // A known codec may still have no coder for this direction; that ends the run just like an
        // unknown name.
        codec = descriptor ? default_codec(descriptor->id, side) : nullptr;
        if (!codec)
            fatal("Unknown %s '%s'\n", role_name(side), name.c_str());
        av_log(nullptr, AV_LOG_VERBOSE, "Matched %s '%s' for codec '%s'.\n", role_name(side), codec->name,
               name.c_str());
    }
    // Checked for both ways of finding the codec, so an audio encoder named for a video stream
    // ends the run here.
    if (codec->type != type)
        fatal("Invalid %s type '%s'\n", role_name(side), name.c_str());
    return codec;
}

uint32_t parse_codec_tag(const std::string& text)
{
    char* rest = nullptr;
    // Base 0 also accepts hexadecimal and octal. `rest` points at the end of the text only if all
    // of it was a number.
    const auto number = uint32_t(std::strtoll(text.c_str(), &rest, 0));
    char letters[4] = {};
    text.copy(letters, sizeof letters);
    // The first letter becomes the lowest byte: "avc1" gives 0x31637661, the same as writing that
    // number. Shorter texts are filled up with zero bytes, and letters after the fourth are
    // ignored.
    return *rest ? AV_RL32(letters) : number;
}

Dictionary filter_codec_opts(const Dictionary& options, AVCodecID id, AVFormatContext* context, AVStream* stream,
                             const AVCodec* codec)
{
    // A muxing context has an output format and a demuxing one has not, so the file itself tells
    // the direction.
    const Coding side = context->oformat ? Coding::encoder : Coding::decoder;
    const auto [type_flag, prefix] = flag_and_prefix(stream->codecpar->codec_type);
    const int flags = direction_flag(side) | type_flag;
    // Can remain null when the libraries have no coder for `id`.
    if (!codec)
        codec = default_codec(id, side);

    Dictionary selected;
    for (const auto& [key, value] : options.entries()) {
        auto [name, specifier] = cut_at(key, ':');
        // A key without a specifier applies to every stream that knows the option.
        if (specifier && !stream_matches(context, stream, *specifier))
            continue;
        // Without a codec there is nothing to check against, so the option is kept. Otherwise the
        // options common to all codecs are searched first, then the codec's private ones.
        const bool known = !codec || find_class_option(avcodec_get_class(), name, flags) ||
                           find_class_option(codec->priv_class, name, flags);
        // The prefix is cut only after the full name has failed, so a real option that starts with
        // the letter keeps its name. For a video stream "vb" is stored as "b"; for an audio stream
        // it is left out.
        if (known || (prefix && strip_prefix(name, prefix) && find_class_option(avcodec_get_class(), name, flags)))
            selected.set(name, value);
    }
    return selected;
}

Dictionary strip_specifiers(const Dictionary& options)
{
    Dictionary stripped;
    for (const auto& [key, value] : options.entries())
        stripped.set(cut_at(key, ':').head, value);
    return stripped;
}

void remove_avoptions(Dictionary& options, const Dictionary& keys)
{
    // Dictionary lookups ignore case by default, so without this flag a key could remove another
    // that differs only in case.
    for (const auto& entry : keys.entries())
        options.remove(entry.first, AV_DICT_MATCH_CASE);
}

void assert_avoptions(const Dictionary& options)
{
    if (!options.empty())
        fatal("Option %s not found.\n", options.entries().front().first.c_str());
}

void report_unused_codec_options(const Dictionary& unused, Coding side, int file_index, const std::string& filename)
{
    const bool output = side == Coding::encoder;
    for (const auto& entry : unused.entries()) {
        const std::string& key = entry.first;
        // Searching the children includes the private options of the individual codecs.
        const AVOption* option = find_class_option(avcodec_get_class(), key, 0, AV_OPT_SEARCH_CHILDREN);
        // A key that the format layer also knows may have been meant for that layer, so its
        // absence from the streams proves nothing.
        if (!option || find_class_option(avformat_get_class(), key, 0, AV_OPT_SEARCH_CHILDREN))
            continue;
        const std::string subject =
            format_text("Codec AVOption %s (%s) specified for %s file #%d (%s)", key.c_str(), text_or(option->help, ""),
                        output ? "output" : "input", file_index, filename.c_str());
        // An option that supports both directions passes this test and gets at most the warning.
        if (!(option->flags & direction_flag(side)))
            give_up("%s is not %s option.\n", subject.c_str(), output ? "an encoding" : "a decoding");
        if (output && key == "gop_timecode") // -timecode sets it for whichever encoder can use it
            continue;
        av_log(nullptr, AV_LOG_WARNING,
               "%s has not been used for any stream. The most likely reason is either wrong type (e.g. a video option "
               "with no video streams) or that it is a private option of some %s which was not actually used for any "
               "stream.\n",
               subject.c_str(), role_name(side));
    }
}

} // namespace transcli
