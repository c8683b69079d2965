#pragma once

#include "arrow_tip_wgt.h"

/// The hint bubble in the application's own font, with tighter corners.
class ArrowTipWidget : public arrow_tip_wgt
{
    Q_OBJECT

public:
    explicit ArrowTipWidget(QWidget* parent = nullptr);
};
