#include "platform/deskmedia/output/laid_out_feeds.h"

#include "platform/deskmedia/frame_clock.h"
#include "platform/deskmedia/output/frame_painter.h"
#include "platform/deskmedia/picture/screen_pictures.h"
#include "plugins/pushmedia/frame_sink.h"

#include <libyuv/convert.h>
#include <libyuv/convert_from_argb.h>
#include <libyuv/planar_functions.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <utility>

namespace deskmedia {
namespace {

constexpr PictureFeed::Coding processor_coding = {AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG};

/// Where an item shows a source with a picture of this size now; nothing while it shows nothing.
std::optional<Placement> placement_of(obs_sceneitem_t* item, int width, int height, const FrameSizes& sizes)
{
    if (!obs_sceneitem_visible(item) || !obs_source_enabled(obs_sceneitem_get_source(item)) || width <= 0 ||
        height <= 0)
        return {};
    const ItemLayout layout = layout_of(item);
    if (!is_upright(layout))
        return {};
    return place(layout, width, height, sizes.canvas_width, sizes.canvas_height, sizes.width, sizes.height);
}

bool same(const std::optional<Placement>& a, const std::optional<Placement>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->part == b->part && a->target == b->target;
}

/// A frame where each of these placements, the last on top, is painted by `paint`; black elsewhere.
template <typename Paint>
FramePtr laid_out_frame(const FramePool& pool, const FrameSizes& sizes,
                        const std::vector<std::optional<Placement>>& placements, const Paint& paint)
{
    const Rect whole = {0, 0, sizes.width, sizes.height};
    // What lies under a placement that covers the whole frame is not seen.
    size_t first = 0;
    for (size_t i = placements.size(); i > 0; --i) {
        if (placements[i - 1] && placements[i - 1]->target == whole) {
            first = i - 1;
            break;
        }
    }
    std::vector<Rect> painted;
    for (size_t i = first; i < placements.size(); ++i) {
        if (placements[i])
            painted.push_back(placements[i]->target);
    }
    FramePtr frame = pool.make_black_around(painted);
    if (!frame)
        return {};
    const Planes planes = planes_of(*frame);
    for (size_t i = first; i < placements.size(); ++i) {
        if (placements[i])
            paint(i, planes, *placements[i]);
    }
    return frame;
}

/// The windows' feed. At each frame of its clock every window source gives its newest picture, and they are laid out
/// into the frame.
class WindowsFeed final : public PictureFeed
{
public:
    WindowsFeed(std::vector<HeldItem> windows, const FrameSizes& sizes)
        : m_windows(std::move(windows))
        , m_sizes(sizes)
        , m_pool(sizes.width, sizes.height, processor_coding.matrix, processor_coding.range)
        , m_sinks(m_windows.size())
        , m_pictures(m_windows.size())
    {
        for (size_t i = 0; i < m_sinks.size(); ++i)
            m_sinks[i] = {this, i};
    }
    ~WindowsFeed() override { stop(); }

    Coding coding() const override { return processor_coding; }
    bool draws_on_canvas() const override { return false; }

    void start(Receiver receiver) override
    {
        m_receiver = std::move(receiver);
        for (size_t i = 0; i < m_windows.size(); ++i)
            call_sink_procedure(m_windows[i].source.get(), add_sink_procedure, &m_sinks[i]);
        m_started = true;
        m_clock.start([this](uint64_t time) { give_frame(time); });
    }

    void stop() override
    {
        if (!std::exchange(m_started, false))
            return;
        m_clock.stop();
        for (size_t i = 0; i < m_windows.size(); ++i)
            call_sink_procedure(m_windows[i].source.get(), remove_sink_procedure, &m_sinks[i]);
    }

    Late late_pictures() const override { return {m_late_frames, "a window's picture was not read in time"}; }
    const char* why_frames_go_missing() const override { return OwnFrameClock::skipped_frames; }

private:
    /// Takes one window's pictures.
    struct Sink final : ScreenPictureSink {
        Sink() = default;
        Sink(WindowsFeed* feed, size_t index) : feed(feed), index(index) {}
        void take(const ScreenPicture& picture) override { feed->m_pictures[index] = picture; }
        WindowsFeed* feed = nullptr;
        size_t index = 0;
    };

    /// What a frame is made from; an equal one gives the same frame.
    struct Origin {
        uint64_t serial = 0;
        uint64_t pointer_serial = 0;
        std::optional<Placement> placement;
        int order = 0;
        bool operator==(const Origin& o) const
        {
            return serial == o.serial && pointer_serial == o.pointer_serial && same(placement, o.placement) &&
                   order == o.order;
        }
    };

    // On the clock's thread, as everything below.
    void give_frame(uint64_t time)
    {
        for (size_t i = 0; i < m_windows.size(); ++i) {
            m_pictures[i] = {};
            call_sink_procedure(m_windows[i].source.get(), give_picture_procedure, &m_sinks[i]);
        }
        m_receiver(time, [this] { return make(); });
    }

