#include "platform/deskmedia/output/picture_feed.h"

#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/module.h"
#include "platform/deskmedia/picture/screen_pictures.h"

extern "C" {
#include <libavutil/imgutils.h>
}
#include <GL/gl.h>
#include <libyuv/convert_from_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace deskmedia {
namespace {

constexpr int bytes_per_pixel = 4;
constexpr int plane_alignment = 32;

/// Black in limited-range YUV, as libobs's canvas shows wherever no source is.
constexpr uint8_t black_luma = 16;
constexpr uint8_t neutral_chroma = 128;

/// Read once, when the module loads and before any recording.
std::string renderer_name;

using SourceRef = Handle<obs_source_t, obs_source_release>;
using ItemRef = Handle<obs_sceneitem_t, obs_sceneitem_release>;

FramePtr copy_picture(const video_data& picture, int width, int height)
{
    FramePtr frame(av_frame_alloc());
    if (!frame)
        return {};
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    const uint8_t* planes[4] = {picture.data[0], picture.data[1], picture.data[2]};
    const int strides[4] = {int(picture.linesize[0]), int(picture.linesize[1]), int(picture.linesize[2])};
    av_image_copy(frame->data, frame->linesize, planes, strides, AV_PIX_FMT_YUV420P, width, height);
    return frame;
}

bool is_top_left_of_output(const obs_video_info& video, int width, int height)
{
    return is_top_left_part(width, height, int(video.output_width), int(video.output_height));
}

/// The part of the canvas that the pictures show, in the canvas's own pixels.
Rect shown_part(const obs_video_info& video, int width, int height)
{
    if (!is_top_left_of_output(video, width, height))
        return {0, 0, int(video.base_width), int(video.base_height)};
    const auto on_base = [](int length, uint32_t output, uint32_t base) {
        return int(std::lround(double(length) * base / output));
    };
    return {0, 0, on_base(width, video.output_width, video.base_width),
            on_base(height, video.output_height, video.base_height)};
}

/// libobs draws its canvas and converts it for us.
class CanvasFeed final : public PictureFeed
{
public:
    /// The pictures are the top left part of what libobs converts, which has the size `converted`.
    CanvasFeed(int width, int height, int converted_width, int converted_height)
        : m_width(width)
        , m_height(height)
        , m_converted_width(converted_width)
        , m_converted_height(converted_height)
    {
    }
    ~CanvasFeed() override { stop(); }

    Coding coding() const override { return {AVCOL_SPC_BT709, AVCOL_RANGE_MPEG}; }
    bool draws_on_canvas() const override { return true; }

    void start(Receiver receiver) override
    {
        m_receiver = std::move(receiver);
        const video_scale_info picture = {VIDEO_FORMAT_I420, uint32_t(m_converted_width), uint32_t(m_converted_height),
                                          VIDEO_RANGE_PARTIAL, VIDEO_CS_709};
        obs_add_raw_video_callback(&picture, callback<&CanvasFeed::receive>, this);
        m_started = true;
    }

    void stop() override
    {
        if (std::exchange(m_started, false))
            obs_remove_raw_video_callback(callback<&CanvasFeed::receive>, this);
    }

private:
    void receive(video_data* picture)
    {
        m_receiver(picture->timestamp, [&] { return copy_picture(*picture, m_width, m_height); });
    }

    const int m_width;
    const int m_height;
    const int m_converted_width;
    const int m_converted_height;
    Receiver m_receiver;
    bool m_started = false;
};

/// Three planes of an I420 picture.
struct Planes {
    uint8_t* y = nullptr;
    uint8_t* u = nullptr;
    uint8_t* v = nullptr;
    int y_stride = 0;
    int u_stride = 0;
    int v_stride = 0;

    /// The planes from a point on, which lies at even coordinates.
    Planes at(int x, int y_) const
    {
        return {y + y_ * y_stride + x,
                u + y_ / 2 * u_stride + x / 2,
                v + y_ / 2 * v_stride + x / 2,
                y_stride,
                u_stride,
                v_stride};
    }

