#pragma once

#include "transcli/av.h"

namespace transcli {

struct FilterGraph;
struct InputStream;
struct OutputStream;
struct Run;

/// A hardware device that decoders, encoders and filters can share.
struct HWDevice {
    std::string name;
    AVHWDeviceType type;
    BufferRef device_ref;
};

// Each of these throws AvError when it fails.

/// Creates a device from "type[=name][:device[,key=value...]]" or "type[=name]@source".
void hw_device_init_from_string(Run& run, const std::string& text);
const HWDevice* hw_device_get_by_name(const Run& run, const std::string& name);

void hw_device_setup_for_decode(InputStream& ist);
void hw_device_setup_for_encode(OutputStream& ost);
void hw_device_setup_for_filter(FilterGraph& graph);

/// The decoders' callback that picks one of the pixel formats on offer.
AVPixelFormat get_format(AVCodecContext* decoder, const AVPixelFormat* offered);
/// Turns a decoded hardware frame into one of the stream's -hwaccel_output_format.
void hwaccel_retrieve_data(const InputStream& ist, AVFrame* frame);

} // namespace transcli
