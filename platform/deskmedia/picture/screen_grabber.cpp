#include "platform/deskmedia/picture/screen_grabber.h"

#include <util/base.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace deskmedia {
namespace {

using namespace std::chrono_literals;

/// How far the shadow that a compositing manager draws reaches beyond its window.
constexpr int shadow_margin = 48;

/// How long a compositing manager may go on showing a window where it no longer is: it lags, and fades windows out.
constexpr auto trace_lifetime = 700ms;

/// How often what raises no event is asked: the monitors, a compositing manager, marks set after their window showed.
constexpr auto look_interval = 400ms;
enum class Look { monitors, compositing_manager, marks };
constexpr Look look_steps[] = {Look::monitors, Look::compositing_manager, Look::marks};

constexpr uint16_t opaque = 0xFFFF;

/// A tool may set the root's background without a word: `xsetroot -solid` changes no property. So, without a
/// compositing manager, the background is read again when it is this old.
constexpr auto background_lifetime = 500ms;

/// The properties in which the tools that set a wallpaper name it.
constexpr const char* wallpaper_properties[] = {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID", "_XSETROOT_ID"};

bool overlaps(const Rect& rect, const std::vector<Rect>& area)
{
    return std::any_of(area.begin(), area.end(), [&](const Rect& part) { return !part.intersected(rect).empty(); });
}

/// Painting is kept inside a region given in desktop coordinates, on a picture that lies at `place`.
void clip(const XConnection& x, xcb_render_picture_t picture, const Rect& place, xcb_xfixes_region_t region)
{
    xcb_xfixes_set_picture_clip_region(x, picture, region, -place.x, -place.y);
}

} // namespace

ScreenGrabber::ScreenGrabber(size_t monitor) : m_monitor(monitor)
{
    if (!m_x.is_usable())
        return;
    // A monitor that changes is read anew at once; the list is asked again now and then, too, since not every server
    // says so.
    if (m_x.has(xcb_randr_id)) {
        xcb_randr_select_input(m_x, m_x.root(),
                               XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
    }
    m_monitors = monitor_order::list(m_x, m_x.root());
    m_direct = root_reads_as_bgra();
    m_last_look = Clock::now();
    watch_only({m_x.root()});
    m_can_exclude = m_x.has(xcb_composite_id);
    if (!m_can_exclude) {
        blog(LOG_WARNING, "[deskmedia] no XComposite: the program's own windows cannot be left out of the picture");
        return;
    }
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_x, m_x.root(), XCB_CW_EVENT_MASK, &events);
    m_stack.emplace(m_x);
    m_composited = m_x.has_compositing_manager();
}

bool ScreenGrabber::root_reads_as_bgra() const
{
    const xcb_setup_t* setup = xcb_get_setup(m_x);
    const xcb_screen_t& screen = m_x.screen();
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (screen.root_depth != 24 && screen.root_depth != 32))
        return false;
    bool whole_words = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        whole_words = whole_words || (it.data->depth == screen.root_depth && it.data->bits_per_pixel == 32);
    for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem; xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen.root_visual) {
                return whole_words && visual.data->red_mask == 0xFF0000 && visual.data->green_mask == 0xFF00 &&
                       visual.data->blue_mask == 0xFF;
            }
        }
    }
    return false;
}

Rect ScreenGrabber::locate()
{
    // The list's order changes as other monitors come and go: once found, the monitor is followed by what it is, as
    // the program follows it.
    if (!m_followed && m_monitor < m_monitors.size())
        m_followed = m_monitors[m_monitor];
    if (!m_followed)
        return {};
    const auto found = std::find_if(m_monitors.begin(), m_monitors.end(), [&](const monitor_order::Monitor& monitor) {
        return monitor_order::same_monitor(monitor, *m_followed);
    });
    if (found == m_monitors.end())
        return {};
    // A monitor that only moves, as the others do when the one at the left goes, is read at its new place. One that
    // changes size stops the recording, and meanwhile keeps the last picture from before: the new size would show
    // another part of the desktop, or black.
    if (found->width != m_followed->width || found->height != m_followed->height)
        return {};
    return {found->x, found->y, found->width, found->height};
}

