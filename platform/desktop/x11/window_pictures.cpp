// The icons and thumbnails of windows.h.

#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11/connection.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <xcb/composite.h>

namespace platform {
namespace {

using x11::connection;

constexpr int repaint_wait_ms = 120;
constexpr int redirection_life_ms = 10000;

/// Gives windows an off-screen picture for as long as thumbnails keep being asked for.
class redirection : public QTimer
{
public:
    static void cover(window_id window)
    {
        static QPointer<redirection> current;
        if (!current)
            current = new redirection;
        current->start(redirection_life_ms);
        if (!current->m_windows.contains(window))
            current->add_all(window);
    }

private:
    redirection() : QTimer(QCoreApplication::instance())
    {
        callOnTimeout(this, [this] {
            connection& x = connection::gui();
            for (const window_id window : std::exchange(m_windows, {}))
                x.check(xcb_composite_unredirect_window_checked(x, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC));
            stop();
        });
    }

    /// All windows at once, since their programs need a moment to paint what was covered, and one wait serves all.
    void add_all(window_id wanted)
    {
        connection& x = connection::gui();
        for (const window_id window : x.clients() + QVector{wanted}) {
            if (!m_windows.contains(window))
                x.check(xcb_composite_redirect_window_checked(x, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC));
            m_windows.insert(window);
        }
        if (!can_show_translucency())
            QThread::msleep(repaint_wait_ms);
    }

    QSet<window_id> m_windows;
};

QImage read_pixels(xcb_drawable_t drawable, QSize size)
{
    connection& x = connection::gui();
    const auto image = x.reply(xcb_get_image_reply, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0,
                                                                  size.width(), size.height(), ~0u));
    if (!image || xcb_get_image_data_length(image.get()) != size.width() * size.height() * 4)
        return {};
    // The conversion copies the pixels and fills in the padding byte, which the server leaves undefined.
    return QImage(xcb_get_image_data(image.get()), size.width(), size.height(), QImage::Format_RGB32)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage fitted(const QImage& image, QSize size)
{
    return image.isNull() ? image : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// A pixmap of depth 1, its set bits black on white, as window managers show such an icon. Empty unless the server
/// orders bits and bytes alike, as every server does that we know of.
QImage read_bitmap(xcb_pixmap_t pixmap, QSize size)
{
    connection& x = connection::gui();
    const xcb_setup_t* setup = xcb_get_setup(x);
    if (setup->bitmap_format_bit_order != setup->image_byte_order)
        return {};
    const auto image = x.reply(xcb_get_image_reply, xcb_get_image(x, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, 0, 0,
                                                                  size.width(), size.height(), 1));
    const int pad = setup->bitmap_format_scanline_pad;
    const int row_bytes = (size.width() + pad - 1) / pad * pad / 8;
    if (!image || xcb_get_image_data_length(image.get()) != row_bytes * size.height())
        return {};
    const bool lsb_first = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
    QImage bits(xcb_get_image_data(image.get()), size.width(), size.height(), row_bytes,
                lsb_first ? QImage::Format_MonoLSB : QImage::Format_Mono);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return bits.convertToFormat(QImage::Format_ARGB32);
}

/// The old way of giving an icon, which many X programs still take: pixmaps named in WM_HINTS, the picture in the
/// screen's depth or in black and white, and a bitmap that masks it.
QImage hinted_icon(window_id window)
{
    enum hint_flag : quint32 { icon_pixmap_hint = 1u << 2, icon_mask_hint = 1u << 5 };
    enum hint_field { flags_field = 0, icon_pixmap_field = 3, icon_mask_field = 7, hint_fields };
    constexpr int largest_side = 1024;

    connection& x = connection::gui();
    const QVector<quint32> hints = x.numbers(window, "WM_HINTS");
    if (hints.size() < hint_fields || !(hints[flags_field] & icon_pixmap_hint))
        return {};
    // A program may name a pixmap that does not exist; the server then answers with an error.
    const auto geometry_of = [&](xcb_pixmap_t pixmap) {
        return x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, pixmap));
    };
    const auto picture = geometry_of(hints[icon_pixmap_field]);
    if (!picture || picture->width > largest_side || picture->height > largest_side)
        return {};
    const QSize size(picture->width, picture->height);
    const quint8 screen_depth = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root_depth;
    QImage icon = picture->depth == 1              ? read_bitmap(hints[icon_pixmap_field], size)
                  : picture->depth == screen_depth ? read_pixels(hints[icon_pixmap_field], size)
                                                   : QImage();
    if (icon.isNull() || !(hints[flags_field] & icon_mask_hint))
        return icon;

    const auto mask_geometry = geometry_of(hints[icon_mask_field]);
    if (!mask_geometry || mask_geometry->depth != 1)
        return icon;
    const QImage mask =
        read_bitmap(hints[icon_mask_field], QSize(mask_geometry->width, mask_geometry->height).boundedTo(size));
    if (mask.isNull())
        return icon;
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x_at = 0; x_at < icon.width(); ++x_at) {
            // Beyond the mask, and where its bit is clear, the picture does not show.
            if (y >= mask.height() || x_at >= mask.width() || mask.pixel(x_at, y) != qRgb(0, 0, 0))
                row[x_at] = qRgba(0, 0, 0, 0);
        }
    }
    return icon;
}

} // namespace

QImage window_icon(window_id window, QSize size)
{
    // A run of icons, each its width, its height and its pixels.
    const QVector<quint32> data = connection::gui().numbers(window, "_NET_WM_ICON");
    QImage best;
    for (int at = 0; data.size() - at > 2;) {
        const quint64 pixels = quint64(data[at]) * data[at + 1];
        if (pixels == 0 || pixels > quint64(data.size() - at - 2))
            break;
        const QImage icon(reinterpret_cast<const uchar*>(&data[at + 2]), data[at], data[at + 1], QImage::Format_ARGB32);
        const bool too_small = best.width() < size.width();
        if (too_small ? icon.width() > best.width() : icon.width() >= size.width() && icon.width() < best.width())
            best = icon.copy();
        at += 2 + pixels;
    }
    return fitted(best.isNull() ? hinted_icon(window) : best, size);
}

QImage window_thumbnail(window_id window, QSize size)
{
    connection& x = connection::gui();
    if (!is_window_visible(window))
        return {};
    if (!x.has_extension(xcb_composite_id))
        return fitted(read_pixels(window, window_client_rect(window).size()), size);

    redirection::cover(window);
    const xcb_pixmap_t pixmap = xcb_generate_id(x);
    if (!x.check(xcb_composite_name_window_pixmap_checked(x, window, pixmap)))
        return {};
    const QImage picture = read_pixels(pixmap, window_client_rect(window).size());
    xcb_free_pixmap(x, pixmap);
    return fitted(picture, size);
}

} // namespace platform
