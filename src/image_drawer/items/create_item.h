#pragma once

#include <QGraphicsItem>

#include <memory>

namespace Y_Image_Drawer_GUI {

/// A new annotation of a DrawType at a scene position; null for a tool that draws nothing.
std::unique_ptr<QGraphicsItem> create_item(int draw_type, QPoint point, const QColor& color, int size);

} // namespace Y_Image_Drawer_GUI
