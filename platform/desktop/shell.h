#pragma once

#include <QRect>
#include <QString>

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

} // namespace platform
