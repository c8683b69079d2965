// Fitting filtered pictures to the output's frame rate, by dropping and repeating them.
#pragma once

#include "transcli/av.h"

#include <optional>

namespace transcli {

struct OutputStream;

/// How many pictures to encode for one that has arrived.
struct FramePlan {
    int64_t nb_frames = 1;
    int64_t nb0_frames = 0; ///< the first so many of them repeat the previous picture
};

/// Plans for a picture whose exact time in encoder ticks is `time`, or for the end of the stream when `picture` is
/// null. Counts what is dropped and repeated, and may move OutputStream::sync_opts. Nothing for an absurd gap.
std::optional<FramePlan> plan_video_frames(OutputStream& ost, const AVFrame* picture, double time);

} // namespace transcli
