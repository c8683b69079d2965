// The mouse around a shaped window's shape, for that window.

#include "platform/desktop/window_effects.h"
#include "platform/desktop/x11/connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <xcb/shape.h>

#include <vector>

namespace platform {
namespace {

using x11::connection;

constexpr char catcher_role[] = "mouse_catcher";
/// Marks an event that a client sent.
constexpr uint8_t sent_bit = 0x80;

/// X clips what a window takes of the mouse to its shape, so the window cannot take more itself. An input-only window
/// lies directly beneath it instead, as large as it, and the pointer's events there are handed to the window, whose
/// corner is at the same place.
class mouse_catcher : public QObject, private QAbstractNativeEventFilter
{
public:
    explicit mouse_catcher(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(catcher_role);
        connection& x = connection::gui();
        m_catcher = xcb_generate_id(x);
        const uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                          XCB_EVENT_MASK_POINTER_MOTION};
        xcb_create_window(x, XCB_COPY_FROM_PARENT, m_catcher, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_flush(x);
        QCoreApplication::instance()->installNativeEventFilter(this);
        window->installEventFilter(this);
    }

    ~mouse_catcher() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        connection& x = connection::gui();
        xcb_destroy_window(x, m_catcher);
        xcb_flush(x);
    }

    void set_region(const QRegion& region)
    {
        m_region = region;
        follow();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::WinIdChange)
            follow();
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, long* /*result*/) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const xcb_window_t window = m_window->internalWinId();
        switch (event->response_type & ~sent_bit) {
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
        case XCB_MOTION_NOTIFY: {
            // The three have the same layout.
            auto* pointer = reinterpret_cast<xcb_button_press_event_t*>(event);
            if (pointer->event == m_catcher && window != XCB_NONE) {
                pointer->event = window;
                pointer->child = XCB_NONE;
            }
            break;
        }
        // A move, a change of size or of the stacking order.
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<xcb_configure_notify_event_t*>(event)->window == window)
                follow();
            break;
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<xcb_map_notify_event_t*>(event)->window == window)
                follow();
            break;
        case XCB_UNMAP_NOTIFY:
            if (reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == window)
                follow();
            break;
        default:
            break;
        }
        return false;
    }

    /// Puts the catcher where the window is, just beneath it, or takes it off the screen with the window.
    void follow()
    {
        connection& x = connection::gui();
        const xcb_window_t window = m_window->internalWinId();
        if (!place_beneath(window))
            xcb_unmap_window(x, m_catcher);
        xcb_flush(x);
    }

    bool place_beneath(xcb_window_t window)
    {
        if (window == XCB_NONE || m_region.isEmpty() || !m_window->isVisible())
            return false;
        connection& x = connection::gui();
        const auto attributes_request = xcb_get_window_attributes(x, window);
        const auto geometry_request = xcb_get_geometry(x, window);
        const auto tree_request = xcb_query_tree(x, window);
        const auto attributes = x.reply(xcb_get_window_attributes_reply, attributes_request);
        const auto geometry = x.reply(xcb_get_geometry_reply, geometry_request);
        const auto tree = x.reply(xcb_query_tree_reply, tree_request);
        // Only a sibling can lie directly beneath it.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !tree ||
            tree->parent != x.root())
            return false;

        const uint32_t place[] = {uint32_t(geometry->x + geometry->border_width),
                                  uint32_t(geometry->y + geometry->border_width),
                                  geometry->width,
                                  geometry->height,
                                  window,
                                  XCB_STACK_MODE_BELOW};
        xcb_configure_window(x, m_catcher,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                             place);
        const qreal scale = m_window->devicePixelRatioF();
        std::vector<xcb_rectangle_t> rectangles;
        for (const QRect& logical : m_region) {
            const QRect rect =
                QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
            rectangles.push_back(
                {int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
        }
        xcb_shape_rectangles(x, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, m_catcher, 0, 0,
                             rectangles.size(), rectangles.data());
        xcb_map_window(x, m_catcher);
        return true;
    }

    QWidget* const m_window;
    xcb_window_t m_catcher = XCB_NONE;
    QRegion m_region;
};

} // namespace

void take_mouse_around_shape(QWidget* window, const QRegion& region)
{
    auto* catcher = static_cast<mouse_catcher*>(window->findChild<QObject*>(catcher_role, Qt::FindDirectChildrenOnly));
    if (region.isEmpty()) {
        delete catcher;
        return;
    }
    if (!catcher)
        catcher = new mouse_catcher(window);
    catcher->set_region(region);
}

} // namespace platform
