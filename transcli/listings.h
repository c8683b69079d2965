// Lists, on standard output, of what the libraries in use offer.
#pragma once

#include "transcli/OptionDef.h"

namespace transcli {

void show_formats();
void show_muxers();
void show_demuxers();
void show_devices();
void show_codecs();
void show_decoders();
void show_encoders();
void show_bsfs();
void show_protocols();
void show_filters();
void show_pix_fmts();
void show_layouts();
void show_sample_fmts();
void show_colors();
void show_hwaccels();
/// These two take "device[,key=value[:key=value...]]", or nothing for every device.
void show_sources(const OptionCall& call);
void show_sinks(const OptionCall& call);

void print_hardware_device_types(const char* heading);
/// Every encoder, or every decoder, of a codec.
std::vector<const AVCodec*> codecs_for(AVCodecID id, bool encoders);
bool has_dynamic_pads(const AVFilter& filter, bool outputs);

} // namespace transcli
