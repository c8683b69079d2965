#pragma once

#include "vesk_widgets/export.h"

class QRect;
class QScreen;
class QWidget;

/// Where a window that we centre comes up: on the monitor of the window that it belongs to, or, where it belongs to
/// none, on the monitor under the pointer. The owner may be hidden for the moment, as the main window is while a
/// recording runs or while another window takes its turn: its place still tells where the user works.
namespace owner_screen {

/// The screen of the owner's window, else the pointer's, else the primary one.
VESK_WIDGETS_EXPORT QScreen* of(const QWidget* owner);

/// Centres the window in the work area of that screen, as centre_in() does.
VESK_WIDGETS_EXPORT void centre(QWidget* window, const QWidget* owner);

/// Centres the window in an area of the desktop (Qt's pixels); one larger than it keeps its top-left corner, where it
/// is dragged and closed, in it.
VESK_WIDGETS_EXPORT void centre_in(QWidget* window, const QRect& area);

} // namespace owner_screen
