/*
 * Takes the platform's window list once and builds a map keyed by window id, leaving out our own
 * windows and fetching a thumbnail and an icon for the others.
 */
#include "capture_sources.h"

#include "platform/desktop/windows.h"

QMap<WId, capture_source> list_capture_sources(QSize thumbnail_size, QSize icon_size)
{
    QMap<WId, capture_source> sources;
    for (const platform::window_info& window : platform::list_windows()) {
        // The chooser itself, say: our windows hide as a recording starts.
        if (window.own)
            continue;
        capture_source& source = sources[window.id];
        source.name = window.title;
        // QPixmap belongs to the GUI thread, so call this there.
        source.thumbnail = QPixmap::fromImage(platform::window_thumbnail(window.id, thumbnail_size));
        source.icon = QPixmap::fromImage(platform::window_icon(window.id, icon_size));
    }
    return sources;
}
