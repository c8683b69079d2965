#include "platform/desktop/window_effects.h"

#include "platform/desktop/widget_follower.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11/capture_mark.h"
#include "platform/desktop/x11/connection.h"
#include "platform/desktop/x11/position_filter.h"
#include "platform/desktop/x11/selection_watch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QX11Info>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <memory>

namespace platform {
namespace {

using x11::connection;

constexpr char input_region_role[] = "input_region";

constexpr int unmap_poll_ms = 10;
constexpr int unmap_limit_ms = 1000;
/// Without damage reports there is no telling when a program has painted: it is given this moment.
constexpr int repaint_ms = 150;
/// How long programs beneath are waited for to paint what our windows uncovered. A slower one is not waited for.
constexpr int longest_repaint_ms = 500;
/// Windows hidden this long before the wait began have left the screen long since.
constexpr int recently_hidden_ms = 1000;
constexpr int fade_out_ms = 300;

void apply_input_region(QWidget* window, const QRegion& region)
{
    const qreal scale = window->devicePixelRatioF();
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& logical : region) {
        const QRect rect = QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
        rectangles.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
    }
    connection& x = connection::gui();
    xcb_shape_rectangles(x, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window->winId(), 0, 0,
                         rectangles.size(), rectangles.data());
    xcb_flush(x);
}

/// A hidden window is still on the screen until the window manager has taken it out of its frame.
bool is_leaving(const QWindow* window)
{
    if (window->isVisible() || !window->handle())
        return false;
    connection& x = connection::gui();
    const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, window->winId()));
    return tree && tree->parent != x.root();
}

/// Where our top-level windows lay on the screen when they were last hidden, in the screen's pixels.
class hidden_places : public QObject
{
public:
    struct place {
        xcb_window_t window = XCB_NONE;
        QRect rect; ///< Of its frame, if it has one.
        QElapsedTimer since;
    };

    static hidden_places& instance()
    {
        static auto* places = new hidden_places(QCoreApplication::instance());
        return *places;
    }

    /// Those hidden not long ago and not shown since.
    std::vector<place> recent()
    {
        std::vector<place> recent;
        for (const place& hidden : m_places) {
            if (hidden.since.elapsed() < recently_hidden_ms)
                recent.push_back(hidden);
        }
        m_places = recent;
        return recent;
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::Hide && event->type() != QEvent::Show) || !watched->isWindowType())
            return false;
        const auto* window = static_cast<QWindow*>(watched);
        if (!window->handle() || window->parent())
            return false;
        const xcb_window_t id = window->winId();
        m_places.erase(std::remove_if(m_places.begin(), m_places.end(), [&](const place& p) { return p.window == id; }),
                       m_places.end());
        if (event->type() == QEvent::Hide) {
            QElapsedTimer since;
            since.start();
            m_places.push_back({id, window_frame_rect(id), since});
        }
        return false;
    }

    std::vector<place> m_places;
};

