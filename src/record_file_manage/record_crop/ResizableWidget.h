#pragma once

#include "record_file_manage/record_crop/crop_geometry.h"

#include <QWidget>

class QVBoxLayout;

/// The crop rectangle: an invisible widget that the mouse and the keys move and resize within its parent.
/// Ctrl with an arrow moves it by a pixel; Shift with an arrow resizes it.
class ResizableWidget : public QWidget
{
    Q_OBJECT

public:
    ResizableWidget(QWidget* parent, QPoint position, QWidget* content = nullptr);

    /// Fills the rectangle with a widget that the mouse goes through. Null is ignored.
    void setContentWidget(QWidget* content);

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    /// After every step of a drag, and every key.
    void newGeometry(QRect rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateDragMode(const QPoint& pointer);

    QVBoxLayout* contentLayout;
    DragMode dragMode = DragMode::None;
    QPoint pressPoint; ///< On the screen.
    QRect pressGeometry;
};
