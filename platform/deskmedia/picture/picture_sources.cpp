#include "platform/deskmedia/deskmedia.h"
#include "platform/deskmedia/frame_clock.h"
#include "platform/deskmedia/module.h"
#include "platform/deskmedia/picture/capture_view.h"
#include "platform/deskmedia/picture/screen_grabber.h"
#include "platform/deskmedia/picture/window_grabber.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace deskmedia {
namespace {

/// Longer than a grabber waits for windows to repaint after they are redirected.
constexpr std::chrono::milliseconds first_picture_wait(500);

obs_property_t* add_list(obs_properties_t* properties, const char* name, obs_combo_format format)
{
    return obs_properties_add_list(properties, name, name, OBS_COMBO_TYPE_LIST, format);
}

/// What the screen source shows: a monitor, by its index.
struct MonitorKind {
    using Reader = ScreenGrabber;
    static constexpr char display_name[] = "Screen";
    static constexpr auto alpha = CaptureView::Alpha::ignore;

    static uint32_t chosen(obs_data_t* settings) { return uint32_t(obs_data_get_int(settings, key::monitor)); }

    static Rect size_of(uint32_t monitor)
    {
        const std::vector<Rect> monitors = XConnection().monitors();
        return monitor < monitors.size() ? monitors[monitor] : Rect();
    }

    static void add_lists(obs_properties_t* properties)
    {
        obs_property_t* list = add_list(properties, key::monitor, OBS_COMBO_FORMAT_INT);
        int index = 0;
        for (const Rect& monitor : XConnection().monitors()) {
            char name[64];
            snprintf(name, sizeof name, "%d x %d at %d, %d", monitor.width, monitor.height, monitor.x, monitor.y);
            obs_property_list_add_int(list, name, index++);
        }
    }
};

/// What the window source shows: a window, by its id.
struct WindowKind {
    using Reader = WindowGrabber;
    static constexpr char display_name[] = "Window";
    static constexpr auto alpha = CaptureView::Alpha::blend;

    static uint32_t chosen(obs_data_t* settings)
    {
        return uint32_t(strtoul(obs_data_get_string(settings, key::window), nullptr, 16));
    }

    static Rect size_of(xcb_window_t window)
    {
        if (window == XCB_NONE)
            return {};
        const XConnection x;
        const auto geometry = x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, window));
        return geometry ? Rect{0, 0, geometry->width, geometry->height} : Rect();
    }

    static void add_lists(obs_properties_t* properties)
    {
        obs_property_t* windows = add_list(properties, key::window, OBS_COMBO_FORMAT_STRING);
        obs_property_t* handles = add_list(properties, key::hwnd, OBS_COMBO_FORMAT_STRING);
        for (const ListedWindow& window : list_windows()) {
            char value[16];
            snprintf(value, sizeof value, "0x%x", window.id);
            obs_property_list_add_string(windows, window.name.c_str(), value);
            obs_property_list_add_string(handles, window.name.c_str(), value);
        }
    }
};

/// A source that reads from the X server for as long as a scene shows it, on a reader's thread. libobs calls update(),
/// tick() and render() on its graphics thread, and the tick only takes what the reader has read. A sink is given the
/// reader's newest picture on its own feed's thread, through a view of its own.
template <typename Kind>
class CaptureSource
{
public:
    static constexpr const char* display_name = Kind::display_name;

    explicit CaptureSource(obs_source_t* source) : m_source(source)
    {
        proc_handler_t* procedures = obs_source_get_proc_handler(source);
        const std::string argument = std::string("(in ptr ") + sink_argument + ")";
        proc_handler_add(procedures, (std::string("void ") + add_sink_procedure + argument).c_str(),
                         callback<&CaptureSource::add_sink>, this);
        proc_handler_add(procedures, (std::string("void ") + remove_sink_procedure + argument).c_str(),
                         callback<&CaptureSource::remove_sink>, this);
        proc_handler_add(procedures, (std::string("void ") + give_picture_procedure + argument).c_str(),
                         callback<&CaptureSource::give_picture>, this);
        proc_handler_add(procedures,
                         (std::string("void ") + windows_procedure + "(in bool " + moving_argument + ", in int " +
                          x_argument + ", in int " + y_argument + ", in int " + window_argument + ")")
                             .c_str(),
                         callback<&CaptureSource::follow_windows>, this);
    }

