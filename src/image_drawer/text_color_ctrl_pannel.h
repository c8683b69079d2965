#pragma once

#include "color_ctrl_pannel.h"

/// The colours and the four point sizes of the text tool.
class text_color_ctrl_pannel : public color_ctrl_pannel
{
    Q_OBJECT

public:
    explicit text_color_ctrl_pannel(QWidget* parent);
};
