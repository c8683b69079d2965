#pragma once

#include "icon_text_btn.h"

/// An entry with its icon left of its text. The button has no layout of its own: the two keep to its left
/// edge, placed by the contents margins and the spacing, however wide it is.
class image_btn_level : public icon_text_btn
{
    Q_OBJECT

public:
    explicit image_btn_level(QWidget* parent = nullptr);

    /// Shows a small red badge in the top right corner, once the button has been laid out; a badge already shown
    /// takes the new text at once. The radii are unused.
    void show_badge(const QString& text, int left_radius = 0, int right_radius = 0);

signals:
    void sig_mouse_click();

protected:
    void on_left_press() override { emit sig_mouse_click(); }
    bool event(QEvent* event) override;

private:
    void place_children();

    QWidget* m_content = nullptr;
    QLabel* m_badge = nullptr;
};