    void update(obs_data_t* settings)
    {
        m_with_pointer = obs_data_get_bool(settings, key::capture_cursor);
        if (m_reader)
            m_reader->set_pointer(m_with_pointer);
        if (const uint32_t chosen = Kind::chosen(settings); chosen != m_chosen) {
            m_chosen = chosen;
            release();
        }
    }

    void tick(float)
    {
        if (!obs_source_showing(m_source)) {
            if (m_reader)
                release();
            return;
        }
        if (!m_reader) {
            {
                const std::lock_guard lock(m_sinks_mutex);
                m_reader.emplace([chosen = *m_chosen] { return std::make_unique<typename Kind::Reader>(chosen); },
                                 m_with_pointer, m_hold);
            }
            m_reader_made.notify_all();
            // Only as it begins to show, as a reading in the tick did: a recording may start at once.
            m_reader->wait_for_first(first_picture_wait);
        }
        // The reader reads for the frames of the recording's clock when that is not libobs's. A late picture is
        // counted only while a recording takes the canvas: while sinks take the pictures straight, the feed counts
        // them itself, and a canvas that nobody records repeats nothing in a file.
        const uint64_t frame_time = frame_clock::frame_time();
        const bool again = m_view.refresh(*m_reader, frame_time, m_with_pointer);
        if (m_sink_count == 0 && video_output_active(obs_get_video())) {
            if (!m_counted_since)
                m_counted_since = frame_time;
            m_counted_until = frame_time;
            if (again)
                m_shown_again.push_back(frame_time);
        } else {
            tell_late();
        }
    }

    void render(gs_effect_t*)
    {
        // The canvas would only copy what the sinks take straight, and drawing it is the dearest part of a recording
        // on a software renderer. Any other drawing, such as a screenshot of the scene, still shows the picture.
        if (m_sink_count > 0 && gs_get_render_target() == obs_get_main_texture() &&
            !video_output_active(obs_get_video()))
            return;
        m_view.render();
    }
    uint32_t width() { return m_view.width(); }
    uint32_t height() { return m_view.height(); }

    static obs_properties_t* properties(void*)
    {
        obs_properties_t* properties = obs_properties_create();
        Kind::add_lists(properties);
        obs_property_list_add_int(add_list(properties, key::method, OBS_COMBO_FORMAT_INT), "Automatic", 0);
        obs_properties_add_bool(properties, key::capture_cursor, key::capture_cursor);
        return properties;
    }

private:
    struct Sink {
        ScreenPictureSink* sink;
        std::unique_ptr<CaptureView> view; ///< Never drawn: it only holds what the sink was given.
        bool waited = false;               ///< for the reader's first picture since the view began or was reset
    };

    static ScreenPictureSink* sink_of(calldata_t* arguments)
    {
        return static_cast<ScreenPictureSink*>(calldata_ptr(arguments, sink_argument));
    }

    void add_sink(calldata_t* arguments)
    {
        const std::lock_guard lock(m_sinks_mutex);
        auto view = std::make_unique<CaptureView>(Kind::alpha);
        view->reset({0, 0, int(m_view.width()), int(m_view.height())});
        m_sinks.push_back({sink_of(arguments), std::move(view)});
        m_sink_count = m_sinks.size();
    }

    void remove_sink(calldata_t* arguments)
    {
        const ScreenPictureSink* sink = sink_of(arguments);
        const std::lock_guard lock(m_sinks_mutex);
        m_sinks.erase(std::remove_if(m_sinks.begin(), m_sinks.end(), [&](const Sink& s) { return s.sink == sink; }),
                      m_sinks.end());
        m_sink_count = m_sinks.size();
    }

