// The mouse around a shaped window's shape, for that window.

#include "platform/desktop/window_effects.h"
#include "platform/desktop/x11/connection.h"

#include <QAbstractNativeEventFilter>
#include <QBitmap>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/render.h>
#include <xcb/shape.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace platform {
namespace {

using x11::connection;

constexpr char catcher_role[] = "mouse_catcher";

/// The glyphs of X's cursor font for the shapes that it has.
uint16_t cursor_glyph(Qt::CursorShape shape)
{
    switch (shape) {
    case Qt::UpArrowCursor:
        return 114;
    case Qt::CrossCursor:
        return 34;
    case Qt::WaitCursor:
        return 150;
    case Qt::IBeamCursor:
        return 152;
    case Qt::SizeVerCursor:
        return 116;
    case Qt::SizeHorCursor:
        return 108;
    case Qt::SizeBDiagCursor:
        return 12;
    case Qt::SizeFDiagCursor:
        return 14;
    case Qt::SizeAllCursor:
        return 52;
    case Qt::SplitVCursor:
        return 116;
    case Qt::SplitHCursor:
        return 108;
    case Qt::PointingHandCursor:
        return 60;
    case Qt::ForbiddenCursor:
        return 24;
    case Qt::OpenHandCursor:
        return 58;
    case Qt::ClosedHandCursor:
        return 52;
    case Qt::WhatsThisCursor:
        return 92;
    case Qt::BusyCursor:
        return 150;
    case Qt::DragMoveCursor:
        return 52;
    default:
        return 68; // the arrow
    }
}

/// The picture of a cursor made of pixels, premultiplied; a blank cursor is one transparent pixel.
QImage cursor_image(const QCursor& cursor)
{
    if (cursor.shape() == Qt::BlankCursor) {
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    if (!cursor.pixmap().isNull())
        return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage bits = cursor.bitmap(Qt::ReturnByValue).toImage();
    const QImage shown = cursor.mask(Qt::ReturnByValue).toImage();
    if (bits.isNull() || shown.size() != bits.size())
        return {};
    // Where the mask is set: black where the bitmap is set, white elsewhere.
    QImage image(bits.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool opaque = qGray(shown.pixel(x, y)) < 128;
            const bool black = qGray(bits.pixel(x, y)) < 128;
            image.setPixel(x, y, !opaque ? 0u : black ? 0xff000000u : 0xffffffffu);
        }
    }
    return image;
}

/// The server's format for 32-bit pixels with alpha, as QImage keeps them; none where it has no such format.
xcb_render_pictformat_t argb_format(connection& x)
{
    const auto formats = x.reply(xcb_render_query_pict_formats_reply, xcb_render_query_pict_formats(x));
    if (!formats)
        return XCB_NONE;
    for (auto it = xcb_render_query_pict_formats_formats_iterator(formats.get()); it.rem;
         xcb_render_pictforminfo_next(&it)) {
        const xcb_render_pictforminfo_t& format = *it.data;
        const xcb_render_directformat_t& direct = format.direct;
        if (format.type == XCB_RENDER_PICT_TYPE_DIRECT && format.depth == 32 && direct.alpha_shift == 24 &&
            direct.alpha_mask == 0xff && direct.red_shift == 16 && direct.red_mask == 0xff && direct.green_shift == 8 &&
            direct.green_mask == 0xff && direct.blue_shift == 0 && direct.blue_mask == 0xff)
            return format.id;
    }
    return XCB_NONE;
}

/// An X cursor that looks like `cursor`, or none where the server cannot show its picture.
xcb_cursor_t make_cursor(connection& x, const QCursor& cursor)
{
    const QImage image =
        cursor.shape() == Qt::BitmapCursor || cursor.shape() == Qt::BlankCursor ? cursor_image(cursor) : QImage();
    if (image.isNull()) {
        const xcb_cursor_t made = xcb_generate_id(x);
        const xcb_font_t font = xcb_generate_id(x);
        xcb_open_font(x, font, 6, "cursor");
        const uint16_t glyph = cursor_glyph(cursor.shape());
        xcb_create_glyph_cursor(x, made, font, font, glyph, glyph + 1, 0, 0, 0, 0xffff, 0xffff, 0xffff);
        xcb_close_font(x, font);
        return made;
    }
    const xcb_render_pictformat_t format = argb_format(x);
    if (format == XCB_NONE || xcb_get_setup(x)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return XCB_NONE;

    const xcb_pixmap_t pixmap = xcb_generate_id(x);
    xcb_create_pixmap(x, 32, pixmap, x.root(), image.width(), image.height());
    const xcb_gcontext_t context = xcb_generate_id(x);
    xcb_create_gc(x, context, pixmap, 0, nullptr);
    // In bands, each well within the size that a request may have.
    const int band = std::max(1, int(32768 / image.bytesPerLine()));
    for (int top = 0; top < image.height(); top += band) {
        const int rows = std::min(band, image.height() - top);
        xcb_put_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, image.width(), rows, 0, top, 0, 32,
                      rows * image.bytesPerLine(), image.constScanLine(top));
    }
    xcb_free_gc(x, context);
    const xcb_render_picture_t picture = xcb_generate_id(x);
    xcb_render_create_picture(x, picture, pixmap, format, 0, nullptr);
    const xcb_cursor_t made = xcb_generate_id(x);
    const QPoint hot_spot = cursor.hotSpot();
    xcb_render_create_cursor(x, made, picture, std::clamp(hot_spot.x(), 0, image.width() - 1),
                             std::clamp(hot_spot.y(), 0, image.height() - 1));
    xcb_render_free_picture(x, picture);
    xcb_free_pixmap(x, pixmap);
    return made;
}

/// Gives a window of our own making what Qt gives each of its windows, so that a tool that lists the screen's windows
/// knows it as the program's: its name under both of X's names for a title, and the process.
void name_as_ours(connection& x, xcb_window_t window)
{
    const QString name = QGuiApplication::applicationDisplayName();
    const QByteArray latin = name.toLatin1();
    const QByteArray utf8 = name.toUtf8();
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(latin.size()),
                        latin.constData());
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"), 8,
                        uint32_t(utf8.size()), utf8.constData());
    const uint32_t process = uint32_t(QCoreApplication::applicationPid());
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, x.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &process);
}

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
        name_as_ours(x, m_catcher);
        xcb_flush(x);
        QCoreApplication::instance()->installNativeEventFilter(this);
        window->installEventFilter(this);
        follow_cursor();
    }

    ~mouse_catcher() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (m_watched)
            m_watched->removeEventFilter(this);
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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            follow();
            break;
        case QEvent::WinIdChange:
            follow_cursor();
            follow();
            break;
        case QEvent::CursorChange:
            if (watched == m_watched)
                take_cursor(m_watched->cursor());
            break;
        default:
            break;
        }
        return false;
    }

    /// Qt gives the window the cursor of the widget beneath the pointer, which the catcher shows around the shape.
    void follow_cursor()
    {
        QWindow* handle = m_window->windowHandle();
        if (handle == m_watched)
            return;
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = handle;
        if (handle) {
            handle->installEventFilter(this);
            take_cursor(handle->cursor());
        }
    }

    void take_cursor(const QCursor& cursor)
    {
        const qint64 key =
            cursor.shape() == Qt::BitmapCursor
                ? (cursor.pixmap().isNull() ? cursor.bitmap(Qt::ReturnByValue).cacheKey() : cursor.pixmap().cacheKey())
                : -cursor.shape();
        if (key == m_cursor_key && cursor.hotSpot() == m_hot_spot)
            return;
        m_cursor_key = key;
        m_hot_spot = cursor.hotSpot();
        connection& x = connection::gui();
        const xcb_cursor_t made = make_cursor(x, cursor);
        xcb_change_window_attributes(x, m_catcher, XCB_CW_CURSOR, &made);
        // The window keeps it as long as it needs it.
        if (made != XCB_NONE)
            xcb_free_cursor(x, made);
        xcb_flush(x);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, long* /*result*/) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const xcb_window_t window = m_window->internalWinId();
        switch (x11::event_kind(event)) {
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
    QPointer<QWindow> m_watched;
    qint64 m_cursor_key = std::numeric_limits<qint64>::min(); ///< Of the cursor that the catcher has; none at first.
    QPoint m_hot_spot;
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
