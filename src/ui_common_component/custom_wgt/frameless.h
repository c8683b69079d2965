#pragma once

class QComboBox;
class QRect;
class QRegion;
class QWidget;

/// Set-ups for frameless, translucent windows. `body` is the child that is the visible part, and `radius` that of
/// its corners: where the desktop cannot show translucency, the window is cut to that shape.
namespace frameless {

/// Adds the frameless hint and a soft black shadow of that opacity (0 to 255) around the body.
void make_shadowed(QWidget* window, QWidget* body, int radius, int shadow_alpha);

/// Where translucency cannot be shown, what a shadowed body keeps of its window: the body and the edge around it,
/// which stands in for the shadow.
QRegion edged_region(const QRect& body, int radius);

/// Makes the window a pop-up menu without the system's shadow.
void make_popup(QWidget* window, QWidget* body, int radius = 6);

/// Gives the box a plain list, which the style sheet's item rules reach where the default view ignores them, in a
/// pop-up without a frame or the system's shadow.
void make_flat_list(QComboBox* box);

} // namespace frameless