    void give_picture(calldata_t* arguments)
    {
        const ScreenPictureSink* wanted = sink_of(arguments);
        std::unique_lock lock(m_sinks_mutex);
        const auto found =
            std::find_if(m_sinks.begin(), m_sinks.end(), [&](const Sink& s) { return s.sink == wanted; });
        if (found == m_sinks.end())
            return;
        CaptureView& view = *found->view;
        if (!std::exchange(found->waited, true)) {
            // The first picture of a recording, or the first since the source began to read anew, as after a change of
            // its settings: the tick makes the reader, and the frame waits for it as the tick does.
            m_reader_made.wait_for(lock, first_picture_wait, [this] { return m_reader.has_value(); });
            if (m_reader)
                m_reader->wait_for_first(first_picture_wait);
        }
        if (m_reader)
            view.refresh(*m_reader, frame_clock::frame_time(), m_with_pointer);
        ScreenPicture picture = view.picture();
        picture.before_move = view.moves() != m_hold.moves();
        found->sink->take(picture);
    }

    void follow_windows(calldata_t* arguments)
    {
        if (calldata_bool(arguments, moving_argument))
            m_hold.windows_moving();
        else
            m_hold.windows_at(int(calldata_int(arguments, x_argument)), int(calldata_int(arguments, y_argument)),
                              uint32_t(calldata_int(arguments, window_argument)));
    }

    /// Says, once, in how many of the frames that recordings took while the canvas was recorded this source showed
    /// its picture before again, and counts anew.
    void tell_late()
    {
        if (!m_counted_since)
            return;
        const int64_t again = recorded_canvas::taken_among(m_shown_again);
        if (again > 0) {
            blog(LOG_INFO,
                 "[deskmedia] %s: in %lld of %lld frames the recording shows the picture before again, which was not "
                 "read in time",
                 Kind::display_name, static_cast<long long>(again),
                 static_cast<long long>(recorded_canvas::taken_from(m_counted_since, m_counted_until)));
        }
        m_counted_since = 0;
        m_shown_again.clear();
    }

    void release()
    {
        tell_late();
        // The views hold the reader's pixels.
        const Rect size = Kind::size_of(*m_chosen);
        m_view.reset(size);
        // Another recording, or none, of another monitor perhaps: what follows it says so anew.
        m_hold.forget();
        const std::lock_guard lock(m_sinks_mutex);
        for (Sink& sink : m_sinks) {
            sink.view->reset(size);
            sink.waited = false;
        }
        m_reader.reset();
    }

    obs_source_t* const m_source;
    std::optional<uint32_t> m_chosen;
    std::atomic<bool> m_with_pointer = true;
    PictureHold m_hold;
    std::optional<PictureReader> m_reader; ///< Made and ended under the sinks' mutex.
    CaptureView m_view{Kind::alpha};       ///< Holds the reader's pixels, so it goes first.
    std::mutex m_sinks_mutex;
    std::condition_variable m_reader_made;
    std::vector<Sink> m_sinks; ///< Guarded by the mutex.
    std::atomic<size_t> m_sink_count = 0;

    // While a recording takes the canvas, for libobs's graphics thread.
    uint64_t m_counted_since = 0; ///< The first frame, 0 while nothing records it.
    uint64_t m_counted_until = 0;
    std::vector<uint64_t> m_shown_again; ///< The frames that showed the picture before again.
};

template <typename Kind>
void register_capture(const char* id)
{
    using Source = CaptureSource<Kind>;
    obs_source_info info = describe_source<Source>(id, OBS_SOURCE_TYPE_INPUT,
                                                   OBS_SOURCE_VIDEO | OBS_SOURCE_CUSTOM_DRAW |
                                                       OBS_SOURCE_DO_NOT_DUPLICATE | OBS_SOURCE_SRGB);
    info.get_defaults = [](obs_data_t* settings) { obs_data_set_default_bool(settings, key::capture_cursor, true); };
    info.get_properties = Source::properties;
    info.get_width = callback<&Source::width>;
    info.get_height = callback<&Source::height>;
    info.video_tick = callback<&Source::tick>;
    info.video_render = callback<&Source::render>;
    obs_register_source(&info);
}

} // namespace

void register_picture_sources()
{
    register_capture<MonitorKind>(id::monitor_capture);
    register_capture<WindowKind>(id::window_capture);
}

} // namespace deskmedia
