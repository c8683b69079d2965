// What a run tells about its streams: the mapping before it, -vstats during it, the totals after it.
#pragma once

#include <cstdint>

namespace transcli {

struct OutputStream;
struct Run;

void print_stream_mapping(const Run& run);
/// Under -vstats: writes the line of the video packet that has just gone out.
void write_video_stats(const OutputStream& ost, int frame_size);
/// `total_size` is that of the first output, negative when unknown.
void print_final_stats(const Run& run, int64_t total_size);

/// The peak signal-to-noise ratio in dB, from the summed squared error of that many 8-bit samples.
double psnr(double error, double samples);

} // namespace transcli