    void convert(const uint8_t* bgra, int stride, int width, int height) const
    {
        libyuv::ARGBToI420(bgra, stride, y, y_stride, u, u_stride, v, v_stride, width, height);
    }
};

Planes planes_of(AVFrame& frame)
{
    return {frame.data[0], frame.data[1], frame.data[2], frame.linesize[0], frame.linesize[1], frame.linesize[2]};
}

/// The screen source, and its place in the scene, where the canvas shows nothing but this screen as it is.
struct ScreenAlone {
    SourceRef source;
    ItemRef item;
};

bool drawn_as_it_is(obs_sceneitem_t* item)
{
    obs_source_t* source = obs_sceneitem_get_source(item);
    obs_transform_info place = {};
    obs_sceneitem_get_info(item, &place);
    obs_sceneitem_crop crop = {};
    obs_sceneitem_get_crop(item, &crop);
    const bool whole_pixels = place.pos.x == std::floor(place.pos.x) && place.pos.y == std::floor(place.pos.y);
    const bool uncut = crop.left == 0 && crop.top == 0 && crop.right == 0 && crop.bottom == 0;
    return std::strcmp(obs_source_get_id(source), id::monitor_capture) == 0 && obs_source_enabled(source) &&
           obs_source_filter_count(source) == 0 && place.rot == 0 && place.scale.x == 1 && place.scale.y == 1 &&
           place.alignment == (OBS_ALIGN_LEFT | OBS_ALIGN_TOP) && place.bounds_type == OBS_BOUNDS_NONE && uncut &&
           whole_pixels && obs_sceneitem_get_blending_mode(item) == OBS_BLEND_NORMAL;
}

/// Whether the canvas shows one screen source, unscaled, and no other picture.
std::optional<ScreenAlone> screen_alone()
{
    const SourceRef shown(obs_get_output_source(0));
    obs_scene_t* scene = shown ? obs_scene_from_source(shown.get()) : nullptr;
    if (!scene)
        return {};
    std::vector<ItemRef> pictures;
    obs_scene_enum_items(
        scene,
        [](obs_scene_t*, obs_sceneitem_t* item, void* found) {
            const uint32_t flags = obs_source_get_output_flags(obs_sceneitem_get_source(item));
            if (obs_sceneitem_visible(item) && (flags & OBS_SOURCE_VIDEO)) {
                obs_sceneitem_addref(item);
                static_cast<std::vector<ItemRef>*>(found)->emplace_back(item);
            }
            return true;
        },
        &pictures);
    if (pictures.size() != 1 || !drawn_as_it_is(pictures.front().get()))
        return {};
    obs_sceneitem_t* item = pictures.front().get();
    return ScreenAlone{SourceRef(obs_source_get_ref(obs_sceneitem_get_source(item))), std::move(pictures.front())};
}

/// Takes the screen source's pixels as it reads them, and makes the canvas's part of them into the recording's
/// pictures on the processor: cut out, the pointer blended in, converted by libyuv (BT.601, limited range), scaled.
class ScreenFeed final : public PictureFeed, ScreenPictureSink
{
public:
    ScreenFeed(ScreenAlone screen, const Rect& canvas, int width, int height);
    ~ScreenFeed() override;

    Coding coding() const override { return {AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG}; }
    bool draws_on_canvas() const override { return false; }
    void start(Receiver receiver) override;
    void stop() override;

private:
    /// What a picture is made from; an equal one gives the same picture.
    struct Origin {
        uint64_t serial = 0;
        uint64_t pointer_serial = 0;
        Rect area;
        bool shown = false;
        bool operator==(const Origin& o) const
        {
            return serial == o.serial && pointer_serial == o.pointer_serial && area == o.area && shown == o.shown;
        }
    };

    void take(const ScreenPicture& picture) override;
    FramePtr make(const ScreenPicture& picture);
    FramePtr pooled_frame() const;
    void blend_pointer(const ScreenPicture& picture, const Rect& area, const Rect& visible, const Planes& target);

    const ScreenAlone m_screen;
    const Rect m_canvas;
    const int m_width;
    const int m_height;
    AVBufferPool* m_pool = nullptr;
    Receiver m_receiver;
    bool m_started = false;

