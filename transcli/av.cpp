/*
 * Thin helpers between the FFmpeg C interface and the owning types that the rest of the program
 * uses. Allocations go through allocated(), so callers get a valid object or std::bad_alloc. Lists
 * that the libraries expose by index or iterator become vectors, and timestamp arithmetic leaves
 * "no value" intact. The functions keep no state between calls.
 */
#include "transcli/av.h"

namespace transcli {

void free_subtitle(AVSubtitle* subtitle)
{
    // avsubtitle_free() releases only what the structure points to, so the structure itself still
    // needs the delete.
    avsubtitle_free(subtitle);
    delete subtitle;
}

Frame new_frame()
{
    return Frame(allocated(av_frame_alloc()));
}

Packet new_packet()
{
    return Packet(allocated(av_packet_alloc()));
}

AVBufferRef* new_reference(const AVBufferRef* buffer)
{
    return buffer ? allocated(av_buffer_ref(buffer)) : nullptr;
}

std::vector<AVStream*> streams_of(const AVFormatContext* context)
{
    // Copies the pointers only: the context goes on owning the streams, and one added later is
    // missing from the vector.
    return {context->streams, context->streams + context->nb_streams};
}

std::vector<const AVCodecHWConfig*> hardware_configs(const AVCodec* codec)
{
    std::vector<const AVCodecHWConfig*> configs;
    // The number of entries found so far is also the next index to ask for; a null config ends the
    // list.
    while (const AVCodecHWConfig* config = avcodec_get_hw_config(codec, int(configs.size())))
        configs.push_back(config);
    return configs;
}

std::vector<AVHWDeviceType> hardware_device_types()
{
    std::vector<AVHWDeviceType> types;
    // AV_HWDEVICE_TYPE_NONE both starts the iteration and marks its end, so it never enters the
    // list.
    for (auto type = AV_HWDEVICE_TYPE_NONE; (type = av_hwdevice_iterate_types(type)) != AV_HWDEVICE_TYPE_NONE;)
        types.push_back(type);
    return types;
}

int64_t rescale_timestamp(int64_t time, AVRational from, AVRational to)
{
    // PASS_MINMAX returns INT64_MIN (AV_NOPTS_VALUE) and INT64_MAX unscaled. Other times round to
    // nearest: 45000 in 1/90000 becomes 500000 in microseconds.
    return av_rescale_q_rnd(time, from, to, AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

void shift_timestamps(AVPacket& packet, int64_t ticks)
{
    for (int64_t* time : {&packet.pts, &packet.dts}) {
        // AV_NOPTS_VALUE is INT64_MIN, so adding a positive shift would turn it into an
        // ordinary-looking time.
        if (*time != AV_NOPTS_VALUE)
            *time = av_sat_add64(*time, ticks);
    }
}

int subtitle_kind(AVCodecID id)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(id);
    return descriptor ? descriptor->props & (AV_CODEC_PROP_TEXT_SUB | AV_CODEC_PROP_BITMAP_SUB) : 0;
}

const AVOption* find_class_option(const AVClass* option_class, const std::string& name, int required_flags,
                                  int search_flags)
{
    if (!option_class)
        return nullptr;
    // With FAKE_OBJ the address of the class pointer stands in for an object, so no instance has
    // to be created for a lookup.
    return av_opt_find(&option_class, name.c_str(), nullptr, required_flags, search_flags | AV_OPT_SEARCH_FAKE_OBJ);
}

int evaluate_flags(const char* option_name, const std::vector<NamedFlag>& names, const char* text, int& flags)
{
    const auto entry = [](const char* name, AVOptionType type, int value) {
        AVOption option{};
        option.name = name;
        option.type = type;
        option.default_val.i64 = value;
        option.min = double(INT64_MIN);
        option.max = double(INT64_MAX);
        // The shared unit ties the named constants to the flags option; without it their names
        // would not be found.
        option.unit = "flags";
        return option;
    };
    std::vector<AVOption> options{entry(option_name, AV_OPT_TYPE_FLAGS, 0)};
    for (const NamedFlag& flag : names)
        options.push_back(entry(flag.name, AV_OPT_TYPE_CONST, flag.value));
    // The zeroed entry, with its null name, ends the table for the library.
    options.push_back({});

    AVClass description{};
    description.class_name = "";
    description.item_name = av_default_item_name;
    description.option = options.data();
    description.version = LIBAVUTIL_VERSION_INT;
    const AVClass* object = &description;
    // With a=1, b=2 and `flags` at 3, "-a" leaves 2, while "a" without a sign replaces the old
    // value and gives 1.
    return av_opt_eval_flags(&object, options.data(), text, &flags);
}

} // namespace transcli
