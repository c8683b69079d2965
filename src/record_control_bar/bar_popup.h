#pragma once

#include <QWidget>

/// Base of the two white panels that hang under the control bar, or stand above it at the bottom of the screen, each
/// with a pointer to its button.
/// They stay out of recordings.
class bar_popup : public QWidget
{
    Q_OBJECT

public:
    /// The pointer points up to the bar from the top edge, or down to it from the bottom edge.
    void set_pointer_up(bool up);

protected:
    /// `pointer_x` is the x of the pointer's tip. The panel leaves the pointer's height free above and below it.
    bar_popup(int pointer_x, QWidget* parent);

    /// Call it once the form is built, with its white panel.
    void set_panel(QWidget* panel);
    void paintEvent(QPaintEvent* event) override;

private:
    QPolygon pointer() const;

    const int pointer_tip_x;
    bool pointer_up = true;
};