void ScreenGrabber::look_around()
{
    // One question at a time, so that none holds up the next picture much.
    if (Clock::now() - m_last_look < look_interval / std::size(look_steps))
        return;
    m_last_look = Clock::now();
    switch (look_steps[m_look_step++ % std::size(look_steps)]) {
    case Look::monitors:
        m_monitors = monitor_order::list(m_x, m_x.root());
        break;
    case Look::compositing_manager:
        if (m_stack && m_composited != m_x.has_compositing_manager()) {
            m_composited = !m_composited;
            m_wallpaper_shown.reset();
        }
        break;
    case Look::marks:
        if (m_stack) {
            m_stack->forget_marks();
            (void)m_stack->visible_windows();
        }
        break;
    }
}

bool ScreenGrabber::handle(const xcb_generic_event_t& event)
{
    if (m_x.has(xcb_randr_id)) {
        const uint8_t first = xcb_get_extension_data(m_x, &xcb_randr_id)->first_event;
        if (event_type(event) == first + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
            event_type(event) == first + XCB_RANDR_NOTIFY) {
            m_monitors = monitor_order::list(m_x, m_x.root());
            return true;
        }
    }
    if (!m_stack)
        return false;
    switch (event_type(event)) {
    case XCB_CONFIGURE_NOTIFY: {
        // The screen may show a moving window at any place that it has passed since the previous frame.
        const auto& change = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        const int borders = 2 * change.border_width;
        const Rect rect = {change.x, change.y, change.width + borders, change.height + borders};
        if (m_stack->is_marked(change.window) == true)
            add_trace(shape_at(change.window, rect));
        break;
    }
    case XCB_DESTROY_NOTIFY:
        m_watched.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        break;
    case XCB_UNMAP_NOTIFY: {
        // The screen copied before the look at the windows may still show it.
        const auto& gone = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
        if (const auto marked = m_marked.find(gone.window); marked != m_marked.end())
            add_trace(marked->second.shape);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        const auto names_wallpaper = [&](const char* property) { return change.atom == m_x.atom(property); };
        if (change.window != m_x.root() ||
            std::none_of(std::begin(wallpaper_properties), std::end(wallpaper_properties), names_wallpaper))
            return false;
        m_wallpaper_changed = true;
        m_wallpaper.reset();
        m_wallpaper_shown.reset();
        return true;
    }
    default:
        break;
    }
    const bool moved = m_stack->follow(event).has_value();
    if (event_type(event) == XCB_MAP_NOTIFY)
        trace_if_marked(reinterpret_cast<const xcb_map_notify_event_t&>(event).window);
    switch (event_type(event)) {
    case XCB_MAP_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_UNMAP_NOTIFY:
        return true;
    default:
        return moved;
    }
}

bool ScreenGrabber::must_paint_out(const Rect& place)
{
    if (!m_stack)
        return false;
    const int margin = m_composited ? shadow_margin : 0;
    for (const WindowStack::Window& window : m_stack->visible_windows()) {
        if (window.marked == true && !window.rect.grown(margin).intersected(place).empty())
            return true;
    }
    // A trace that has been used and is old goes, as area_to_repaint() lets it go.
    const auto is_done = [limit = Clock::now() - trace_lifetime](const Trace& trace) {
        return !trace.fresh && trace.seen < limit;
    };
    m_traces.erase(std::remove_if(m_traces.begin(), m_traces.end(), is_done), m_traces.end());
    return std::any_of(m_traces.begin(), m_traces.end(), [&](const Trace& trace) {
        return std::any_of(trace.parts.begin(), trace.parts.end(),
                           [&](const Rect& part) { return !part.grown(margin).intersected(place).empty(); });
    });
}

