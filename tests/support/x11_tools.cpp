#include "tests/support/x11_tools.h"

#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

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
    move_pointer((from + to) / 2);
    move_pointer(to);
    xdotool({"mouseup", "1"});
}

QImage grab_screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

} // namespace support
