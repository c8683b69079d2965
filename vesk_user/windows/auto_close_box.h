#pragma once

class QDialog;
class QWidget;

/// What the two self-closing boxes share.
namespace auto_close_box {

constexpr int default_delay_ms = 2500;
/// Margins, icon and spacing of the failure box; the message box is placed with the same figure.
constexpr int chrome_width = 68;

/// Frameless and translucent, closing itself once it has been shown for `delay_ms`; without a compositor the window
/// is cut to `panel`.
void set_up(QDialog* box, QWidget* panel, int delay_ms);

/// Runs the box, or shows it and returns.
void show(QDialog* box, bool modal);

} // namespace auto_close_box
