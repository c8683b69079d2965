#include "platform/deskmedia/output/picture_feed.h"

#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/frame_clock.h"
#include "platform/deskmedia/module.h"
#include "platform/deskmedia/output/frame_painter.h"
#include "platform/deskmedia/output/laid_out_feeds.h"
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

/// The camera plug-in's source, which shows the frames that the program pushes into it.
constexpr char camera_source[] = "pushmedia";

/// Read once, when the module loads and before any recording.
std::string renderer_name;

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
        m_repeats = 0;
        m_last_drawn = nullptr;
        m_given_again = false;
        m_took_last = false;
        // Connected first, so that it sees each frame before the converted one reaches us.
        obs_add_raw_video_callback(nullptr, callback<&CanvasFeed::look>, this);
        const video_scale_info picture = {VIDEO_FORMAT_I420, uint32_t(m_converted_width), uint32_t(m_converted_height),
                                          VIDEO_RANGE_PARTIAL, VIDEO_CS_709};
        obs_add_raw_video_callback(&picture, callback<&CanvasFeed::receive>, this);
        m_started = true;
    }

    void stop() override
    {
        if (!std::exchange(m_started, false))
            return;
        obs_remove_raw_video_callback(callback<&CanvasFeed::receive>, this);
        obs_remove_raw_video_callback(callback<&CanvasFeed::look>, this);
    }

    Late late_pictures() const override { return {m_repeats, "libobs drew the canvas too late"}; }
    // The sources count the late pictures that the canvas shows, since only they know.
    const char* why_frames_go_missing() const override { return "where libobs's tick did not run"; }

private:
    /// Sees the frame as libobs drew it. When its drawing falls behind, libobs gives the frame it drew last once more
    /// for each frame that it missed, from the same memory. The converted copy that reaches receive() is written anew
    /// each time, so only here can a frame given again be told from a new one.
    void look(video_data* picture)
    {
        m_given_again = picture->data[0] == m_last_drawn;
        m_last_drawn = picture->data[0];
    }

    void receive(video_data* picture)
    {
        bool took = false;
        m_receiver(picture->timestamp, [&] {
            recorded_canvas::take(picture->timestamp);
            FramePtr frame = copy_picture(*picture, m_width, m_height);
            took = bool(frame);
            return frame;
        });
        // Only a frame that follows the one before in the recording repeats it there.
        m_repeats += took && m_took_last && m_given_again;
        m_took_last = took;
    }

    const int m_width;
    const int m_height;
    const int m_converted_width;
    const int m_converted_height;
    Receiver m_receiver;
    bool m_started = false;

    // For libobs's video thread.
    const uint8_t* m_last_drawn = nullptr;
    bool m_given_again = false;
    bool m_took_last = false;
    int64_t m_repeats = 0;
};

/// Whether a source in the scene, shown or not, may give sound, which libobs mixes only from what the output channels
/// hold. A scene within the scene counts, since its sources are not looked at. The camera plug-in's source says that
/// it may, but the program pushes only frames into it.
bool holds_sound(obs_scene_t* scene)
{
    bool sound = false;
    obs_scene_enum_items(
        scene,
        [](obs_scene_t*, obs_sceneitem_t* item, void* found) {
            obs_source_t* source = obs_sceneitem_get_source(item);
            const uint32_t flags = obs_source_get_output_flags(source);
            *static_cast<bool*>(found) = std::strcmp(obs_source_get_id(source), camera_source) != 0 &&
                                         (flags & (OBS_SOURCE_AUDIO | OBS_SOURCE_COMPOSITE));
            return !*static_cast<bool*>(found);
        },
        &sound);
    return sound;
}

/// A feed that takes its pictures from the sources themselves, and while it runs keeps libobs from drawing the scene:
/// on a software renderer every item that libobs draws into a texture of its own, such as a cropped window, costs
/// llvmpipe's threads a frame that nobody looks at. The scene leaves the output channel for the length of the
/// recording and is held active meanwhile, so that its sources go on capturing, ticking and feeding us; it comes back
/// when the feed stops, for the previews and the recordings after this one. A scene with a sound source in it stays,
/// drawn, so that its sound is still mixed.
class SceneAside final : public PictureFeed
{
public:
    explicit SceneAside(std::unique_ptr<PictureFeed> feed) : m_feed(std::move(feed)) {}
    ~SceneAside() override { stop(); }

    Coding coding() const override { return m_feed->coding(); }
    bool draws_on_canvas() const override { return m_feed->draws_on_canvas(); }

    void start(Receiver receiver) override
    {
        m_scene.reset(obs_get_output_source(scene_channel));
        obs_scene_t* scene = m_scene ? obs_scene_from_source(m_scene.get()) : nullptr;
        if (!scene || holds_sound(scene)) {
            m_scene.reset();
        } else {
            // Active first, so that nothing in the scene is deactivated even for a tick.
            obs_source_inc_active(m_scene.get());
            obs_set_output_source(scene_channel, nullptr);
        }
        m_feed->start(std::move(receiver));
    }

