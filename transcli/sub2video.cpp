/*
 * Paints bitmap subtitles onto a transparent RGB32 frame and feeds it to the buffer sources of the
 * stream's configured graphs. Preparing a stream fixes the canvas size and creates the frame,
 * without which an update does nothing. An update starts from a blank canvas, paints the subtitle
 * if there is one, notes in end_pts when it expires and pushes the result. Between subtitles,
 * heartbeats clear an expired canvas or repeat the current one for a waiting graph.
 */
#include "transcli/sub2video.h"

#include "transcli/FilterGraph.h"
#include "transcli/InputFile.h"
#include "transcli/text.h"

#include <algorithm>
#include <cstring>

namespace transcli {
namespace {

constexpr int fallback_width = 720;
constexpr int fallback_height = 576;

/// The stream's sources in those graphs that are configured.
std::vector<AVFilterContext*> sources_of(const InputStream& ist)
{
    // A graph input without a filter is skipped, so a frame pushed before any graph is configured
    // reaches nobody.
    std::vector<AVFilterContext*> sources;
    for (const InputFilter* input : ist.filters) {
        if (input->filter)
            sources.push_back(input->filter);
    }
    return sources;
}

int canvas_width(const InputStream& ist)
{
    // The decoder's own size wins over the canvas size whenever it is not zero.
    return ist.dec_ctx->width ? ist.dec_ctx->width : ist.sub2video.w;
}

int canvas_height(const InputStream& ist)
{
    return ist.dec_ctx->height ? ist.dec_ctx->height : ist.sub2video.h;
}

void size_canvas_like_video(Sub2Video& canvas, const InputFile& file)
{
    // Width and height grow independently: videos of 1920x800 and 1440x1080 give a canvas of
    // 1920x1080.
    for (const auto& other : file.streams) {
        if (other->type() == AVMEDIA_TYPE_VIDEO) {
            canvas.w = std::max(canvas.w, other->st->codecpar->width);
            canvas.h = std::max(canvas.h, other->st->codecpar->height);
        }
    }
    if (!canvas.w || !canvas.h) {
        canvas.w = std::max(canvas.w, fallback_width);
        canvas.h = std::max(canvas.h, fallback_height);
    }
    av_log(file.ctx.get(), AV_LOG_INFO, "sub2video: using %dx%d canvas\n", canvas.w, canvas.h);
}

bool clear_canvas(const InputStream& ist)
{
    AVFrame* frame = ist.sub2video.frame.get();
    // Graphs may still hold references to the last picture, so each canvas gets a new buffer
    // instead of being wiped in place.
    av_frame_unref(frame);
    frame->width = canvas_width(ist);
    frame->height = canvas_height(ist);
    frame->format = AV_PIX_FMT_RGB32;
    if (av_frame_get_buffer(frame, 0) < 0)
        return false;
    // Zero bytes also mean zero alpha, which makes the canvas transparent. The line size may
    // include padding, hence it is used rather than the width.
    std::memset(frame->data[0], 0, size_t(frame->height) * frame->linesize[0]);
    return true;
}

void paint(AVFrame& canvas, const AVSubtitleRect& rect)
{
    if (rect.type != SUBTITLE_BITMAP)
        return av_log(nullptr, AV_LOG_WARNING, "sub2video: non-bitmap subtitle\n");
    // Subtracting the offset from the canvas size avoids the overflow that x + w could cause. On a
    // canvas 720 wide, a rectangle at x = 700 may be at most 20 wide.
    if (rect.x < 0 || rect.w > canvas.width - rect.x || rect.y < 0 || rect.h > canvas.height - rect.y) {
        return av_log(nullptr, AV_LOG_WARNING, "sub2video: rectangle (%d %d %d %d) overflowing %d %d\n", rect.x, rect.y,
                      rect.w, rect.h, canvas.width, canvas.height);
    }
    const auto* palette = reinterpret_cast<const uint32_t*>(rect.data[1]);
    for (ptrdiff_t y = 0; y < rect.h; ++y) {
        const uint8_t* indexes = rect.data[0] + y * rect.linesize[0];
        // Line sizes count bytes, so the row is found before the cast, and x is added after it as
        // a number of 32-bit pixels.
        auto* pixels = reinterpret_cast<uint32_t*>(canvas.data[0] + (rect.y + y) * canvas.linesize[0]) + rect.x;
        for (int x = 0; x < rect.w; ++x)
            pixels[x] = palette[indexes[x]];
    }
}

void sub2video_push_ref(InputStream& ist, int64_t pts)
{
    AVFrame* frame = ist.sub2video.frame.get();
    frame->pts = ist.sub2video.last_pts = pts;
    for (AVFilterContext* source : sources_of(ist)) {
        // Keeping our reference lets a heartbeat push the same frame again. A source that answers
        // AVERROR_EOF is already closed, which is no reason for a warning.
        const int result =
            av_buffersrc_add_frame_flags(source, frame, AV_BUFFERSRC_FLAG_KEEP_REF | AV_BUFFERSRC_FLAG_PUSH);
        if (result < 0 && result != AVERROR_EOF)
            av_log(nullptr, AV_LOG_WARNING, "Error while add the frame to buffer source(%s).\n",
                   error_text(result).c_str());
    }
}

} // namespace

void sub2video_prepare(InputStream& ist, InputFilter& input)
{
    Sub2Video& canvas = ist.sub2video;
    canvas.w = input.width;
    canvas.h = input.height;
    if (!canvas.w || !canvas.h)
        size_canvas_like_video(canvas, ist.file);
    input.width = canvas_width(ist);
    input.height = canvas_height(ist);
    input.format = AV_PIX_FMT_RGB32;
    canvas.frame = new_frame();
    // With the lowest possible end_pts the canvas counts as expired from the outset, and
    // `initialize` makes a first blank start at the heartbeat's time instead of at that end_pts.
    canvas.last_pts = canvas.end_pts = INT64_MIN;
    canvas.initialize = true;
}

void sub2video_update(InputStream& ist, int64_t heartbeat_pts, const AVSubtitle* subtitle)
{
    Sub2Video& canvas = ist.sub2video;
    if (!canvas.frame)
        return;
    if (!clear_canvas(ist))
        return av_log(ist.dec_ctx.get(), AV_LOG_ERROR, "Impossible to get a blank canvas.\n");
    // A blank canvas takes over exactly where the last subtitle ended and, with end_pts at the
    // maximum, stays until the next one.
    int64_t start = canvas.initialize ? heartbeat_pts : canvas.end_pts;
    canvas.end_pts = INT64_MAX;
    canvas.initialize = false;
    if (subtitle) {
        // Display times are milliseconds relative to a pts in microseconds: a pts of 5000000 with
        // an end time of 2000 expires at 7 seconds.
        start = ist.to_ticks(subtitle->pts + subtitle->start_display_time * int64_t(1000));
        canvas.end_pts = ist.to_ticks(subtitle->pts + subtitle->end_display_time * int64_t(1000));
        for (unsigned i = 0; i < subtitle->num_rects; ++i)
            paint(*canvas.frame, *subtitle->rects[i]);
    }
    sub2video_push_ref(ist, start);
}

void sub2video_show_queued(InputStream& ist)
{
    // The subtitles carry their own times, so the heartbeat argument has no effect here. An entry
    // leaves the queue after it has been painted.
    for (auto& queue = ist.sub2video.sub_queue; ist.sub2video.frame && !queue.empty(); queue.pop_front())
        sub2video_update(ist, INT64_MIN, queue.front().get());
}

void sub2video_heartbeat(const InputStream& ist, int64_t pts)
{
    for (const auto& other : ist.file.streams) {
        const Sub2Video& canvas = other->sub2video;
        if (!canvas.frame || pts == AV_NOPTS_VALUE)
            continue;
        // One tick early, so that a subtitle at this very time still comes after the heartbeat.
        const int64_t now = av_sat_sub64(av_rescale_q(pts, ist.st->time_base, other->st->time_base), 1);
        if (now <= canvas.last_pts)
            continue;
        // Adding the tick back starts a first blank canvas at the heartbeat's real time.
        if (now >= canvas.end_pts || canvas.initialize)
            sub2video_update(*other, now + 1, nullptr);
        const auto sources = sources_of(*other);
        if (std::any_of(sources.begin(), sources.end(), av_buffersrc_get_nb_failed_requests))
            sub2video_push_ref(*other, now);
    }
}

void sub2video_flush(InputStream& ist)
{
    // An end_pts at the maximum means that the canvas is already blank for good.
    if (ist.sub2video.end_pts != INT64_MAX)
        sub2video_update(ist, INT64_MAX, nullptr);
    for (AVFilterContext* source : sources_of(ist)) {
        // A null frame marks the end of the source's input.
        const int result = av_buffersrc_add_frame(source, nullptr);
        if (result < 0 && result != AVERROR_EOF)
            av_log(nullptr, AV_LOG_WARNING, "Flush the frame error.\n");
    }
}

} // namespace transcli