bool ScreenGrabber::read(Image& image, const Rect& place)
{
    if (m_direct && !must_paint_out(place) && !awaits_repaint()) {
        image.request(m_x.root(), place.x, place.y);
        if (!image.read())
            return false;
        // A window of ours that appeared before the picture was taken has sent its events ahead of it.
        handle_events();
        if (!must_paint_out(place))
            return true;
    }
    if (m_stack && !m_redirected && must_paint_out(place)) {
        // Only while a window of ours is there: redirected, every window is drawn twice.
        expect_repaint(beneath(place));
        xcb_composite_redirect_subwindows(m_x, m_x.root(), XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        m_redirected = true;
        wait_for_repaint();
    }
    const bool painted = read_canvas(image, place);
    // The screen may have shrunk under the monitor before its events came, as when the monitor at the left goes and
    // the others move over: a copy beyond the screen's edge is black, and that picture would be held while the
    // recording follows the monitor. The one before holds instead, and the monitor is looked for anew.
    const std::optional<xcb_get_geometry_cookie_t> asked = std::exchange(m_root_after_copy, std::nullopt);
    if (!asked)
        return painted;
    const auto root = m_x.reply(xcb_get_geometry_reply, *asked);
    if (!painted)
        return false;
    if (root && place.intersected({0, 0, root->width, root->height}) == place)
        return true;
    m_monitors = monitor_order::list(m_x, m_x.root());
    return false;
}

std::vector<Grabber::Beneath> ScreenGrabber::beneath(const Rect& place)
{
    // What lies under another window that is not ours does not show, whatever it holds.
    const Windows windows = m_stack->visible_windows();
    std::vector<Beneath> found;
    std::vector<Rect> above;
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (window->marked == true || !window->input_output)
            continue;
        const int x = window->rect.x + window->border;
        const int y = window->rect.y + window->border;
        if (const Rect part = window->rect.intersected(place); !part.empty()) {
            Beneath under{window->id, part.moved(-x, -y), {}};
            for (const Rect& over : above)
                under.hidden.push_back(over.moved(-x, -y));
            found.push_back(std::move(under));
        }
        const std::vector<Rect> shape = m_stack->shape_of(*window);
        above.insert(above.end(), shape.begin(), shape.end());
    }
    return found;
}

void ScreenGrabber::cover_unpainted(const Canvas& canvas, const Rect& place)
{
    std::vector<Rect> parts;
    const Windows windows = m_stack->visible_windows();
    for (const auto& [id, left] : left_to_repaint()) {
        const auto window = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.id == id; });
        if (window == windows.end()) {
            forget_repaint(id);
            continue;
        }
        for (const Rect& part : left)
            parts.push_back(part.moved(window->rect.x + window->border, window->rect.y + window->border));
    }
    paint_stand_in(canvas, place, parts);
}

void ScreenGrabber::paint(Canvas& canvas, const Rect& place)
{
    canvas.copy(m_x.make_picture(m_x.root(), m_x.screen().root_visual), place.x, place.y);
    // The server answers with the root's size once it has made the copy.
    m_root_after_copy = xcb_get_geometry(m_x, m_x.root());
    if (!m_stack || !m_redirected)
        return;

    // Looking only after the copy finds every marked window that can be in it.
    handle_events_up_to_now();
    const Windows windows = m_stack->visible_windows();
    const std::vector<Rect> area = area_to_repaint(windows, place);
    keep_bare_desktop(canvas, place, windows, area);

    // What changes under an opaque window does not damage the root.
    std::vector<xcb_window_t> to_watch = {m_x.root()};
    if (!area.empty()) {
        const XRegion region = m_x.make_region(area);
        clip(m_x, canvas.picture(), place, region);
        paint_wallpaper(canvas, place);
        for (const WindowStack::Window& window : windows) {
            if (window.marked == true || !overlaps(window.rect, area))
                continue;
            paint_window(canvas, place, window, region);
            to_watch.push_back(window.id);
        }
        clip(m_x, canvas.picture(), place, XCB_NONE);
    }
    // Until its program has painted it again, a window that was covered when it was redirected shows what covered
    // it, here or wherever the window has gone since.
    if (awaits_repaint())
        cover_unpainted(canvas, place);
    watch_only(to_watch);
}

