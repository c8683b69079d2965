#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

class QAbstractButton;
class QButtonGroup;

/// A pop-up beside the annotation tool bar that holds one tool's colour and size. A subclass supplies the sizes.
class color_ctrl_pannel : public base_wgt
{
    Q_OBJECT

public:
    /// The size of the body, without the pointer.
    void get_panel_size(int& width, int& height) const;
    void get_color_and_size(QColor& color, int& size) const;
    /// Where the triangle that points at the tool's button starts.
    void set_arrow_y(int y);
    /// How far below the pointer's top its tip lies.
    static constexpr int pointer_tip = 5;

signals:
    void sig_choose_color_and_size(QColor color, int size);

protected:
    explicit color_ctrl_pannel(QWidget* parent);

    /// Makes the form's `body` a pop-up, with the colour swatches in `swatch_column`.
    void set_up(QWidget* body, QLayout* swatch_column);
    /// The first choice is the button that the form has checked.
    void add_size(QAbstractButton* button, int size);

    void paintEvent(QPaintEvent* event) override;

private:
    void on_option_clicked();
    QPolygon pointer() const;

    QButtonGroup* const colors; ///< The ids are RGB values.
    QButtonGroup* const sizes;  ///< The ids are the sizes.
    QWidget* body = nullptr;
    int arrow_y = 20;
};
