#pragma once

#include <QObject>
#include <QPixmap>

class YImageDrawer;

/// Without a compositing manager the drawing canvas would be black. This gives it a still picture of the screen
/// beneath instead, with holes where our floating windows lie, so that they are not painted into the recording.
class canvas_backdrop : public QObject
{
public:
    /// Becomes a child of the canvas, which has just been given its place.
    explicit canvas_backdrop(YImageDrawer* canvas);

    /// Renews what is not covered at present, where the canvas stands now. Call it before the canvas takes a tool.
    void refresh();
    /// Takes the whole picture again, as after a compositing manager went or the canvas was moved. The canvas must be
    /// off the screen.
    void take_anew();

private:
    QRegion floating_windows() const;

    YImageDrawer* const m_canvas;
    QPixmap m_picture;
    QRect m_place; ///< Where on the desktop the picture was seen.
};
