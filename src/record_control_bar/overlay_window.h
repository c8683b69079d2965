#pragma once

class QWidget;

/// Makes a translucent window that stands exactly where it is put, above all others and on every workspace, and that
/// never takes the keyboard.
void make_overlay_window(QWidget* window);

/// The same, and the mouse reaches whatever lies beneath it.
void make_click_through_window(QWidget* window);
