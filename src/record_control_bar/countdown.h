#pragma once

/// Shows the dial and its tip, and returns when both have left the screen again, so that no recording shows them.
/// False when the program is told to quit meanwhile. They show in the middle of `screen` (logical pixels), or of the
/// primary screen when it is empty.
bool show_countdown(int seconds, const QRect& screen);