void ScreenGrabber::trace_if_marked(xcb_window_t window)
{
    // A compositing manager goes on showing a window where it appeared until it has drawn the window's moves, and a
    // window may move before any picture is read: the place where it appeared is painted out, too. The server
    // answers the later place when asked, so the place is the one that the events have given so far.
    const std::optional<Rect> appeared = m_stack->place_of(window);
    for (const WindowStack::Window& shown : m_stack->visible_windows()) {
        if (shown.id != window || shown.marked != true)
            continue;
        std::vector<Rect> shape = m_stack->shape_of(shown);
        if (appeared && !appeared->empty() && !(*appeared == shown.rect)) {
            if (appeared->width != shown.rect.width || appeared->height != shown.rect.height) {
                shape = {*appeared};
            } else {
                for (Rect& part : shape)
                    part = part.moved(appeared->x - shown.rect.x, appeared->y - shown.rect.y);
            }
        }
        add_trace(std::move(shape));
    }
}

/// At a new size nothing but the window's rectangle is known.
std::vector<Rect> ScreenGrabber::shape_at(xcb_window_t window, const Rect& rect) const
{
    const auto found = m_marked.find(window);
    if (found == m_marked.end() || found->second.rect.width != rect.width || found->second.rect.height != rect.height)
        return {rect};
    std::vector<Rect> shape = found->second.shape;
    for (Rect& part : shape)
        part = part.moved(rect.x - found->second.rect.x, rect.y - found->second.rect.y);
    return shape;
}

void ScreenGrabber::add_trace(std::vector<Rect> parts)
{
    const auto known =
        std::find_if(m_traces.begin(), m_traces.end(), [&](const Trace& trace) { return trace.parts == parts; });
    if (known == m_traces.end())
        m_traces.push_back({std::move(parts), Clock::now()});
    else
        *known = {std::move(parts), Clock::now()};
}

std::vector<Rect> ScreenGrabber::area_to_repaint(const Windows& windows, const Rect& place)
{
    // A still screen is not read, so a window of the previous frame may have stood there until just now.
    for (Trace& trace : m_traces) {
        if (std::exchange(trace.fresh, false))
            trace.seen = Clock::now();
    }
    m_marked.clear();
    for (const WindowStack::Window& window : windows) {
        if (window.marked != true)
            continue;
        // However many parts the shape has, only they are painted out: a dashed frame spans the whole picture.
        const Marked& marked = m_marked[window.id] = {window.rect, m_stack->shape_of(window)};
        add_trace(marked.shape);
    }

    std::vector<Rect> area;
    for (const Trace& trace : m_traces) {
        for (const Rect& rect : trace.parts) {
            const Rect part = rect.grown(m_composited ? shadow_margin : 0).intersected(place);
            if (!part.empty())
                area.push_back(part);
        }
    }
    // An old trace is used once more before it goes, however long ago the previous frame was.
    const auto is_old = [limit = Clock::now() - trace_lifetime](const Trace& trace) { return trace.seen < limit; };
    m_traces.erase(std::remove_if(m_traces.begin(), m_traces.end(), is_old), m_traces.end());
    return area;
}

/// Takes into the backdrop whatever the copy shows of the desktop itself.
void ScreenGrabber::keep_bare_desktop(const Canvas& canvas, const Rect& place, const Windows& windows,
                                      const std::vector<Rect>& area)
{
    // Only a compositing manager shows a window where it no longer is, or a shadow. The first look has nothing better
    // than the screen to go by, so there it counts only what the windows themselves cover.
    const bool first_look = !m_backdrop || !(m_backdrop->place == place);
    const int margin = m_composited && !first_look ? shadow_margin : 0;
    std::vector<Rect> covered = first_look ? std::vector<Rect>() : area;
    for (const WindowStack::Window& window : windows) {
        // Ours may span the desktop and be cut to a line.
        for (const Rect& part : window.marked == true ? m_marked.at(window.id).shape : std::vector{window.rect})
            covered.push_back(part.grown(margin));
    }
    const XRegion bare = m_x.make_region({place});
    xcb_xfixes_subtract_region(m_x, bare, m_x.make_region(covered), bare);
    // What has not been seen bare since the wallpaper changed would show the old one.
    if (first_look || m_wallpaper_changed ||
        (!m_composited && !area.empty() && Clock::now() - m_backdrop->read >= background_lifetime))
        start_backdrop(canvas, place, bare);
    // The screen is looked at again now and then: a compositing manager may show a new wallpaper only a while after
    // the property names it, and another manager may take over.
    if (m_composited && !area.empty() &&
        (!m_wallpaper_shown || Clock::now() - m_wallpaper_judged >= background_lifetime)) {
        if (const std::optional<bool> shown = shows_wallpaper(canvas, place, bare)) {
            m_wallpaper_shown = shown;
            m_wallpaper_judged = Clock::now();
        }
    }

    clip(m_x, m_backdrop->picture, place, bare);
    xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, canvas.picture(), XCB_NONE, m_backdrop->picture, 0, 0, 0, 0, 0, 0,
                         place.width, place.height);
    clip(m_x, m_backdrop->picture, place, XCB_NONE);
}

