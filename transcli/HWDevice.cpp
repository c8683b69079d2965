/*
 * Keeps the run's list of hardware devices and attaches them to decoders, encoders and filters.
 * Devices enter the list from an option string or, while a decoder is being set up, because its
 * hwaccel settings call for one that does not exist yet. The setup functions choose a device and
 * store a new reference to it in the library's context. During decoding, get_format relies on the
 * device type settled in that setup and records the chosen hardware format, and
 * hwaccel_retrieve_data brings hardware frames into the wanted output format.
 */
#include "transcli/HWDevice.h"

#include "transcli/Run.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <algorithm>

namespace transcli {
namespace {

constexpr int max_default_names = 1000;

const char* type_name(AVHWDeviceType type)
{
    return text_or(av_hwdevice_get_type_name(type), "none");
}

void check_creation(int result)
{
    if (result < 0)
        raise_error(result, "Device creation failed: %d.\n", result);
}

/// The device of that type, when there is exactly one.
const HWDevice* hw_device_get_by_type(const Run& run, AVHWDeviceType type)
{
    const auto has_type = [type](const HWDevice& device) { return device.type == type; };
    if (std::count_if(run.hw_devices.begin(), run.hw_devices.end(), has_type) != 1)
        return nullptr;
    return &*std::find_if(run.hw_devices.begin(), run.hw_devices.end(), has_type);
}

// Takes the first free number after the type's name: if "cuda0" exists, the next device becomes
// "cuda1". When all the numbers below the limit are taken, it raises an error.
std::string hw_device_default_name(const Run& run, AVHWDeviceType type)
{
    for (int number = 0; number < max_default_names; ++number) {
        std::string name = type_name(type) + std::to_string(number);
        if (!hw_device_get_by_name(run, name))
            return name;
    }
    raise_error(AVERROR(ENOMEM), "Device creation failed: %d.\n", AVERROR(ENOMEM));
}

BufferRef create_device(AVHWDeviceType type, const std::string& device, const Dictionary& options = {})
{
    BufferRef created;
    // An empty device string is passed as null, which leaves the choice of the device to the
    // library.
    check_creation(
        av_hwdevice_ctx_create(Out(created), type, device.empty() ? nullptr : device.c_str(), options.get(), 0));
    return created;
}

const HWDevice& hw_device_init_from_type(Run& run, AVHWDeviceType type, const std::string& device)
{
    // The name and the device are made before the list grows, so a failed creation leaves no entry
    // behind.
    return run.hw_devices.emplace_back(HWDevice{hw_device_default_name(run, type), type, create_device(type, device)});
}

/// The only device of a type that the codec can use as a device context.
const HWDevice* only_device_for(const Run& run, const AVCodecHWConfig& config)
{
    const bool takes_device = config.methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX;
    return takes_device ? hw_device_get_by_type(run, config.device_type) : nullptr;
}

// Goes through the codec's hardware configurations twice: first for a type of which the run has
// exactly one device, then for a type that can be newly opened. An existing device therefore wins
// even if its configuration comes later in the codec's list.
const HWDevice* choose_device_automatically(InputStream& ist)
{
    Run& run = ist.file.run;
    AVCodecContext* log = ist.dec_ctx.get();
    const auto configs = hardware_configs(ist.dec);
    if (configs.empty())
        return nullptr;
    for (const AVCodecHWConfig* config : configs) {
        if (const HWDevice* device = hw_device_get_by_type(run, config->device_type)) {
            av_log(log, AV_LOG_INFO, "Using auto hwaccel type %s with existing device %s.\n", type_name(device->type),
                   device->name.c_str());
            return device;
        }
    }
    for (const AVCodecHWConfig* config : configs) {
        const AVHWDeviceType type = config->device_type;
        // A type that cannot be opened on this machine is passed over, and the next one is tried.
        if (result_of([&] { hw_device_init_from_type(run, type, ist.hwaccel_device.value_or("")); }) < 0)
            continue;
        if (ist.hwaccel_device) {
            av_log(log, AV_LOG_INFO, "Using auto hwaccel type %s with new device created from %s.\n", type_name(type),
                   ist.hwaccel_device->c_str());
        } else {
            av_log(log, AV_LOG_INFO, "Using auto hwaccel type %s with new default device.\n", type_name(type));
        }
        // The creation above has just appended this device, so it is the last in the list.
        return &run.hw_devices.back();
    }
    av_log(log, AV_LOG_INFO, "Auto hwaccel disabled: no device found.\n");
    // With this setting is_usable_hardware_format refuses every format, so get_format settles on a
    // software one.
    ist.hwaccel_id = HWAccel::none;
    return nullptr;
}

const HWDevice* device_of_wanted_type(const InputStream& ist)
{
    Run& run = ist.file.run;
    // A device string that gets here matched no existing name in choose_decoder_device, so it is
    // taken as something to open. Only without one may an existing device be shared.
    const HWDevice* existing = ist.hwaccel_device ? nullptr : hw_device_get_by_type(run, ist.hwaccel_device_type);
    if (existing)
        return existing;
    try {
        return &hw_device_init_from_type(run, ist.hwaccel_device_type, ist.hwaccel_device.value_or(""));
    } catch (const AvError&) {
        av_log(ist.dec_ctx.get(), AV_LOG_ERROR,
               "No device available for decoder: device type %s needed for codec %s.\n",
               type_name(ist.hwaccel_device_type), ist.dec->name);
        throw;
    }
}

// Reads the stream's device string first as the name of an existing device. If there is no such
// name, the automatic and generic modes open a device from the string. Null means that the decoder
// gets no device.
const HWDevice* choose_decoder_device(InputStream& ist)
{
    const Run& run = ist.file.run;
    if (const HWDevice* named = ist.hwaccel_device ? hw_device_get_by_name(run, *ist.hwaccel_device) : nullptr) {
        // The automatic mode accepts a named device of whatever type, because
        // hw_device_setup_for_decode then adopts its type. Otherwise the type has to agree with
        // the hwaccel that was asked for.
        if (ist.hwaccel_id == HWAccel::automatic || named->type == ist.hwaccel_device_type)
            return named;
        av_log(ist.dec_ctx.get(), AV_LOG_ERROR,
               "Invalid hwaccel device specified for decoder: device %s of type %s is not usable with hwaccel %s.\n",
               named->name.c_str(), type_name(named->type), type_name(ist.hwaccel_device_type));
        throw AvError{AVERROR(EINVAL)};
    }
    if (ist.hwaccel_id == HWAccel::automatic)
        return choose_device_automatically(ist);
    if (ist.hwaccel_id == HWAccel::generic)
        return device_of_wanted_type(ist);
    if (ist.hwaccel_device)
        return nullptr;
    // Nothing was asked for by name here, so the first configuration that takes a device context
    // and has exactly one device of its type decides.
    for (const AVCodecHWConfig* config : hardware_configs(ist.dec)) {
        if (const HWDevice* device = only_device_for(run, *config))
            return device;
    }
    return nullptr;
}

bool is_usable_hardware_format(const InputStream& ist, AVPixelFormat format)
{
    if (ist.hwaccel_id == HWAccel::none)
        return false;
    for (int i = 0; const AVCodecHWConfig* config = avcodec_get_hw_config(ist.dec, i); ++i) {
        // The first device-context configuration with this pixel format settles the answer; later
        // ones are not consulted even if the device type differs.
        if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) && config->pix_fmt == format)
            return config->device_type == ist.hwaccel_device_type;
    }
    return false;
}