/// Follows the windows beneath ours, from before ours leave the screen, until their programs have painted again what
/// ours covered.
class uncovered_repaint
{
public:
    /// Empty when there is no telling.
    static std::unique_ptr<uncovered_repaint> follow()
    {
        connection& x = connection::gui();
        if (!x.has_extension(xcb_damage_id) || !x.has_extension(xcb_xfixes_id))
            return nullptr;
        static const bool damage_ready = [&x] {
            return bool(x.reply(xcb_damage_query_version_reply,
                                xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION)));
        }();
        if (!damage_ready)
            return nullptr;
        auto follower = std::unique_ptr<uncovered_repaint>(new uncovered_repaint);
        for (const hidden_places::place& hidden : hidden_places::instance().recent()) {
            follower->m_uncovered += hidden.rect;
            follower->m_ours.push_back(hidden.window);
            if (const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, hidden.window)))
                follower->m_ours.push_back(tree->parent);
        }
        if (follower->m_uncovered.isEmpty())
            return follower;
        for (const auto& [window, rect] : follower->stacked_windows()) {
            if (!rect.intersects(follower->m_uncovered.boundingRect()))
                continue;
            // What a new damage object holds at first is what its window showed before: only what comes after counts.
            const xcb_damage_damage_t damage = xcb_generate_id(x);
            xcb_discard_reply(x,
                              xcb_damage_create_checked(x, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY).sequence);
            xcb_discard_reply(x, xcb_damage_subtract_checked(x, damage, XCB_NONE, XCB_NONE).sequence);
            follower->m_beneath.push_back({window, damage, XCB_NONE});
        }
        xcb_flush(x);
        return follower;
    }

    ~uncovered_repaint()
    {
        connection& x = connection::gui();
        for (const beneath& window : m_beneath) {
            // A window that is gone took its damage object with it.
            xcb_discard_reply(x, xcb_damage_destroy_checked(x, window.damage).sequence);
            if (window.left != XCB_NONE)
                xcb_xfixes_destroy_region(x, window.left);
        }
        xcb_flush(x);
    }

    /// Once our windows are off the screen: what each window beneath shows now of where they were is to be painted.
    void uncovered()
    {
        connection& x = connection::gui();
        QRegion above;
        const auto stack = stacked_windows();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            const auto& [window, rect] = *it;
            const auto followed =
                std::find_if(m_beneath.begin(), m_beneath.end(), [&](const beneath& b) { return b.window == window; });
            if (followed != m_beneath.end()) {
                std::vector<xcb_rectangle_t> parts;
                for (const QRect& part : (m_uncovered & rect) - above) {
                    const QRect inside = part.translated(-rect.topLeft());
                    parts.push_back({int16_t(inside.x()), int16_t(inside.y()), uint16_t(inside.width()),
                                     uint16_t(inside.height())});
                }
                followed->left = xcb_generate_id(x);
                xcb_xfixes_create_region(x, followed->left, uint32_t(parts.size()), parts.data());
            }
            above += rect;
        }
        // Windows that came or went meanwhile are not waited for.
        m_beneath.erase(std::remove_if(m_beneath.begin(), m_beneath.end(),
                                       [&](const beneath& b) {
                                           if (b.left != XCB_NONE)
                                               return false;
                                           xcb_discard_reply(x, xcb_damage_destroy_checked(x, b.damage).sequence);
                                           return true;
                                       }),
                        m_beneath.end());
    }

    /// Costs a round trip.
    bool is_painted()
    {
        connection& x = connection::gui();
        std::vector<xcb_xfixes_fetch_region_cookie_t> requests;
        const xcb_xfixes_region_t painted = xcb_generate_id(x);
        xcb_xfixes_create_region(x, painted, 0, nullptr);
        for (const beneath& window : m_beneath) {
            xcb_discard_reply(x, xcb_damage_subtract_checked(x, window.damage, XCB_NONE, painted).sequence);
            xcb_xfixes_subtract_region(x, window.left, painted, window.left);
            requests.push_back(xcb_xfixes_fetch_region(x, window.left));
        }
        xcb_xfixes_destroy_region(x, painted);
        bool all = true;
        for (const auto request : requests) {
            const auto left = x.reply(xcb_xfixes_fetch_region_reply, request);
            all = all && (!left || xcb_xfixes_fetch_region_rectangles_length(left.get()) == 0);
        }
        return all;
    }

private:
    struct beneath {
        xcb_window_t window;
        xcb_damage_damage_t damage;
        xcb_xfixes_region_t left; ///< In the window's coordinates.
    };

    uncovered_repaint() = default;

    /// The windows on the screen other than ours, bottom-most first, with where they lie.
    std::vector<std::pair<xcb_window_t, QRect>> stacked_windows() const
    {
        connection& x = connection::gui();
        const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, x.root()));
        if (!tree)
            return {};
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        const std::vector<xcb_window_t> children(first, first + xcb_query_tree_children_length(tree.get()));
        std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> requests;
        for (const xcb_window_t child : children)
            requests.emplace_back(xcb_get_window_attributes(x, child), xcb_get_geometry(x, child));
        std::vector<std::pair<xcb_window_t, QRect>> stack;
        for (size_t i = 0; i < children.size(); ++i) {
            const auto attributes = x.reply(xcb_get_window_attributes_reply, requests[i].first);
            const auto geometry = x.reply(xcb_get_geometry_reply, requests[i].second);
            if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT ||
                std::find(m_ours.begin(), m_ours.end(), children[i]) != m_ours.end())
                continue;
            const int border = geometry->border_width;
            stack.emplace_back(children[i], QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                                                  geometry->height + 2 * border));
        }
        return stack;
    }

    QRegion m_uncovered;
    std::vector<xcb_window_t> m_ours;
    std::vector<beneath> m_beneath;
};