/// What has never been seen bare comes from the root's own background, which is what the screen shows there unless a
/// compositing manager paints the desktop. Under one it takes the colour of a pixel that has been seen bare.
void ScreenGrabber::start_backdrop(const Canvas& canvas, const Rect& place, const XRegion& bare)
{
    m_backdrop.emplace(
        Backdrop{place, m_x.make_argb_picture(m_x.make_argb_pixmap(place.width, place.height)), Clock::now()});
    m_wallpaper_changed = false;
    if (!m_composited) {
        xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, m_x.root_background(place), XCB_NONE, m_backdrop->picture, 0,
                             0, 0, 0, 0, 0, place.width, place.height);
        return;
    }

    // Black stands in until there is such a pixel.
    const XPicture colour = m_x.make_argb_picture(m_x.make_argb_pixmap(1, 1), true);
    const xcb_rectangle_t pixel = {0, 0, 1, 1};
    xcb_render_fill_rectangles(m_x, XCB_RENDER_PICT_OP_SRC, colour, {0, 0, 0, opaque}, 1, &pixel);
    const auto parts = m_x.reply(xcb_xfixes_fetch_region_reply, xcb_xfixes_fetch_region(m_x, bare));
    if (parts && xcb_xfixes_fetch_region_rectangles_length(parts.get()) > 0) {
        const xcb_rectangle_t& part = *xcb_xfixes_fetch_region_rectangles(parts.get());
        xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, canvas.picture(), XCB_NONE, colour,
                             part.x + part.width / 2 - place.x, part.y + part.height / 2 - place.y, 0, 0, 0, 0, 1, 1);
    }
    xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, colour, XCB_NONE, m_backdrop->picture, 0, 0, 0, 0, 0, 0,
                         place.width, place.height);
}

void ScreenGrabber::paint_wallpaper(const Canvas& canvas, const Rect& place)
{
    canvas.copy(m_backdrop->picture, 0, 0);
    // Without a compositing manager the screen shows the root's own background, which the backdrop holds; the
    // property may name a picture that a later tool has replaced without removing it.
    if (!m_composited)
        return;
    // Under a manager that paints black where no window is, the backdrop holds what the screen shows. Should the
    // pixmap that the property names be gone, this fails and the backdrop stays.
    if (m_wallpaper_shown == true && m_wallpaper && *m_wallpaper != XCB_NONE)
        canvas.copy(m_x.make_picture(*m_wallpaper, m_x.screen().root_visual, true), place.x, place.y);
}

