// A window whose form is larger than the free part of its monitor is fitted into it with the frame that the manager
// adds, also where the manager states that frame only after it has shown the window, and keeps the window where it
// stands as the frame grows around it (Openbox, awesome). Also run on awesome (screen_fit_awesome), which frames
// frameless windows too and keeps a bar at the top of each monitor, on the laptop's monitor beside the primary one.

#include "platform/desktop/own_windows.h"
#include "platform/desktop/windows.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "tests/vesk_widgets/shown.h"
#include "vesk_widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using support::wait_until;

namespace {

QRect frame_of(const QWidget& window)
{
    return window.windowHandle()->frameGeometry();
}

/// Where the docks lie that the desktop shows, as the server has them: the bars that no window should cover.
QVector<QRect> dock_places()
{
    xcb_connection_t* x = QX11Info::connection();
    const auto atom = [x](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    };
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, QX11Info::appRootWindow()), nullptr), &std::free);
    QVector<QRect> places;
    if (!tree)
        return places;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> kind(
            xcb_get_property_reply(x, xcb_get_property(x, 0, children[i], type, XCB_ATOM_ATOM, 0, 16), nullptr),
            &std::free);
        if (!kind || xcb_get_property_value_length(kind.get()) < int(sizeof(xcb_atom_t)))
            continue;
        const auto* kinds = static_cast<const xcb_atom_t*>(xcb_get_property_value(kind.get()));
        const int count = xcb_get_property_value_length(kind.get()) / int(sizeof(xcb_atom_t));
        if (std::find(kinds, kinds + count, dock) == kinds + count)
            continue;
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr), &std::free);
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr), &std::free);
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            places << QRect(geometry->x, geometry->y, geometry->width, geometry->height);
    }
    return places;
}

/// Empty when the window's frame lies on its monitor and covers no dock, else where it lies, for the failure's text.
QString misplaced(const QWidget& window, const QScreen* monitor)
{
    const QRect frame = frame_of(window);
    const QVector<QRect> docks = dock_places();
    if (monitor->geometry().contains(frame) &&
        std::none_of(docks.cbegin(), docks.cend(), [&](const QRect& dock) { return dock.intersects(frame); }))
        return {};
    QString place;
    QDebug(&place) << "frame" << frame << "on" << monitor->geometry() << "with docks" << docks;
    return place;
}

} // namespace

TEST(screen_fit, a_window_larger_than_the_free_part_keeps_inside_it_with_the_frame_that_the_manager_adds)
{
    // As the program does at its start.
    platform::mark_own_windows();
    ScreenFit::install();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* smallest = *std::min_element(screens.cbegin(), screens.cend(), [](QScreen* a, QScreen* b) {
        return a->geometry().height() < b->geometry().height();
    });
    const QRect monitor = smallest->geometry();
    ASSERT_EQ(monitor.height(), 768) << "a monitor of 1366 x 768";
    // A tiling manager puts a new window on the monitor under the pointer.
    support::xdotool({"mousemove", QString::number(monitor.center().x()), QString::number(monitor.center().y())});

    // The editor's form: a frameless window of a fixed size, as high as the whole monitor less a bar, and the same
    // with a frame.
    for (const Qt::WindowFlags flags : {Qt::Window | Qt::FramelessWindowHint, Qt::WindowFlags(Qt::Window)}) {
        SCOPED_TRACE(flags & Qt::FramelessWindowHint ? "frameless" : "with a frame");
        QWidget window(nullptr, flags);
        window.setFixedSize(monitor.width() * 9 / 10, monitor.height() - 20);
        window.move(monitor.topLeft() + QPoint(40, 40));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(wait_until([&] { return misplaced(window, smallest).isEmpty(); }, 5000))
            << misplaced(window, smallest).toStdString();
        // And stays there once the manager is done framing it.
        support::run_events_for(1500);
        EXPECT_EQ(misplaced(window, smallest).toStdString(), "");
    }
}
