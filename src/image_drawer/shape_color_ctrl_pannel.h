#pragma once

#include "color_ctrl_pannel.h"

/// The colours and the three widths of a drawing tool.
class shape_color_ctrl_pannel : public color_ctrl_pannel
{
    Q_OBJECT

public:
    explicit shape_color_ctrl_pannel(QWidget* parent);
};