std::optional<bool> ScreenGrabber::shows_wallpaper(const Canvas& canvas, const Rect& place, const XRegion& bare)
{
    if (!m_wallpaper) {
        const std::vector<uint32_t> named = m_x.numbers(m_x.root(), "_XROOTPMAP_ID");
        m_wallpaper = named.empty() ? XCB_NONE : named.front();
    }
    if (*m_wallpaper == XCB_NONE)
        return false;
    // The middles of the largest bare parts are compared, so that a shadow at a window's edge does not decide.
    constexpr size_t samples = 5;
    const auto region = m_x.reply(xcb_xfixes_fetch_region_reply, xcb_xfixes_fetch_region(m_x, bare));
    if (!region)
        return std::nullopt;
    const xcb_rectangle_t* first = xcb_xfixes_fetch_region_rectangles(region.get());
    std::vector<xcb_rectangle_t> parts(first, first + xcb_xfixes_fetch_region_rectangles_length(region.get()));
    const auto larger = [](const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
        return a.width * a.height > b.width * b.height;
    };
    std::sort(parts.begin(), parts.end(), larger);
    parts.resize(std::min(parts.size(), samples));
    if (parts.empty())
        return std::nullopt;

    // A wallpaper that cannot be painted leaves its samples transparent, which no screen shows.
    const int count = int(parts.size());
    const XPixmap screen_pixels = m_x.make_argb_pixmap(count, 1);
    const XPixmap wallpaper_pixels = m_x.make_argb_pixmap(count, 1);
    const XPicture screen_samples = m_x.make_argb_picture(screen_pixels);
    const XPicture wallpaper_samples = m_x.make_argb_picture(wallpaper_pixels);
    const xcb_rectangle_t row = {0, 0, uint16_t(count), 1};
    xcb_render_fill_rectangles(m_x, XCB_RENDER_PICT_OP_SRC, wallpaper_samples, {0, 0, 0, 0}, 1, &row);
    const XPicture wallpaper = m_x.make_picture(*m_wallpaper, m_x.screen().root_visual, true);
    for (int i = 0; i < count; ++i) {
        const int x = parts[i].x + parts[i].width / 2;
        const int y = parts[i].y + parts[i].height / 2;
        xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, canvas.picture(), XCB_NONE, screen_samples,
                             int16_t(x - place.x), int16_t(y - place.y), 0, 0, int16_t(i), 0, 1, 1);
        xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, wallpaper, XCB_NONE, wallpaper_samples, int16_t(x),
                             int16_t(y), 0, 0, int16_t(i), 0, 1, 1);
    }
    const auto read = [&](xcb_pixmap_t pixmap) {
        return m_x.reply(xcb_get_image_reply,
                         xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, uint16_t(count), 1, ~0u));
    };
    const auto shown = read(screen_pixels);
    const auto painted = read(wallpaper_pixels);
    if (!shown || !painted || xcb_get_image_data_length(shown.get()) < 4 * count ||
        xcb_get_image_data_length(painted.get()) < 4 * count)
        return std::nullopt;
    const uint8_t* on_screen = xcb_get_image_data(shown.get());
    const uint8_t* in_wallpaper = xcb_get_image_data(painted.get());
    // A compositing manager may round what it blends a little.
    constexpr int tolerance = 8;
    int alike = 0;
    for (int i = 0; i < count; ++i) {
        bool same = in_wallpaper[4 * i + 3] == 0xFF;
        for (int channel = 0; channel < 3; ++channel)
            same = same && std::abs(on_screen[4 * i + channel] - in_wallpaper[4 * i + channel]) <= tolerance;
        alike += same;
    }
    return 2 * alike > count;
}

void ScreenGrabber::paint_window(const Canvas& canvas, const Rect& place, const WindowStack::Window& window,
                                 const XRegion& area)
{
    const XRegion shown = m_x.make_region(m_stack->shape_of(window));
    xcb_xfixes_intersect_region(m_x, shown, area, shown);
    clip(m_x, canvas.picture(), place, shown);

    // Only a compositing manager blends; without one the screen shows a translucent window as opaque.
    std::optional<XPicture> opacity;
    const auto wanted = m_composited ? m_x.numbers(window.id, "_NET_WM_WINDOW_OPACITY") : std::vector<uint32_t>();
    if (!wanted.empty())
        xcb_render_create_solid_fill(m_x, opacity.emplace(m_x), {0, 0, 0, uint16_t(wanted.front() >> 16)});
    const Rect target = window.rect.moved(-place.x, -place.y);
    xcb_render_composite(m_x, m_composited ? XCB_RENDER_PICT_OP_OVER : XCB_RENDER_PICT_OP_SRC,
                         m_x.window_contents(window.id, window.visual), opacity ? uint32_t(*opacity) : 0,
                         canvas.picture(), 0, 0, 0, 0, target.x, target.y, target.width, target.height);
}

void ScreenGrabber::watch_only(const std::vector<xcb_window_t>& windows)
{
    for (auto it = m_watched.begin(); it != m_watched.end();)
        it = std::count(windows.begin(), windows.end(), it->first) ? std::next(it) : m_watched.erase(it);
    for (const xcb_window_t window : windows) {
        if (!m_watched.count(window))
            m_watched.emplace(window, watch(window));
    }
}

} // namespace deskmedia
