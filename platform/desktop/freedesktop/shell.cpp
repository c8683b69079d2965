#include "platform/desktop/shell.h"

#include "platform/desktop/freedesktop/bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

constexpr freedesktop::bus_object file_manager{"org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                               "org.freedesktop.FileManager1"};

/// A value of a desktop entry's string type.
QString string_value(QString text)
{
    return text.replace('\\', R"(\\)").replace('\n', R"(\n)");
}

/// A program's path as the Exec key of a desktop entry wants it: quoted where it has a reserved character, then
/// escaped once more as a string.
QString exec_value(QString program)
{
    if (program.contains(QRegularExpression(R"([^\w/.+-])"))) {
        program.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
        program = '"' + program.replace('%', "%%") + '"';
    }
    return string_value(program);
}

} // namespace

void show_in_file_manager(const QString& path)
{
    const QFileInfo file(path);
    const QStringList items{QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)};
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(file_manager.call("ShowItems", {items, QString()})),
        QCoreApplication::instance());
    const auto finish = [watcher, folder = file.absolutePath()] {
        if (watcher->isError())
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        watcher->deleteLater();
    };
    // Without a bus the call fails at once, and the watcher never says so.
    if (watcher->isFinished())
        finish();
    else
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, finish);
}

bool open_web_address(const QUrl& address)
{
    return QStringList{"http", "https", "mailto"}.contains(address.scheme()) && QDesktopServices::openUrl(address);
}

bool set_autostart(bool enabled, const QString& program)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
    const QString path = folder + "/Quelmo.desktop";
    if (!enabled)
        return !QFile::exists(path) || QFile::remove(path);

    const QString entry =
        "[Desktop Entry]\nType=Application\nName=Quelmo\nIcon=quelmo\nTryExec=" + string_value(program) +
        "\nExec=" + exec_value(program) + '\n';
    QSaveFile file(path);
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(entry.toUtf8()) >= 0 && file.commit();
}

} // namespace platform
