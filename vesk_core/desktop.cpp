/*
 * Wraps the desktop's services: default handlers, the file manager, the clipboard and application
 * fonts. Most of it passes straight on to Qt, and selecting a file goes to the platform layer.
 */
#include "vesk_core/desktop.h"

#include "platform/desktop/shell.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QUrl>

#include <mutex>

void open_url(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

bool open_file(const QString& path)
{
    // The desktop only reports that its opener was started, so a missing file has to be caught here.
    const QFileInfo file(path);
    // The path is made absolute because a file URL carries no working directory.
    return file.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void open_file_folder(const QString& path)
{
    // This works for a folder because QFileInfo::exists() is true for folders too.
    open_file(path);
}

void open_file_folder_and_select_file(const QString& path)
{
    platform::show_in_file_manager(path);
}

QString clipboard_text()
{
    return QGuiApplication::clipboard()->text();
}

void clipboard_set_text(const QString& text)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    QGuiApplication::clipboard()->setText(text);
}

QString loadFontFamilyFromFiles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Open font file error";
        return {};
    }

    const int font = QFontDatabase::addApplicationFontFromData(file.readAll());
    // Data that is no font gives the id -1 and an empty list, for which value(0) answers an empty
    // string.
    QString family = QFontDatabase::applicationFontFamilies(font).value(0);
    if (!family.isEmpty())
        qDebug() << "load font suc:" << family;
    return family;
}