    // For the graphics thread.
    int64_t m_frames = 0;
    int64_t m_late_frames = 0;
    FramePtr m_last;
    Origin m_last_origin;
    std::vector<uint8_t> m_unscaled; ///< The canvas's picture before it is scaled.
    Planes m_unscaled_planes;
    std::vector<uint8_t> m_patch; ///< The screen under the pointer.
};

ScreenFeed::ScreenFeed(ScreenAlone screen, const Rect& canvas, int width, int height)
    : m_screen(std::move(screen))
    , m_canvas(canvas)
    , m_width(width)
    , m_height(height)
    , m_pool(av_buffer_pool_init(size_t(av_image_get_buffer_size(AV_PIX_FMT_YUV420P, width, height, plane_alignment)),
                                 nullptr))
{
    if (canvas.width == width && canvas.height == height)
        return;
    // Converting first and scaling the result moves fewer bytes than the other way round.
    const int chroma_width = (canvas.width + 1) / 2;
    const int chroma_height = (canvas.height + 1) / 2;
    const size_t luma = size_t(canvas.width) * canvas.height;
    const size_t chroma = size_t(chroma_width) * chroma_height;
    m_unscaled.resize(luma + 2 * chroma);
    uint8_t* base = m_unscaled.data();
    m_unscaled_planes = {base, base + luma, base + luma + chroma, canvas.width, chroma_width, chroma_width};
}

ScreenFeed::~ScreenFeed()
{
    stop();
    m_last.reset();
    // The frames still queued or in the encoder keep their buffers; the pool goes with the last of them.
    av_buffer_pool_uninit(&m_pool);
}

void ScreenFeed::start(Receiver receiver)
{
    m_receiver = std::move(receiver);
    call_sink_procedure(m_screen.source.get(), add_sink_procedure, this);
    m_started = true;
}

void ScreenFeed::stop()
{
    if (!std::exchange(m_started, false))
        return;
    call_sink_procedure(m_screen.source.get(), remove_sink_procedure, this);
    if (m_late_frames) {
        blog(LOG_INFO, "[deskmedia] %lld of %lld frames repeat the picture before: the screen's was not read in time",
             static_cast<long long>(m_late_frames), static_cast<long long>(m_frames));
    }
}

void ScreenFeed::take(const ScreenPicture& picture)
{
    // The source takes its picture in libobs's tick, for the frame of this time.
    m_receiver(obs_get_video_frame_time(), [&] { return make(picture); });
}

FramePtr ScreenFeed::pooled_frame() const
{
    FramePtr frame(av_frame_alloc());
    if (!frame || !m_pool)
        return {};
    frame->buf[0] = av_buffer_pool_get(m_pool);
    if (!frame->buf[0])
        return {};
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = m_width;
    frame->height = m_height;
    frame->colorspace = coding().matrix;
    frame->color_range = coding().range;
    av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, AV_PIX_FMT_YUV420P, m_width, m_height,
                         plane_alignment);
    return frame;
}

FramePtr ScreenFeed::make(const ScreenPicture& picture)
{
    ++m_frames;
    m_late_frames += picture.late && picture.pixels;
    // The reader's newest picture is then older than this frame, and may even be of a time that was not recorded,
    // such as a pause: the frame repeats the one before in the file.
    if (picture.late && m_last)
        return FramePtr(av_frame_clone(m_last.get()));
    // The scene places the screen so that the recorded area begins at the canvas's corner; the area may move.
    vec2 position = {};
    obs_sceneitem_get_pos(m_screen.item.get(), &position);
    Origin origin;
    origin.area = m_canvas.moved(-int(position.x), -int(position.y));
    origin.shown = picture.pixels && obs_sceneitem_visible(m_screen.item.get());
    origin.serial = picture.serial;
    origin.pointer_serial = picture.pointer ? picture.pointer_serial : 0;
    if (m_last && origin == m_last_origin)
        return FramePtr(av_frame_clone(m_last.get()));

    FramePtr frame = pooled_frame();
    if (!frame)
        return {};
    const Rect& area = origin.area;
    const bool scaled = !m_unscaled.empty();
    const Planes target = scaled ? m_unscaled_planes : planes_of(*frame);

    Rect visible = origin.shown ? area.intersected({0, 0, picture.width, picture.height}) : Rect();
    // A part that begins at an odd place of the picture would share its colour samples with the black beside it.
    if ((visible.x - area.x) % 2) {
        ++visible.x;
        --visible.width;
    }
    if ((visible.y - area.y) % 2) {
        ++visible.y;
        --visible.height;
    }
    if (!(visible == area)) {
        libyuv::I420Rect(target.y, target.y_stride, target.u, target.u_stride, target.v, target.v_stride, 0, 0,
                         area.width, area.height, black_luma, neutral_chroma, neutral_chroma);
    }
    if (!visible.empty()) {
        const size_t row = size_t(picture.width) * bytes_per_pixel;
        const uint8_t* first = picture.pixels + size_t(visible.y) * row + size_t(visible.x) * bytes_per_pixel;
        target.at(visible.x - area.x, visible.y - area.y).convert(first, int(row), visible.width, visible.height);
        blend_pointer(picture, area, visible, target);
    }
    if (scaled) {
        libyuv::I420Scale(target.y, target.y_stride, target.u, target.u_stride, target.v, target.v_stride, area.width,
                          area.height, frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
                          frame->data[2], frame->linesize[2], m_width, m_height, libyuv::kFilterBox);
    }
    m_last_origin = origin;
    m_last.reset(av_frame_clone(frame.get()));
    return frame;
}

