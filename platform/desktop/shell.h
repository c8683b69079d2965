#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QObject;
class QUrl;

/// The desktop environment around the program: file manager, browser, log-in, panels.
namespace platform {

/// Shows the file, selected, in the file manager; failing that, opens its folder. Does not block.
void show_in_file_manager(const QString& path);

/// Opens an address that came from outside the program. Only http, https and mailto are followed.
bool open_web_address(const QUrl& address);

/// Starts `program` at every log-in, or no longer; a path, or a name that the search path finds. Once the program is
/// gone, the log-in skips the entry. Removing an entry that is not there succeeds.
bool set_autostart(bool enabled, const QString& program);

/// The task bar's rectangle in device pixels; null without one.
QRect taskbar_rect();

/// Best effort: they work where panels and icons are windows of their own. What was hidden comes back by itself when
/// the process ends, even by a crash.
void set_taskbar_visible(bool visible);
bool set_desktop_icons_visible(bool visible); ///< Whether there were any to show or hide.

/// Whether a system tray runs, in which the program's icon can stand: one of X11's, or one that speaks D-Bus. Without
/// one, a window hidden to the tray could not be brought back. GUI thread only.
bool has_system_tray();

/// Calls `changed` each time a system tray has come or gone, until `context` is destroyed. GUI thread only.
void when_system_tray_changes(QObject* context, std::function<void()> changed);

} // namespace platform