/// The frames context of the stream's filtered frames, when the encoder takes their format.
const AVBufferRef* matching_frames_context(const OutputStream& ost)
{
    // The sink belongs to the configured graph, so the graph must be configured, and the encoder's
    // pixel format set, before this is asked.
    const AVBufferRef* frames = ost.filter ? av_buffersink_get_hw_frames_ctx(ost.filter->filter) : nullptr;
    if (frames && reinterpret_cast<const AVHWFramesContext*>(frames->data)->format == ost.enc_ctx->pix_fmt)
        return frames;
    return nullptr;
}

} // namespace

void hw_device_init_from_string(Run& run, const std::string& text)
{
    const auto refuse = [&](const char* reason) {
        raise_error(AVERROR(EINVAL), "Invalid device specification \"%s\": %s\n", text.c_str(), reason);
    };
    // For "cuda=gpu:1,a=b" the head is the first 8 characters, giving type "cuda" and name "gpu",
    // and the rest is ":1,a=b". Without a ':' or '@' the search finds nothing, and the minimum
    // makes the whole text the head.
    const size_t head_length = std::min(text.find_first_of(":@"), text.size());
    const auto [type_text, given_name] = cut_at(text.substr(0, head_length), '=');
    std::string rest = text.substr(head_length);

    const AVHWDeviceType type = av_hwdevice_find_type_by_name(type_text.c_str());
    if (type == AV_HWDEVICE_TYPE_NONE)
        refuse("unknown device type");
    // Lookup by name returns the first match, so a second device of the same name could not be
    // reached.
    if (given_name && hw_device_get_by_name(run, *given_name))
        refuse("named device already exists");
    HWDevice device{given_name ? *given_name : hw_device_default_name(run, type), type, nullptr};

    if (strip_prefix(rest, "@")) {
        const HWDevice* source = hw_device_get_by_name(run, rest);
        if (!source)
            refuse("invalid source device name");
        check_creation(av_hwdevice_ctx_create_derived(Out(device.device_ref), type, source->device_ref.get(), 0));
    } else {
        // In ":1,a=b" the path is "1" and the options are "a=b". If nothing follows the head, the
        // path is empty and the default device is opened.
        strip_prefix(rest, ":");
        const auto [path, option_text] = cut_at(rest, ',');
        Dictionary options;
        if (option_text && av_dict_parse_string(options.address(), option_text->c_str(), "=", ",", 0) < 0)
            refuse("failed to parse options");
        device.device_ref = create_device(type, path, options);
    }
    // Added only once the device exists; each failure above leaves the function before the list
    // changes.
    run.hw_devices.push_back(std::move(device));
}

