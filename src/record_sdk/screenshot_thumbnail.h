#pragma once

class QImage;

/// Shows the picture for a second near the primary screen's bottom-right corner, then shrinks it into the corner.
void show_screenshot_thumbnail(const QImage& picture);
