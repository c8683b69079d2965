#include "ArrowTipWidget.h"

ArrowTipWidget::ArrowTipWidget(QWidget* parent) : arrow_tip_wgt("font-size: 12px;color: #FFFFFF;", parent)
{
    set_radius(4);
}