    Late late_pictures() const override { return m_feed->late_pictures(); }
    const char* why_frames_go_missing() const override { return m_feed->why_frames_go_missing(); }

    void stop() override
    {
        m_feed->stop();
        if (const SourceRef scene = std::move(m_scene)) {
            const SourceRef shown(obs_get_output_source(scene_channel));
            if (!shown)
                obs_set_output_source(scene_channel, scene.get());
            obs_source_dec_active(scene.get());
        }
    }

private:
    static constexpr uint32_t scene_channel = 0;

    std::unique_ptr<PictureFeed> m_feed;
    SourceRef m_scene;
};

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
    if (!scene || obs_source_filter_count(shown.get()) > 0)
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
    Late late_pictures() const override { return {m_late_frames, "the screen's picture was not read in time"}; }
    const char* why_frames_go_missing() const override { return OwnFrameClock::skipped_frames; }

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
    /// Where the scene places the screen now.
    vec2 screen_position() const;

    const ScreenAlone m_screen;
    const Rect m_canvas;
    const int m_width;
    const int m_height;
    const FramePool m_pool;
    Receiver m_receiver;
    bool m_started = false;
    OwnFrameClock m_clock;

    // For the clock's thread.
    uint64_t m_time = 0;
    vec2 m_position = {}; ///< The screen's place in the scene, asked before the picture.
    int64_t m_late_frames = 0;
    FramePtr m_last;
    Origin m_last_origin;
    OwnPlanes m_unscaled;         ///< The canvas's picture before it is scaled.
    std::vector<uint8_t> m_patch; ///< The screen under the pointer.
};

ScreenFeed::ScreenFeed(ScreenAlone screen, const Rect& canvas, int width, int height)
    : m_screen(std::move(screen))
    , m_canvas(canvas)
    , m_width(width)
    , m_height(height)
    , m_pool(width, height, coding().matrix, coding().range)
{
}

ScreenFeed::~ScreenFeed()
{
    stop();
}

void ScreenFeed::start(Receiver receiver)
{
    m_receiver = std::move(receiver);
    call_sink_procedure(m_screen.source.get(), add_sink_procedure, this);
    m_started = true;
    m_clock.start([this](uint64_t time) {
        m_time = time;
        // Asked before the source tells whether our windows have set out on a move since the picture: the area's new
        // place is set before they arrive there.
        m_position = screen_position();
        call_sink_procedure(m_screen.source.get(), give_picture_procedure, this);
    });
}

void ScreenFeed::stop()
{
    if (!std::exchange(m_started, false))
        return;
    m_clock.stop();
    call_sink_procedure(m_screen.source.get(), remove_sink_procedure, this);
}

void ScreenFeed::take(const ScreenPicture& picture)
{
    m_receiver(m_time, [&] { return make(picture); });
}

vec2 ScreenFeed::screen_position() const
{
    vec2 position = {};
    obs_sceneitem_get_pos(m_screen.item.get(), &position);
    return position;
}

FramePtr ScreenFeed::make(const ScreenPicture& picture)
{
    // The reader's newest picture is then older than this frame, and may even be of a time that was not recorded,
    // such as a pause: the frame repeats the one before in the file.
    if (picture.late && m_last) {
        ++m_late_frames;
        return FramePtr(av_frame_clone(m_last.get()));
    }
    // The scene places the screen so that the recorded area begins at the canvas's corner; the area may move, and our
    // windows over it, such as a drawing, with it. A picture from before they set out, or one given while the area
    // moved, may show them where the area was: the frame repeats the one before until a picture shows them at the
    // area's new place.
    const vec2 position = m_position;
    const vec2 now = screen_position();
    if (m_last && (picture.before_move || now.x != position.x || now.y != position.y))
        return FramePtr(av_frame_clone(m_last.get()));
    Origin origin;
    origin.area = m_canvas.moved(-int(position.x), -int(position.y));
    origin.shown = picture.pixels && obs_sceneitem_visible(m_screen.item.get());
    origin.serial = picture.serial;
    origin.pointer_serial = picture.pointer ? picture.pointer_serial : 0;
    if (m_last && origin == m_last_origin)
        return FramePtr(av_frame_clone(m_last.get()));

    FramePtr frame = m_pool.make();
    if (!frame)
        return {};
    const Rect& area = origin.area;
    // Converting first and scaling the result moves fewer bytes than the other way round.
    const bool scaled = m_canvas.width != m_width || m_canvas.height != m_height;
    const Planes target = scaled ? m_unscaled.sized(m_canvas.width, m_canvas.height) : planes_of(*frame);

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
    if (!(visible == area))
        target.fill_black(area.width, area.height);
    if (!visible.empty())
        convert_with_pointer(picture, target.at(visible.x - area.x, visible.y - area.y), visible, m_patch);
    if (scaled) {
        libyuv::I420Scale(target.y, target.y_stride, target.u, target.u_stride, target.v, target.v_stride, area.width,
                          area.height, frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
                          frame->data[2], frame->linesize[2], m_width, m_height, libyuv::kFilterBox);
    }
    m_last_origin = origin;
    m_last.reset(av_frame_clone(frame.get()));
    return frame;
}

