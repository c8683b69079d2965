#include "record_sdk/obs_core.h"

#include "platform/base/folders.h"
#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/libobs_host.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/output_settings.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

#include <obs.h>

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr uint32_t mix_sample_rate = 48000;
constexpr int fallback_fps = 24;

// libobs stops the video for good when its output is smaller.
constexpr QSize smallest_output(4, 2);
constexpr QSize unused_canvas(64, 36);

/// A reset holds up the interface thread for a moment, and a recording's start shows and marks our windows there: the
/// canvas that a recording lets rest shrinks once that is done. At its end the file is closed and entered there, and
/// the scene is mostly emptied: the canvas gets its size back after as long, if it is still used then.
constexpr int rest_delay_ms = 1000;

/// libobs's clock while a recording lets the canvas rest: the recording keeps a clock of its own, and libobs's ticks
/// then only follow what changes in the scene. A reset waits for the tick under way, and the end of a recording gives
/// the canvas its own rate back on the interface's thread: a tenth of a second at most.
constexpr int rested_fps = 10;

std::mutex drawing_watch_mutex;
obs_core::drawing_failure_receiver drawing_watch; ///< Guarded by the mutex.

/// libobs's OpenGL renderer reports every call that fails, and a context that it cannot make current, in these words.
bool is_drawing_failure(int level, const char* format)
{
    return level == LOG_ERROR && (std::strstr(format, "(GL) failed") || std::strstr(format, "glGetError returned") ||
                                  std::strstr(format, "make context current"));
}

void forward_log(int level, const char* format, va_list arguments, void*)
{
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    LOG(INFO) << line;
    if (!is_drawing_failure(level, format))
        return;
    const std::lock_guard lock(drawing_watch_mutex);
    if (drawing_watch)
        drawing_watch(line);
}

/// What libobs is given for a recording's picture of `output` from a scene of `base`.
struct canvas_sizes {
    QSize picture; ///< The recording's: every column and row of the output that the encoder takes (even, for 4:2:0).
    QSize output;  ///< The canvas's output, which holds the whole output asked for; the picture is its top left part.
    QSize base;    ///< The canvas's base, which holds the whole base asked for, at the same scale.
    QSize shown;   ///< The base asked for: what the scene shows.
};

/// Rather than let libobs cut its output, and scale the scene to that, the canvas grows to what libobs keeps whole, at
/// the same scale, so that nothing on it moves or changes its size, and the recording takes its picture from the top
/// left part. The one place that decides these sizes.
canvas_sizes canvas_for(QSize output, QSize base)
{
    using deskmedia::canvas_length;
    canvas_sizes sizes;
    sizes.picture = {output.width() & ~1, output.height() & ~1};
    sizes.output = {canvas_length(output.width(), deskmedia::canvas_width_step),
                    canvas_length(output.height(), deskmedia::canvas_height_step)};
    // Rounded up, so that the canvas holds the whole of a scaled scene.
    const auto at_scale = [](int length, int asked_output, int output_length) {
        return static_cast<int>((int64_t(length) * output_length + asked_output - 1) / asked_output);
    };
    sizes.base = {at_scale(base.width(), output.width(), sizes.output.width()),
                  at_scale(base.height(), output.height(), sizes.output.height())};
    sizes.shown = base;
    return sizes;
}

std::mutex canvas_mutex;
canvas_sizes asked_canvas; ///< Guarded by the mutex. What was last asked for, not the stand-in of an unused canvas.

void note_asked_canvas(QSize output, QSize base)
{
    const std::lock_guard lock(canvas_mutex);
    asked_canvas = canvas_for(output, base);
}

int apply_video(QSize output, QSize base, int fps)
{
    LOG(INFO) << "reset_video width:" << output.width() << ",height:" << output.height();
    if (fps <= 0 || base.isEmpty() || output.expandedTo(smallest_output) != output)
        return OBS_VIDEO_INVALID_PARAM;

    const canvas_sizes sizes = canvas_for(output, base);
    obs_video_info video{};
    video.graphics_module = deskmedia::graphics_module;
    video.fps_num = static_cast<uint32_t>(fps);
    video.fps_den = 1;
    video.base_width = static_cast<uint32_t>(sizes.base.width());
    video.base_height = static_cast<uint32_t>(sizes.base.height());
    video.output_width = static_cast<uint32_t>(sizes.output.width());
    video.output_height = static_cast<uint32_t>(sizes.output.height());
    // The output's width is one that libobs reads back straight in I420.
    video.output_format = VIDEO_FORMAT_I420;
    video.gpu_conversion = true;
    video.colorspace = VIDEO_CS_709;
    video.range = VIDEO_RANGE_PARTIAL;
    video.scale_type = OBS_SCALE_BICUBIC;
    return obs_reset_video(&video);
}

int configured_fps()
{
    return parse_frame_rate(global_settings::instance()->video_fps);
}

void ignore_frame(void*, video_data*) {}

} // namespace

/// The canvas's size while it is used, and the small one in its place while it is not.
class canvas_keeper
{
public:
    canvas_keeper(QSize size, int fps) : m_output(size), m_base(size), m_fps(fps)
    {
        current = this;
        m_settle.setSingleShot(true);
        QObject::connect(&m_settle, &QTimer::timeout, [this] { shrink_if_unused(); });
        m_settle.start(0);
        m_regrow.setSingleShot(true);
        QObject::connect(&m_regrow, &QTimer::timeout, [this] {
            if (is_needed())
                grow();
        });
    }
    ~canvas_keeper() { current = nullptr; }
    Q_DISABLE_COPY_MOVE(canvas_keeper)

    static canvas_keeper* running() { return current; }

