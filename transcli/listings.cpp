/*
 * Prints tables of formats, codecs, filters, devices and the like by walking the libraries'
 * registries and writing to standard output. all_of and chain_of turn the two styles of library
 * iteration into vectors, which the show functions then filter, sort and mark. In the tables with
 * flags, a letter's column means what the printed legend says, so legend and row format have to
 * change together. Formats and devices share one table builder, encoders and decoders another, and
 * DeviceLister serves sources and sinks alike.
 */
#include "transcli/listings.h"

#include "transcli/ChannelLayout.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <algorithm>
#include <map>

namespace transcli {
namespace {

/// Everything that one of the libraries' iterating functions yields.
template <class T>
std::vector<const T*> all_of(const T* (*iterate)(void**))
{
    std::vector<const T*> items;
    // The library keeps its place in this cursor. Null stands for the beginning, so each call
    // walks the whole registry afresh.
    void* position = nullptr;
    while (const T* item = iterate(&position))
        items.push_back(item);
    return items;
}

/// The same for the functions that take the previous item.
template <class T>
std::vector<const T*> chain_of(const T* (*next)(const T*))
{
    std::vector<const T*> items;
    // Null both starts and ends the walk: next(nullptr) yields the first item, and the null that
    // follows the last one stops the loop.
    for (const T* item = nullptr; (item = next(item));)
        items.push_back(item);
    return items;
}

// Callers pass flag tests and pointers as they are; the conversion to bool makes any non-zero bit
// or non-null pointer count as present.
char mark(bool present, char letter, char otherwise = '.')
{
    return present ? letter : otherwise;
}

char media_type_letter(AVMediaType type)
{
    constexpr std::string_view letters = "VADST"; // in the order of AVMediaType
    // AVMEDIA_TYPE_UNKNOWN is -1, so the sign is tested before the cast to size_t. It gives '?',
    // as does a type beyond the string; AVMEDIA_TYPE_SUBTITLE is 3 and gives 'S'.
    return type >= 0 && size_t(type) < letters.size() ? letters[type] : '?';
}

bool is_device(const AVClass* options)
{
    // A format without a private class has no category to look at and so does not count as a
    // device.
    return options && (AV_IS_INPUT_DEVICE(options->category) || AV_IS_OUTPUT_DEVICE(options->category));
}

// Bits to be combined. The first two choose the registries and DEVICES_ONLY narrows the result; a
// row uses the first two again to record where its name was found.
enum FormatKinds { MUXERS = 1, DEMUXERS = 2, DEVICES_ONLY = 4 };

void show_formats_devices(int kinds)
{
    struct Row {
        const char* long_name;
        int kinds = 0;
    };
    // Keyed by name, so that a muxer and a demuxer of the same name share a line and the lines
    // come out sorted.
    std::map<std::string, Row> rows;
    const auto add = [&](const auto& formats, int kind) {
        for (const auto* format : formats) {
            // try_emplace leaves an existing row alone and the bit is added either way. A name
            // found in both registries ends with 1 | 2 = 3 and is printed as "DE", with the long
            // name of the muxer because muxers are added first.
            if ((kinds & kind) && (is_device(format->priv_class) || !(kinds & DEVICES_ONLY)))
                rows.try_emplace(format->name, Row{format->long_name}).first->second.kinds |= kind;
        }
    };
    add(all_of(av_muxer_iterate), MUXERS);
    add(all_of(av_demuxer_iterate), DEMUXERS);
    std::printf("%s\n D. = Demuxing supported\n .E = Muxing supported\n --\n",
                kinds & DEVICES_ONLY ? "Devices:" : "File formats:");
    for (const auto& [name, row] : rows) {
        std::printf(" %c%c %-15s %s\n", mark(row.kinds & DEMUXERS, 'D', ' '), mark(row.kinds & MUXERS, 'E', ' '),
                    name.c_str(), text_or(row.long_name, " "));
    }
}

std::vector<const AVCodecDescriptor*> sorted_descriptors()
{
    auto descriptors = chain_of(avcodec_descriptor_next);
    std::sort(descriptors.begin(), descriptors.end(), [](const auto* a, const auto* b) {
        // Groups by media type first, then by name within the type.
        return std::pair(a->type, std::string_view(a->name)) < std::pair(b->type, std::string_view(b->name));
    });
    return descriptors;
}

/// Names the implementations of a codec, unless its own name says it all.
void print_implementations(const AVCodecDescriptor& descriptor, bool encoders)
{
    const auto codecs = codecs_for(descriptor.id, encoders);
    // The string_view makes this compare characters; two plain pointers would be compared by
    // address.
    const auto has_other_name = [&](const AVCodec* codec) { return codec->name != std::string_view(descriptor.name); };
    // One differing name brings out the whole list, including an implementation named like the
    // codec. A codec without implementations prints nothing, since any_of is false for an empty
    // list.
    if (std::any_of(codecs.begin(), codecs.end(), has_other_name)) {
        std::printf(" (%s: %s )", encoders ? "encoders" : "decoders",
                    join(codecs, " ", [](const AVCodec* codec) { return codec->name; }).c_str());
    }
}

void print_codecs(bool encoders)
{
    std::printf("%s:\n V..... = Video\n A..... = Audio\n S..... = Subtitle\n .F.... = Frame-level multithreading\n"
                " ..S... = Slice-level multithreading\n ...X.. = Codec is experimental\n"
                " ....B. = Supports draw_horiz_band\n .....D = Supports direct rendering method 1\n ------\n",
                encoders ? "Encoders" : "Decoders");
    // Going by descriptor rather than straight through the codecs is what sorts the table by type
    // and codec name. Several implementations of one codec thus stand next to each other.
    for (const AVCodecDescriptor* descriptor : sorted_descriptors()) {
        for (const AVCodec* codec : codecs_for(descriptor->id, encoders)) {
            const int can = codec->capabilities;
            std::printf(" %c%c%c%c%c%c %-20s %s", media_type_letter(descriptor->type),
                        mark(can & AV_CODEC_CAP_FRAME_THREADS, 'F'), mark(can & AV_CODEC_CAP_SLICE_THREADS, 'S'),
                        mark(can & AV_CODEC_CAP_EXPERIMENTAL, 'X'), mark(can & AV_CODEC_CAP_DRAW_HORIZ_BAND, 'B'),
                        mark(can & AV_CODEC_CAP_DR1, 'D'), codec->name, text_or(codec->long_name, ""));
            // Tells which codec an implementation of another name belongs to: libx264 gets "(codec
            // h264)".
            if (codec->name != std::string_view(descriptor->name))
                std::printf(" (codec %s)", descriptor->name);
            std::puts("");
        }
    }
}

std::string pad_letters(const AVFilter& filter, bool outputs)
{
    std::string letters;
    for (unsigned i = 0; i < avfilter_filter_pad_count(&filter, outputs); ++i)
        letters += media_type_letter(avfilter_pad_get_type(outputs ? filter.outputs : filter.inputs, int(i)));
    // Fixed pads take precedence over the dynamic flag. Without any, "N" says that pads depend on
    // how the filter is set up, and "|" that this side has none, so a plain video source shows
    // "|->V".
    return !letters.empty() ? letters : has_dynamic_pads(filter, outputs) ? "N" : "|";
}

std::string channel_text(int (*describe)(char*, size_t, AVChannel), int channel)
{
    // Starts out empty, so that a describing function which writes nothing still leaves a valid
    // string.
    char text[128] = "";
    describe(text, sizeof text, AVChannel(channel));
    return text;
}

/// Lists the sources or sinks of those devices that the argument of the option names.
class DeviceLister
{
public:
    DeviceLister(const char* what, const char* argument) : m_what(what)
    {
        if (argument) {
            // Only the first comma separates: "pulse,server=box" gives the name "pulse" and the
            // option text "server=box".
            const auto [name, options] = cut_at(argument, ',');
            m_wanted = name;
            check(av_dict_parse_string(m_options.address(), options.value_or("").c_str(), "=", ":", 0));
        } else {
            std::puts("\nDevice name is not provided.\n"
                      "You can pass devicename[,opt1=val1[,opt2=val2...]] as an argument.\n");
        }
        // Keeps informational messages out of the listing. It comes after the option parsing
        // because the destructor does not run when a constructor throws, and the lowered level
        // would then stay.
        av_log_set_level(AV_LOG_WARNING);
    }
    ~DeviceLister() { av_log_set_level(m_log_level); }