/// The items of a scene that show a picture, hidden ones too, bottom first.
std::vector<ItemRef> picture_items(obs_scene_t* scene)
{
    std::vector<ItemRef> items;
    obs_scene_enum_items(
        scene,
        [](obs_scene_t*, obs_sceneitem_t* item, void* found) {
            if (obs_source_get_output_flags(obs_sceneitem_get_source(item)) & OBS_SOURCE_VIDEO) {
                obs_sceneitem_addref(item);
                static_cast<std::vector<ItemRef>*>(found)->emplace_back(item);
            }
            return true;
        },
        &items);
    return items;
}

/// What keeps an item from being laid out on the processor; empty when nothing does.
std::string what_only_the_canvas_draws(obs_sceneitem_t* item)
{
    obs_source_t* source = obs_sceneitem_get_source(item);
    const std::string kind = obs_source_get_id(source);
    if (kind != id::window_capture && kind != camera_source)
        return "a " + kind + " source";
    if (obs_sceneitem_is_group(item))
        return "a group";
    if (obs_source_filter_count(source) > 0)
        return "a filter on a " + kind + " source";
    if (!is_upright(layout_of(item)))
        return "a turned or mirrored " + kind + " source";
    if (obs_sceneitem_get_blending_mode(item) != OBS_BLEND_NORMAL)
        return "a blending mode on a " + kind + " source";
    return {};
}

/// Where the scene shows windows alone, or a camera alone, in a way that the processor can lay out: the feed that
/// does. Otherwise null, and the reason.
std::unique_ptr<PictureFeed> laid_out_feed(const FrameSizes& sizes, std::string& reason)
{
    const SourceRef shown(obs_get_output_source(0));
    obs_scene_t* scene = shown ? obs_scene_from_source(shown.get()) : nullptr;
    if (!scene) {
        reason = "the picture is no scene";
        return {};
    }
    if (obs_source_filter_count(shown.get()) > 0) {
        reason = "a filter on the scene";
        return {};
    }
    std::vector<ItemRef> items = picture_items(scene);
    std::vector<HeldItem> windows;
    std::vector<HeldItem> cameras;
    for (ItemRef& item : items) {
        if (std::string what = what_only_the_canvas_draws(item.get()); !what.empty()) {
            reason = what;
            return {};
        }
        obs_source_t* source = obs_sceneitem_get_source(item.get());
        std::vector<HeldItem>& kind = obs_source_get_id(source) == std::string(camera_source) ? cameras : windows;
        kind.push_back({SourceRef(obs_source_get_ref(source)), std::move(item)});
    }
    if (windows.empty() && cameras.empty()) {
        reason = "the scene shows nothing";
        return {};
    }
    if (!cameras.empty() && (!windows.empty() || cameras.size() > 1)) {
        reason = "a camera with other pictures";
        return {};
    }
    if (!cameras.empty()) {
        blog(LOG_INFO, "[deskmedia] the recording takes the camera's frames straight, at %d x %d", sizes.width,
             sizes.height);
        return make_camera_feed(std::move(cameras.front()), sizes);
    }
    blog(LOG_INFO, "[deskmedia] the recording takes the windows' pixels straight, at %d x %d: %zu laid out",
         sizes.width, sizes.height, windows.size());
    return make_windows_feed(std::move(windows), sizes);
}

} // namespace

std::unique_ptr<PictureFeed> PictureFeed::choose(int width, int height)
{
    const char* canvas_only = std::getenv(canvas_only_variable);
    obs_video_info video = {};
    std::string reason;
    const bool has_video = obs_get_video_info(&video);
    if (!has_video) {
        reason = "libobs has no video";
    } else if (!is_software_renderer(renderer_name)) {
        reason = "the renderer draws on a graphics card";
    } else if (canvas_only && std::strcmp(canvas_only, "1") == 0) {
        reason = std::string(canvas_only_variable) + "=1 asks for it";
    } else {
        if (std::optional<ScreenAlone> screen = screen_alone()) {
            blog(LOG_INFO, "[deskmedia] the recording takes the screen's pixels straight, at %d x %d", width, height);
            return std::make_unique<SceneAside>(
                std::make_unique<ScreenFeed>(std::move(*screen), shown_part(video, width, height), width, height));
        }
        // Items are laid out on the part of the canvas that the pictures show, which may be smaller than the canvas.
        const Rect shown = shown_part(video, width, height);
        const FrameSizes sizes = {shown.width, shown.height, width, height};
        if (std::unique_ptr<PictureFeed> laid_out = laid_out_feed(sizes, reason))
            return std::make_unique<SceneAside>(std::move(laid_out));
    }
    blog(LOG_INFO, "[deskmedia] the recording takes libobs's canvas, at %d x %d: %s", width, height, reason.c_str());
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
