/*
 * Drives the desktop from outside the program under test: xdotool moves the real pointer and finds
 * windows, and a script rearranges the monitors. Each xdotool call waits for the tool's end while
 * events are handled, so a test's own windows can answer meanwhile. Coordinates are passed on as
 * they are, without scaling.
 */
#include "tests/support/x11_tools.h"

#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QVector>

#include <algorithm>

namespace support {
namespace {

void move_pointer(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

} // namespace

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    // waitForFinished(1) notices the end even where no application object exists to handle events.
    // After a timeout there is a warning, and what was printed so far is still returned.
    if (!wait_until([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(1); }))
        qWarning("xdotool %s does not end", qPrintable(arguments.join(' ')));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void click_at(QPoint point, int button)
{
    move_pointer(point);
    xdotool({"click", QString::number(button)});
}

void drag(QPoint from, QPoint to)
{
    move_pointer(from);
    xdotool({"mousedown", "1"});
    // The stop halfway gives the target a movement with the button held before the pointer
    // arrives.
    move_pointer((from + to) / 2);
    move_pointer(to);
    xdotool({"mouseup", "1"});
}

QRect dock_place()
{
    // With several bars the first id that xdotool prints is used.
    const QString bar = xdotool({"search", "--onlyvisible", "--class", "i3bar"}).section('\n', 0, 0);
    if (bar.isEmpty())
        return {};
    QRect place;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", bar}).split('\n')) {
        // The lines read like X=0 or WIDTH=1920, and other names are passed over. Their order
        // doesn't matter, as moving keeps the size and resizing keeps the corner.
        const QString name = line.section('=', 0, 0);
        const int value = line.section('=', 1).toInt();
        if (name == "X")
            place.moveLeft(value);
        else if (name == "Y")
            place.moveTop(value);
        else if (name == "WIDTH")
            place.setWidth(value);
        else if (name == "HEIGHT")
            place.setHeight(value);
    }
    return place;
}

QRect above_dock()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect dock = dock_place();
    // The corner points both belong to a QRect, hence the 1: a bar whose top is 1060 leaves rows 0
    // to 1059 on a screen that starts at 0.
    return dock.isEmpty() ? screen : QRect(screen.topLeft(), QPoint(screen.right(), dock.top() - 1));
}

QImage grab_screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool arrange_monitors(const QVector<QRect>& monitors, monitor_change how)
{
    QStringList geometries;
    if (how != monitor_change::at_once)
        geometries << QStringLiteral("--slowly");
    // in_steps passes both options, slowly only the first.
    if (how == monitor_change::in_steps)
        geometries << QStringLiteral("--nograb");
    for (const QRect& monitor : monitors) {
        geometries << QStringLiteral("%1x%2+%3+%4")
                          .arg(monitor.width())
                          .arg(monitor.height())
                          .arg(monitor.x())
                          .arg(monitor.y());
    }
    if (QProcess::execute(QStringLiteral(QUELMO_MONITORS_SCRIPT), geometries) != 0)
        return false;
    // Unscaled, as the tests run, Qt's screens are the monitors themselves.
    return wait_until([&] {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto shown = [&](const QRect& monitor) {
            return std::any_of(screens.begin(), screens.end(),
                               [&](const QScreen* screen) { return screen->geometry() == monitor; });
        };
        // The equal count rules out a screen left over from the former arrangement. `monitors`
        // must not be empty, since its first entry is compared with the primary screen.
        return screens.size() == monitors.size() && QGuiApplication::primaryScreen()->geometry() == monitors.first() &&
               std::all_of(monitors.begin(), monitors.end(), shown);
    });
}

} // namespace support