    void applied(QSize output, QSize base, int fps)
    {
        m_output = output;
        m_base = base;
        m_fps = fps;
        m_shrunk = false;
        if (!is_needed())
            m_settle.start(0);
    }

    void take(canvas_hold* hold)
    {
        m_holds.push_back(hold);
        m_regrow.stop();
        grow();
    }

    // Shrinking waits for the event loop: a user that lets go is often followed by the next one at once.
    void release(canvas_hold* hold)
    {
        m_holds.erase(std::remove(m_holds.begin(), m_holds.end(), hold), m_holds.end());
        if (!is_needed())
            m_settle.start(0);
    }

    void rest(bool resting)
    {
        m_rested = resting;
        for (canvas_hold* hold : m_holds)
            hold->m_resting = resting;
        m_regrow.stop();
        if (!is_needed())
            m_settle.start(resting ? rest_delay_ms : 0);
        else if (m_shrunk)
            m_regrow.start(rest_delay_ms);
    }

private:
    void grow()
    {
        if (!m_shrunk)
            return;
        if (apply_video(m_output, m_base, m_fps) == OBS_VIDEO_SUCCESS)
            m_shrunk = false;
        else
            LOG(INFO) << "the canvas could not get its size back";
    }

    bool is_needed() const
    {
        return std::any_of(m_holds.begin(), m_holds.end(), [](const canvas_hold* hold) { return !hold->m_resting; });
    }

    void shrink_if_unused()
    {
        const int fps = m_rested ? rested_fps : m_fps;
        if (!is_needed() && (!m_shrunk || m_shrunk_fps != fps)) {
            m_shrunk = apply_video(unused_canvas, unused_canvas, fps) == OBS_VIDEO_SUCCESS;
            m_shrunk_fps = fps;
            if (m_shrunk && !m_holds.empty())
                LOG(INFO) << "the canvas is drawn for nobody now and is kept small";
        }
    }

    static inline canvas_keeper* current = nullptr;

    QSize m_output;
    QSize m_base;
    int m_fps;
    std::vector<canvas_hold*> m_holds;
    bool m_shrunk = false;
    int m_shrunk_fps = 0;
    bool m_rested = false; ///< while a canvas_rest lives
    QTimer m_settle;
    QTimer m_regrow; ///< after a rest, for the holds that are left
};

canvas_hold::canvas_hold() : m_keeper(canvas_keeper::running())
{
    if (m_keeper)
        m_keeper->take(this);
}

canvas_hold::~canvas_hold()
{
    if (m_keeper)
        m_keeper->release(this);
}

canvas_rest::canvas_rest() : m_keeper(canvas_keeper::running())
{
    if (m_keeper)
        m_keeper->rest(true);
}

canvas_rest::~canvas_rest()
{
    if (m_keeper)
        m_keeper->rest(false);
}

std::unique_ptr<obs_core> obs_core::start()
{
    base_set_log_handler(forward_log, nullptr);
    if (!deskmedia::start_libobs()) {
        LOG(INFO) << "obs_startup failed";
        deskmedia::shut_down_libobs();
        return nullptr;
    }
    std::unique_ptr<obs_core> core(new obs_core);

    // A damaged frame-rate setting can be put right in the settings dialog; it must not cost the whole run.
    const QSize canvas(default_canvas_width, default_canvas_height);
    const int fps = configured_fps() > 0 ? configured_fps() : fallback_fps;
    if (const int result = apply_video(canvas, canvas, fps); result != OBS_VIDEO_SUCCESS) {
        LOG(INFO) << "obs_reset_video failed:" << result;
        return nullptr;
    }
    note_asked_canvas(canvas, canvas);
    core->m_canvas = std::make_unique<canvas_keeper>(canvas, fps);
    if (!reset_audio()) {
        LOG(INFO) << "obs_reset_audio failed";
        return nullptr;
    }
    if (!deskmedia::load_modules(platform::program_folder().toStdString()))
        return nullptr;
    return core;
}

obs_core::obs_core() = default;

obs_core::~obs_core()
{
    request_raw_video({});
    for (uint32_t channel = 0; channel < MAX_CHANNELS; ++channel)
        obs_set_output_source(channel, nullptr);
    deskmedia::shut_down_libobs();
}

int obs_core::reset_video(QSize output, QSize base)
{
    const int fps = configured_fps();
    const int result = apply_video(output, base, fps);
    if (result != OBS_VIDEO_SUCCESS)
        return result;
    note_asked_canvas(output, base);
    if (canvas_keeper::running())
        canvas_keeper::running()->applied(output, base, fps);
    return result;
}

QSize obs_core::picture_size()
{
    const std::lock_guard lock(canvas_mutex);
    return asked_canvas.picture;
}

QSize obs_core::canvas_size()
{
    const std::lock_guard lock(canvas_mutex);
    return asked_canvas.shown;
}

bool obs_core::reset_audio()
{
    return deskmedia::reset_audio(mix_sample_rate);
}

void obs_core::watch_drawing(drawing_failure_receiver receiver)
{
    const std::lock_guard lock(drawing_watch_mutex);
    drawing_watch = std::move(receiver);
}

void obs_core::request_raw_video(QSize size)
{
    // libobs counts removals without looking whether there was anything to remove.
    if (m_raw_video)
        obs_remove_raw_video_callback(ignore_frame, nullptr);
    m_raw_video.reset();
    if (size.isEmpty())
        return;
    m_raw_video.emplace();
    const video_scale_info conversion{VIDEO_FORMAT_I420, static_cast<uint32_t>(size.width()),
                                      static_cast<uint32_t>(size.height()), VIDEO_RANGE_PARTIAL, VIDEO_CS_709};
    obs_add_raw_video_callback(&conversion, ignore_frame, nullptr);
}
