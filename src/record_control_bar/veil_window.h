#pragma once

#include <QColor>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

/// A click-through window that tints one shape of the screen. Where translucency cannot be shown it covers only some
/// of the shape's pixel rows, so that what lies beneath is still seen.
class veil_window : public QWidget
{
    Q_OBJECT

protected:
    explicit veil_window(QWidget* parent);

    /// What is tinted, by the odd-even rule.
    virtual QPainterPath outline() const = 0;
    void set_tint(QColor color, int alpha);
    /// Call it when outline() has changed inside `dirty`.
    void outline_changed(const QRect& dirty);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void update_mask();
    /// Without a compositing manager the veil is stripes of solid colour.
    void follow_translucency();

    QColor tint;
    bool translucent = true;
    QTimer mask_timer; ///< Gathers a burst of changes into one change of the window's shape.
};