/// Every program with frameless windows needs the filter, and links this file.
void install_position_filter()
{
    x11::position_filter::install();
    QCoreApplication::instance()->installEventFilter(&hidden_places::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_position_filter)

bool can_exclude_from_capture()
{
    return connection::gui().has_extension(xcb_composite_id);
}

void exclude_from_capture(QWindow* window)
{
    connection& x = connection::gui();
    const uint32_t yes = 1;
    x.check(xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, window->winId(), x.atom(x11::capture_mark),
                                        XCB_ATOM_CARDINAL, 32, 1, &yes));
}

void exclude_from_capture(QWidget* window)
{
    // The show event comes after the native window is made and before it is mapped.
    (new widget_follower(window, "capture_mark", {QEvent::Show}, [window](widget_follower&) {
        if (window->isWindow() && window->internalWinId())
            exclude_from_capture(window->windowHandle());
    }))->run();
}

bool can_show_translucency()
{
    if (const x11::selection_watch* watch = x11::selection_watch::compositor())
        return watch->is_owned();
    connection& x = connection::gui();
    const xcb_atom_t selection = x.atom("_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen()));
    const auto answer = x.reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(x, selection));
    return answer && answer->owner != XCB_NONE;
}

void when_translucency_changes(QObject* context, std::function<void()> changed)
{
    if (x11::selection_watch* watch = x11::selection_watch::compositor())
        QObject::connect(watch, &x11::selection_watch::changed, context, std::move(changed));
}

void start_out_clear(QWidget* window)
{
    new widget_follower(window, "clear_background", {QEvent::Show}, [window](widget_follower&) {
        // Without a compositing manager, clear is black.
        if (!window->isWindow() || !can_show_translucency())
            return;
        const uint32_t clear = 0;
        xcb_change_window_attributes(connection::gui(), window->winId(), XCB_CW_BACK_PIXEL, &clear);
    });
}

void set_input_region(QWidget* window, const QRegion& region)
{
    // Some window managers shape their frame only when the shape changes under them, so say it again once exposed.
    (new widget_follower(window, input_region_role, {QEvent::Show, QEvent::Expose}, [=](widget_follower& self) {
        if (!window->isWindow() || !window->internalWinId())
            return;
        window->windowHandle()->installEventFilter(&self);
        apply_input_region(window, region);
    }))->run();
}

void clear_input_region(QWidget* window)
{
    widget_follower::remove(window, input_region_role);
    if (!window->isWindow() || !window->internalWinId())
        return;
    connection& x = connection::gui();
    xcb_shape_mask(x, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window->winId(), 0, 0, XCB_NONE);
    xcb_flush(x);
}

void wait_for_window_changes()
{
    x11::connection& x = x11::connection::gui();
    (void)x.reply(xcb_get_input_focus_reply, xcb_get_input_focus(x));
}

void after_windows_hidden(QObject* context, std::function<void()> next)
{
    // Nothing tells when a compositing manager's fade has ended.
    const bool fading = can_show_translucency();
    // Without one, what our windows covered keeps its old pixels until the programs beneath paint it again.
    std::shared_ptr<uncovered_repaint> repaint = fading ? nullptr : uncovered_repaint::follow();
    auto* poll = new QTimer(context);
    poll->callOnTimeout(context, [=, deadline = QDeadlineTimer(unmap_limit_ms),
                                  repaint_deadline = QDeadlineTimer(QDeadlineTimer::Forever),
                                  shortest = QDeadlineTimer(QDeadlineTimer::Forever)]() mutable {
        if (repaint_deadline.isForever()) {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            if (std::any_of(windows.begin(), windows.end(), is_leaving) && !deadline.hasExpired())
                return;
            if (!repaint) {
                poll->stop();
                poll->deleteLater();
                QTimer::singleShot(fading ? fade_out_ms : repaint_ms, context, next);
                return;
            }
            repaint->uncovered();
            repaint_deadline = QDeadlineTimer(longest_repaint_ms);
            // Shown again sooner after it was hidden, a window of ours may not be given the keyboard by the window
            // manager: the moment that a program is given without damage reports is the least.
            shortest = QDeadlineTimer(repaint_ms);
        }
        if (!shortest.hasExpired() || (!repaint->is_painted() && !repaint_deadline.hasExpired()))
            return;
        poll->stop();
        poll->deleteLater();
        repaint.reset();
        next();
    });
    poll->start(unmap_poll_ms);
}

} // namespace platform