    FramePtr repeat(bool late)
    {
        m_late_frames += late && m_last;
        return m_last ? FramePtr(av_frame_clone(m_last.get())) : FramePtr();
    }

    FramePtr make()
    {
        const bool late = std::any_of(m_pictures.begin(), m_pictures.end(),
                                      [](const ScreenPicture& picture) { return picture.late && picture.pixels; });
        std::vector<Origin> origins(m_windows.size());
        for (size_t i = 0; i < m_windows.size(); ++i) {
            const ScreenPicture& picture = m_pictures[i];
            Origin& origin = origins[i];
            origin.order = obs_sceneitem_get_order_position(m_windows[i].item.get());
            // A window's reader has not yet read it at its new size: the frame before stays until it has.
            if (!picture.pixels && i < m_last_origins.size() && m_last_origins[i].placement)
                return repeat(false);
            if (picture.pixels)
                origin.placement = placement_of(m_windows[i].item.get(), picture.width, picture.height, m_sizes);
            origin.serial = picture.serial;
            origin.pointer_serial = picture.pointer ? picture.pointer_serial : 0;
        }
        // A late window's picture in a frame that changes all the same, as where the pointer moves, repeats nothing.
        if (m_last && origins == m_last_origins)
            return repeat(late);

        // Bottom first, as the scene draws them.
        std::vector<size_t> order(m_windows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return origins[a].order < origins[b].order; });
        std::vector<std::optional<Placement>> placements;
        for (const size_t i : order)
            placements.push_back(origins[i].placement);
        FramePtr frame = laid_out_frame(
            m_pool, m_sizes, placements, [&](size_t at, const Planes& planes, const Placement& placement) {
                const ScreenPicture& picture = m_pictures[order[at]];
                m_painter.paint(planes, placement, [&](const Planes& target, const Rect& part) {
                    convert_with_pointer(picture, target, part, m_patch);
                });
            });
        if (!frame)
            return {};
        m_last_origins = std::move(origins);
        m_last.reset(av_frame_clone(frame.get()));
        return frame;
    }

    const std::vector<HeldItem> m_windows;
    const FrameSizes m_sizes;
    const FramePool m_pool;
    std::vector<Sink> m_sinks;
    Receiver m_receiver;
    bool m_started = false;
    OwnFrameClock m_clock;

    // For the clock's thread.
    std::vector<ScreenPicture> m_pictures; ///< Each window's for this frame, valid until the next.
    int64_t m_late_frames = 0;
    FramePtr m_last;
    std::vector<Origin> m_last_origins;
    FramePainter m_painter;
    std::vector<uint8_t> m_patch;
};

/// Converts a part of a camera's frame, where its format is one that a camera plug-in delivers; false for another.
bool convert_camera_part(const obs_source_frame2& frame, const Planes& target, const Rect& part)
{
    const auto at = [&](int plane, int x_bytes, int y) {
        return frame.data[plane] + size_t(y) * frame.linesize[plane] + x_bytes;
    };
    const int stride = int(frame.linesize[0]);
    switch (frame.format) {
    case VIDEO_FORMAT_RGBA:
        // libyuv names its formats by their order in a little-endian word.
        return libyuv::ABGRToI420(at(0, part.x * 4, part.y), stride, target.y, target.y_stride, target.u,
                                  target.u_stride, target.v, target.v_stride, part.width, part.height) == 0;
    case VIDEO_FORMAT_BGRA:
    case VIDEO_FORMAT_BGRX:
        return libyuv::ARGBToI420(at(0, part.x * 4, part.y), stride, target.y, target.y_stride, target.u,
                                  target.u_stride, target.v, target.v_stride, part.width, part.height) == 0;
    case VIDEO_FORMAT_I420: {
        if (frame.range == VIDEO_RANGE_FULL)
            return false;
        // A part at an odd place takes the colour samples of the pixel pair that it begins in.
        const int chroma_width = (part.width + 1) / 2;
        const int chroma_height = (part.height + 1) / 2;
        libyuv::CopyPlane(at(0, part.x, part.y), stride, target.y, target.y_stride, part.width, part.height);
        libyuv::CopyPlane(at(1, part.x / 2, part.y / 2), int(frame.linesize[1]), target.u, target.u_stride,
                          chroma_width, chroma_height);
        libyuv::CopyPlane(at(2, part.x / 2, part.y / 2), int(frame.linesize[2]), target.v, target.v_stride,
                          chroma_width, chroma_height);
        return true;
    }
    case VIDEO_FORMAT_NV12: {
        if (frame.range == VIDEO_RANGE_FULL)
            return false;
        const int chroma_width = (part.width + 1) / 2;
        const int chroma_height = (part.height + 1) / 2;
        libyuv::CopyPlane(at(0, part.x, part.y), stride, target.y, target.y_stride, part.width, part.height);
        libyuv::SplitUVPlane(at(1, part.x / 2 * 2, part.y / 2), int(frame.linesize[1]), target.u, target.u_stride,
                             target.v, target.v_stride, chroma_width, chroma_height);
        return true;
    }
    default:
        return false;
    }
}

/// The camera's feed. Each frame that the camera plug-in is given is laid out as it comes, on the camera's thread, and
/// each frame of the feed's clock takes the newest.
class CameraFeed final : public PictureFeed
{
public:
    CameraFeed(HeldItem camera, const FrameSizes& sizes)
        : m_camera(std::move(camera))
        , m_sizes(sizes)
        , m_pool(sizes.width, sizes.height, processor_coding.matrix, processor_coding.range)
    {
    }
    ~CameraFeed() override { stop(); }

