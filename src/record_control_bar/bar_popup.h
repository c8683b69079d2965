#pragma once

#include <QWidget>

/// Base of the two white panels that hang under the control bar, each with a pointer to its button.
/// They stay out of recordings.
class bar_popup : public QWidget
{
    Q_OBJECT

public:
    /// The pointer points up, so it is left out while the pop-up stands above the bar.
    void set_pointer_visible(bool visible);

protected:
    /// `pointer_x` is the x of the pointer's tip.
    bar_popup(int pointer_x, QWidget* parent);

    /// Call it once the form is built, with its white panel.
    void set_panel(QWidget* panel);
    void paintEvent(QPaintEvent* event) override;

private:
    const QPolygon pointer;
    bool pointer_visible = true;
};