/// The pointer goes over a copy of the screen around it, which then replaces that part of the picture.
void ScreenFeed::blend_pointer(const ScreenPicture& picture, const Rect& area, const Rect& visible,
                               const Planes& target)
{
    if (!picture.pointer)
        return;
    const Rect over = picture.pointer_place.intersected(visible);
    if (over.empty())
        return;
    // The copy begins at even coordinates of the picture, as the colour samples do.
    const int left = (over.x - area.x) & ~1;
    const int top = (over.y - area.y) & ~1;
    const int right = std::min(over.x - area.x + over.width + 1, visible.x - area.x + visible.width);
    const int bottom = std::min(over.y - area.y + over.height + 1, visible.y - area.y + visible.height);
    const Rect patch = Rect{left, top, (right - left) & ~1, (bottom - top) & ~1}.moved(area.x, area.y);
    const Rect blended = patch.intersected(over);
    if (patch.empty() || blended.empty())
        return;

    const int patch_row = patch.width * bytes_per_pixel;
    m_patch.resize(size_t(patch_row) * patch.height);
    const size_t screen_row = size_t(picture.width) * bytes_per_pixel;
    libyuv::ARGBCopy(picture.pixels + size_t(patch.y) * screen_row + size_t(patch.x) * bytes_per_pixel, int(screen_row),
                     m_patch.data(), patch_row, patch.width, patch.height);

    const Rect& image = picture.pointer_place;
    const auto* pointer = reinterpret_cast<const uint8_t*>(picture.pointer + size_t(blended.y - image.y) * image.width +
                                                           size_t(blended.x - image.x));
    uint8_t* under =
        m_patch.data() + size_t(blended.y - patch.y) * patch_row + size_t(blended.x - patch.x) * bytes_per_pixel;
    libyuv::ARGBBlend(pointer, image.width * bytes_per_pixel, under, patch_row, under, patch_row, blended.width,
                      blended.height);
    target.at(patch.x - area.x, patch.y - area.y).convert(m_patch.data(), patch_row, patch.width, patch.height);
}

} // namespace

std::unique_ptr<PictureFeed> PictureFeed::choose(int width, int height)
{
    const char* canvas_only = std::getenv(canvas_only_variable);
    obs_video_info video = {};
    const bool has_video = obs_get_video_info(&video);
    if (has_video && is_software_renderer(renderer_name) && !(canvas_only && std::strcmp(canvas_only, "1") == 0)) {
        if (std::optional<ScreenAlone> screen = screen_alone()) {
            blog(LOG_INFO, "[deskmedia] the recording takes the screen's pixels straight, at %d x %d", width, height);
            return std::make_unique<ScreenFeed>(std::move(*screen), shown_part(video, width, height), width, height);
        }
    }
    blog(LOG_INFO, "[deskmedia] the recording takes libobs's canvas, at %d x %d", width, height);
    if (has_video && is_top_left_of_output(video, width, height))
        return std::make_unique<CanvasFeed>(width, height, int(video.output_width), int(video.output_height));
    return std::make_unique<CanvasFeed>(width, height, width, height);
}

void note_renderer()
{
    obs_enter_graphics();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_name = name ? name : "";
    obs_leave_graphics();
    blog(LOG_INFO, "[deskmedia] OpenGL renderer: %s", renderer_name.c_str());
}

} // namespace deskmedia