    Coding coding() const override { return processor_coding; }
    bool draws_on_canvas() const override { return false; }

    void start(Receiver receiver) override
    {
        m_receiver = std::move(receiver);
        m_newest = shown_frame();
        pushmedia::call_sink_procedure(m_camera.source.get(), pushmedia::add_sink_procedure, &CameraFeed::take_frame,
                                       this);
        m_started = true;
        m_clock.start([this](uint64_t time) {
            // Without a new frame, as between two of a camera slower than the recording, the picture stays.
            m_receiver(time, [this] {
                const std::lock_guard lock(m_newest_mutex);
                if (!m_newest)
                    return FramePtr();
                m_late_frames += !std::exchange(m_fresh, false);
                return FramePtr(av_frame_clone(m_newest.get()));
            });
        });
    }

    void stop() override
    {
        if (!std::exchange(m_started, false))
            return;
        m_clock.stop();
        pushmedia::call_sink_procedure(m_camera.source.get(), pushmedia::remove_sink_procedure, &CameraFeed::take_frame,
                                       this);
    }

    Late late_pictures() const override { return {m_late_frames, "the camera gave no new frame in time"}; }
    const char* why_frames_go_missing() const override { return OwnFrameClock::skipped_frames; }

private:
    static void take_frame(void* self, const obs_source_frame2* frame)
    {
        auto* feed = static_cast<CameraFeed*>(self);
        if (FramePtr picture = feed->make(*frame)) {
            const std::lock_guard lock(feed->m_newest_mutex);
            feed->m_newest = std::move(picture);
            feed->m_fresh = true;
        }
    }

    /// The picture of the frame that the source shows now; black while it shows none.
    FramePtr shown_frame()
    {
        obs_source_t* source = m_camera.source.get();
        FramePtr frame;
        if (obs_source_frame* shown = obs_source_get_frame(source)) {
            obs_source_frame2 camera = {};
            std::copy(std::begin(shown->data), std::end(shown->data), std::begin(camera.data));
            std::copy(std::begin(shown->linesize), std::end(shown->linesize), std::begin(camera.linesize));
            camera.width = shown->width;
            camera.height = shown->height;
            camera.format = shown->format;
            camera.range = shown->full_range ? VIDEO_RANGE_FULL : VIDEO_RANGE_PARTIAL;
            frame = make(camera);
            obs_source_release_frame(source, shown);
        }
        return frame ? std::move(frame)
                     : laid_out_frame(m_pool, m_sizes, {}, [](size_t, const Planes&, const Placement&) {});
    }

    // On the camera's thread, but for the first.
    FramePtr make(const obs_source_frame2& camera)
    {
        const std::optional<Placement> placement =
            placement_of(m_camera.item.get(), int(camera.width), int(camera.height), m_sizes);
        return laid_out_frame(m_pool, m_sizes, {placement}, [&](size_t, const Planes& planes, const Placement& place) {
            m_painter.paint(planes, place, [&](const Planes& target, const Rect& part) {
                if (!convert_camera_part(camera, target, part)) {
                    target.fill_black(part.width, part.height);
                    if (!std::exchange(m_told_of_format, true))
                        blog(LOG_WARNING, "[deskmedia] the camera's frames (format %d) cannot be converted here",
                             int(camera.format));
                }
            });
        });
    }

    const HeldItem m_camera;
    const FrameSizes m_sizes;
    const FramePool m_pool;
    Receiver m_receiver;
    bool m_started = false;
    OwnFrameClock m_clock;

    std::mutex m_newest_mutex;
    // Guarded by the mutex.
    FramePtr m_newest;
    bool m_fresh = true; ///< whether the newest came after the last recorded frame was made from it
    int64_t m_late_frames = 0;

    // For the camera's thread.
    FramePainter m_painter;
    bool m_told_of_format = false;
};

} // namespace

std::unique_ptr<PictureFeed> make_windows_feed(std::vector<HeldItem> windows, const FrameSizes& sizes)
{
    return std::make_unique<WindowsFeed>(std::move(windows), sizes);
}

std::unique_ptr<PictureFeed> make_camera_feed(HeldItem camera, const FrameSizes& sizes)
{
    return std::make_unique<CameraFeed>(std::move(camera), sizes);
}

} // namespace deskmedia