const HWDevice* hw_device_get_by_name(const Run& run, const std::string& name)
{
    for (const HWDevice& device : run.hw_devices) {
        if (device.name == name)
            return &device;
    }
    return nullptr;
}

void hw_device_setup_for_decode(InputStream& ist)
{
    const HWDevice* device = choose_decoder_device(ist);
    if (!device)
        return;
    // get_format compares device types with this field, so the type found automatically has to be
    // stored before decoding starts.
    if (ist.hwaccel_id == HWAccel::automatic)
        ist.hwaccel_device_type = device->type;
    ist.dec_ctx->hw_device_ctx = new_reference(device->device_ref.get());
}

// Prefers the frames context of the filtered frames to a bare device, since the encoder can then
// take those frames as they are. If neither is found, the encoder is left as it was.
void hw_device_setup_for_encode(OutputStream& ost)
{
    AVCodecContext* encoder = ost.enc_ctx.get();
    const AVBufferRef* frames = matching_frames_context(ost);
    const HWDevice* device = nullptr;
    for (const AVCodecHWConfig* config : hardware_configs(ost.enc)) {
        if (frames && (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_FRAMES_CTX) &&
            (config->pix_fmt == AV_PIX_FMT_NONE || config->pix_fmt == encoder->pix_fmt)) {
            av_log(encoder, AV_LOG_VERBOSE, "Using input frames context (format %s) with %s encoder.\n",
                   av_get_pix_fmt_name(encoder->pix_fmt), ost.enc->name);
            encoder->hw_frames_ctx = new_reference(frames);
            return;
        }
        // The first fitting device is remembered, but the loop goes on because a later
        // configuration may still accept the frames context.
        if (!device)
            device = only_device_for(ost.file.run, *config);
    }
    if (!device)
        return;
    av_log(encoder, AV_LOG_VERBOSE, "Using device %s (type %s) with %s encoder.\n", device->name.c_str(),
           type_name(device->type), ost.enc->name);
    encoder->hw_device_ctx = new_reference(device->device_ref.get());
}

void hw_device_setup_for_filter(FilterGraph& graph)
{
    const Run& run = graph.run;
    const HWDevice* device = run.filter_hw_device;
    // Without a chosen filter device, a sole device is the obvious one. With several, the filters
    // get none. The filters must already have been created in the graph, since the loop below
    // visits those that are there.
    if (!device && run.hw_devices.size() == 1)
        device = &run.hw_devices.front();
    for (unsigned i = 0; device && i < graph.graph->nb_filters; ++i)
        graph.graph->filters[i]->hw_device_ctx = new_reference(device->device_ref.get());
}

AVPixelFormat get_format(AVCodecContext* decoder, const AVPixelFormat* offered)
{
    auto& ist = *static_cast<InputStream*>(decoder->opaque);
    // The list ends with AV_PIX_FMT_NONE. Hardware formats that do not suit the stream are
    // skipped, and the first software format ends the search. If nothing fits, the terminator
    // itself is returned, which tells the decoder that no format was accepted.
    for (; *offered != AV_PIX_FMT_NONE; ++offered) {
        if (!(av_pix_fmt_desc_get(*offered)->flags & AV_PIX_FMT_FLAG_HWACCEL))
            break;
        if (is_usable_hardware_format(ist, *offered)) {
            ist.hwaccel_pix_fmt = *offered;
            break;
        }
    }
    return *offered;
}

void hwaccel_retrieve_data(const InputStream& ist, AVFrame* frame)
{
    if (frame->format == ist.hwaccel_output_format)
        return;
    const Frame downloaded = new_frame();
    // Setting the format before the transfer tells the library which one to download to.
    downloaded->format = ist.hwaccel_output_format;
    if (const int result = av_hwframe_transfer_data(downloaded.get(), frame, 0); result < 0) {
        av_log(ist.dec_ctx.get(), AV_LOG_ERROR, "Failed to transfer data to output frame: %d.\n", result);
        throw AvError{result};
    }
    // The transfer brings over only the picture data; timestamps and other properties have to be
    // copied separately.
    check(av_frame_copy_props(downloaded.get(), frame));
    // Moving into a frame that still holds references would leak them, so the hardware frame is
    // released first.
    av_frame_unref(frame);
    av_frame_move_ref(frame, downloaded.get());
}

} // namespace transcli
