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
    redirection() : QTimer(qApp)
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
    return fitted(best, size);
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
