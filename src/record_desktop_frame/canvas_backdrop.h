#pragma once

#include <QObject>
#include <QPixmap>

class YImageDrawer;

/// Without a compositing manager the canvas is cut to its drawings, and the screen beneath shows around them. Through
/// a translucent drawing it would show black: this gives the canvas a picture of the screen beneath instead, taken as
/// each drawing begins, with holes where our floating windows lie, so that they are not painted into the recording.
class canvas_backdrop : public QObject
{
public:
    /// Becomes a child of the canvas, which has just been given its place.
    explicit canvas_backdrop(YImageDrawer* canvas);

    /// Renews what the canvas's drawings do not cover at present, where the canvas stands now.
    void refresh();

private:
    QRegion floating_windows() const;

    YImageDrawer* const m_canvas;
    QPixmap m_picture; ///< With the canvas's corner at (0, 0): it goes where the canvas and its drawings go.
};