    template <class Format, class Enumerate>
    void list(const std::vector<const Format*>& devices, Enumerate enumerate)
    {
        for (const Format* device : devices) {
            // lavfi is a virtual input with filter graphs behind it, so there is no hardware to
            // detect. av_match_name is used instead of a plain comparison because a device's name
            // can be a list of aliases, such as "video4linux2,v4l2".
            if (!is_device(device->priv_class) || device->name == std::string_view("lavfi") ||
                (m_wanted && !av_match_name(m_wanted->c_str(), device->name)))
                continue;
            std::printf("Auto-detected %s for %s:\n", m_what, device->name);
            // Declared inside the loop, so each device's list is freed before the next device is
            // asked.
            std::unique_ptr<AVDeviceInfoList, ReleaseAt<avdevice_free_list_devices>> found;
            const int result = enumerate(device, nullptr, m_options.get(), Out(found));
            // A device that cannot be listed gets a message and the loop goes on. ENOSYS is the
            // answer of a device that has no listing function at all.
            if (result < 0)
                std::printf("Cannot list %s.%s\n", m_what, result == AVERROR(ENOSYS) ? " Not implemented." : "");
            // The result is tested before `found` is touched, as there may be no list after a
            // failure. default_device is an index into the list; -1 means no default, and then no
            // line gets the star.
            for (int i = 0; result >= 0 && i < found->nb_devices; ++i) {
                std::printf("%c %s [%s]\n", mark(i == found->default_device, '*', ' '), found->devices[i]->device_name,
                            found->devices[i]->device_description);
            }
        }
    }

private:
    const char* m_what;
    // Empty when no argument was given, which lets every device through.
    std::optional<std::string> m_wanted;
    Dictionary m_options;
    // Read before the constructor's body changes the level, and put back by the destructor,
    // because the level belongs to the whole process.
    const int m_log_level = av_log_get_level();
};

} // namespace

void show_formats()
{
    show_formats_devices(MUXERS | DEMUXERS);
}

void show_muxers()
{
    show_formats_devices(MUXERS);
}

void show_demuxers()
{
    show_formats_devices(DEMUXERS);
}

void show_devices()
{
    show_formats_devices(MUXERS | DEMUXERS | DEVICES_ONLY);
}

void show_codecs()
{
    std::puts("Codecs:\n D..... = Decoding supported\n .E.... = Encoding supported\n ..V... = Video codec\n"
              " ..A... = Audio codec\n ..S... = Subtitle codec\n ...I.. = Intra frame-only codec\n"
              " ....L. = Lossy compression\n .....S = Lossless compression\n -------");
    for (const AVCodecDescriptor* codec : sorted_descriptors()) {
        if (std::string_view(codec->name).find("_deprecated") != std::string_view::npos)
            continue;
        // For the first two columns it is enough that the library finds one decoder or encoder;
        // the implementations are named after the long name.
        std::printf(" %c%c%c%c%c%c %-20s %s", mark(avcodec_find_decoder(codec->id), 'D'),
                    mark(avcodec_find_encoder(codec->id), 'E'), media_type_letter(codec->type),
                    mark(codec->props & AV_CODEC_PROP_INTRA_ONLY, 'I'), mark(codec->props & AV_CODEC_PROP_LOSSY, 'L'),
                    mark(codec->props & AV_CODEC_PROP_LOSSLESS, 'S'), codec->name, text_or(codec->long_name, ""));
        print_implementations(*codec, false);
        print_implementations(*codec, true);
        std::puts("");
    }
}

void show_decoders()
{
    print_codecs(false);
}

void show_encoders()
{
    print_codecs(true);
}

void show_bsfs()
{
    std::puts("Bitstream filters:");
    for (const AVBitStreamFilter* filter : all_of(av_bsf_iterate))
        std::puts(filter->name);
    std::puts("");
}

void show_protocols()
{
    std::puts("Supported file protocols:");
    for (const bool output : {false, true}) {
        std::puts(output ? "Output:" : "Input:");
        // Each direction gets a fresh cursor, so a protocol that can both read and write appears
        // under both headings.
        void* position = nullptr;
        while (const char* name = avio_enum_protocols(&position, output))
            std::printf("  %s\n", name);
    }
}

void show_filters()
{
    std::puts("Filters:\n  T.. = Timeline support\n  .S. = Slice threading\n  ..C = Command support\n"
              "  A = Audio input/output\n  V = Video input/output\n"
              "  N = Dynamic number and/or type of input/output\n  | = Source or sink filter");
    for (const AVFilter* filter : all_of(av_filter_iterate)) {
        // One letter for each pad: overlay, with two video inputs and one video output, gives
        // "VV->V".
        const std::string pads = pad_letters(*filter, false) + "->" + pad_letters(*filter, true);
        // process_command is a function pointer, and having one is what the column for command
        // support shows.
        std::printf(" %c%c%c %-17s %-10s %s\n", mark(filter->flags & AVFILTER_FLAG_SUPPORT_TIMELINE, 'T'),
                    mark(filter->flags & AVFILTER_FLAG_SLICE_THREADS, 'S'), mark(filter->process_command, 'C'),
                    filter->name, pads.c_str(), text_or(filter->description, ""));
    }
}

void show_pix_fmts()
{
    std::puts("Pixel formats:\nI.... = Supported Input  format for conversion\n"
              ".O... = Supported Output format for conversion\n..H.. = Hardware accelerated format\n"
              "...P. = Paletted format\n....B = Bitstream format\n"
              "FLAGS NAME            NB_COMPONENTS BITS_PER_PIXEL\n-----");
    for (const AVPixFmtDescriptor* format : chain_of(av_pix_fmt_desc_next)) {
        // The descriptor does not hold its own format id, so the library works it out from the
        // descriptor's address. The conversion tests below need the id, while the remaining
        // columns come from the descriptor; yuv420p, for example, has 3 components and 12 bits per
        // pixel.
        const AVPixelFormat id = av_pix_fmt_desc_get_id(format);
        std::printf("%c%c%c%c%c %-16s       %d            %2d\n", mark(sws_isSupportedInput(id), 'I'),
                    mark(sws_isSupportedOutput(id), 'O'), mark(format->flags & AV_PIX_FMT_FLAG_HWACCEL, 'H'),
                    mark(format->flags & AV_PIX_FMT_FLAG_PAL, 'P'),
                    mark(format->flags & AV_PIX_FMT_FLAG_BITSTREAM, 'B'), format->name, format->nb_components,
                    av_get_bits_per_pixel(format));
    }
}

void show_layouts()
{
    // An exclusive bound: channels 0 to 62 are tried.
    constexpr int channel_bits = 63;
    std::puts("Individual channels:\nNAME           DESCRIPTION");
    for (int channel = 0; channel < channel_bits; ++channel) {
        const std::string name = channel_text(av_channel_name, channel);
        if (!starts_with(name, "USR")) // what the library calls a channel that has no name
            std::printf("%-14s %s\n", name.c_str(), channel_text(av_channel_description, channel).c_str());
    }
    std::puts("\nStandard channel layouts:\nNAME           DECOMPOSITION");
    void* position = nullptr;
    while (const AVChannelLayout* layout = av_channel_layout_standard(&position)) {
        std::printf("%-14s ", ChannelLayout(*layout).name().c_str());
        // The plus goes in front of every channel but the first, so stereo reads "FL+FR".
        for (int i = 0; i < layout->nb_channels; ++i) {
            const AVChannel channel = av_channel_layout_channel_from_index(layout, i);
            std::printf("%s%s", i ? "+" : "", channel_text(av_channel_name, channel).c_str());
        }
        std::puts("");
    }
}

void show_sample_fmts()
{
    char line[128];
    // Starts at AV_SAMPLE_FMT_NONE, which is -1, on purpose: for a negative format the library
    // writes the column headings instead of a row.
    for (int format = AV_SAMPLE_FMT_NONE; format < AV_SAMPLE_FMT_NB; ++format)
        std::puts(av_get_sample_fmt_string(line, sizeof line, AVSampleFormat(format)));
}

void show_colors()
{
    std::printf("%-32s #RRGGBB\n", "name");
    const uint8_t* rgb = nullptr;
    // The name ends the loop when it is null. `rgb` points into the library's own table, so there
    // is nothing to free.
    for (int i = 0; const char* name = av_get_known_color_name(i, &rgb); ++i)
        std::printf("%-32s #%02x%02x%02x\n", name, rgb[0], rgb[1], rgb[2]);
}

void show_hwaccels()
{
    print_hardware_device_types("Hardware acceleration methods:");
}

void show_sources(const OptionCall& call)
{
    // One lister serves both lists, so the argument is parsed once and the log level stays at
    // warnings until the function returns.
    DeviceLister lister("sources", call.value);
    lister.list(chain_of(av_input_audio_device_next), avdevice_list_input_sources);
    lister.list(chain_of(av_input_video_device_next), avdevice_list_input_sources);
}

void show_sinks(const OptionCall& call)
{
    DeviceLister lister("sinks", call.value);
    lister.list(chain_of(av_output_audio_device_next), avdevice_list_output_sinks);
    lister.list(chain_of(av_output_video_device_next), avdevice_list_output_sinks);
}

void print_hardware_device_types(const char* heading)
{
    std::puts(heading);
    for (const AVHWDeviceType type : hardware_device_types())
        std::puts(av_hwdevice_get_type_name(type));
    std::puts("");
}

std::vector<const AVCodec*> codecs_for(AVCodecID id, bool encoders)
{
    std::vector<const AVCodec*> codecs;
    // Walks the whole registry on each call and keeps its order. One id can have several entries,
    // as H.264 has libx264 and hardware encoders.
    for (const AVCodec* codec : all_of(av_codec_iterate)) {
        if (codec->id == id && (encoders ? av_codec_is_encoder(codec) : av_codec_is_decoder(codec)))
            codecs.push_back(codec);
    }
    return codecs;
}

bool has_dynamic_pads(const AVFilter& filter, bool outputs)
{
    // Such a filter creates pads when an instance is set up, so its static pad list alone does not
    // tell what it can connect to.
    return filter.flags & (outputs ? AVFILTER_FLAG_DYNAMIC_OUTPUTS : AVFILTER_FLAG_DYNAMIC_INPUTS);
}

} // namespace transcli
